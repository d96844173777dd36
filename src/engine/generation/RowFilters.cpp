// The row filters: the chain in its order, the overlaps, and the history tests over one snapshot.
#include "generation/RowFilters.h"

#include <algorithm>
#include <bit>

#include "model/RowCheck.h"
#include "statistics/Statistics.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

namespace {

// Decides whether a candidate row may stand, using the earlier rows, its own shape, the reference
// drawings and the drawing history. Numbers become bits of a 64-bit mask, so common numbers are
// counted by AND and popcount. The constructor fixes the day filter and the window of the
// statistics range; windows of recent drawings are built on first use and kept. The chain in
// passes starts with the overlap and shape tests, which need no history, and leaves scanning the
// windows to later. A value outside its range yields no bit and so matches nothing.
uint64_t bitOf(int value, int highest) { return value >= 1 && value <= highest ? uint64_t(1) << value : 0; }

// How many of `values` stand in the candidate: the number of equal pairs (candidate position, value
// position), as the candidate's numbers are all different.
template <typename Values>
int overlap(uint64_t candidate, const Values& values) {
    int count = 0;
    for (int v : values) count += (candidate & bitOf(v, 42)) != 0;
    return count;
}

// Overlap with the first z values of a reference drawing.
int overlapWith(uint64_t candidate, const CheckDrawing& drawing, int z) {
    return overlap(candidate, std::span<const int>(&drawing[1], z));
}

// Compares neighbouring positions only, so the row must be sorted ascending; hasRunOfThree relies
// on the same order.
bool hasPair(const RowValues& c) {
    for (int i = 0; i < 5; ++i)
        if (c[i] + 1 == c[i + 1]) return true;
    return false;
}

bool hasRunOfThree(const RowValues& c) {
    for (int i = 0; i < 4; ++i)
        if (c[i] + 1 == c[i + 1] && c[i + 1] + 1 == c[i + 2]) return true;
    return false;
}

// Step 1: the overlap with the earlier rows.
bool overlapsFit(const Parameters& p, uint64_t candidate, std::span<const RowValues> earlier) {
    // Without this exit the start values 6 and 0 would be judged as real overlaps, and the first
    // row could fail a limit with nothing to compare it to.
    if (earlier.empty()) return true;
    int smallest = 6, largest = 0;
    bool failure = false;
    for (const RowValues& row : earlier) {
        int o = overlap(candidate, row);
        smallest = std::min(smallest, o);
        largest = std::max(largest, o);
        // This test applies both limits to every earlier row, whether or not kMaxOverlap and
        // kMinOverlap are checked.
        if (p.CheckBox[box::kOverlapWithEachRow] &&
            (o > p.UpDown[spin::kMaxOverlap] || o < p.UpDown[spin::kMinOverlap]))
            failure = true;
    }
    // Only the extremes count here: the row fails when even its smallest overlap is above the
    // maximum. With a maximum of 2, overlaps of 3 and 1 pass, while the test against each row
    // rejects the 3.
    if (smallest > p.UpDown[spin::kMaxOverlap] && p.CheckBox[box::kMaxOverlap]) return false;
    if (largest < p.UpDown[spin::kMinOverlap] && p.CheckBox[box::kMinOverlap]) return false;
    return !failure;
}

// Steps 2 to 9: the row's shape and the last three drawings.
bool shapeFits(const Parameters& p, const RowValues& c, uint64_t mask, const ReferenceDrawings& reference) {
    if (p.CheckBox[box::kForcePair] && !hasPair(c)) return false;
    if (p.CheckBox[box::kNoRunsOfThree] && hasRunOfThree(c)) return false;
    int sum = 0;
    for (int n : c) sum += n;
    if (sum < p.UpDown[spin::kMinSum] || sum > p.UpDown[spin::kMaxSum]) return false;
    // Position 7 of a reference drawing is the extra number, so z = 7 lets it count as a shared
    // number.
    const int z = p.CheckBox[box::kCountExtraNumber] ? 7 : 6;
    for (size_t d = 0; d < 3; ++d) {
        const auto [checkBox, upDown] = kReferenceLimits[d];
        // A limit of 0 is left to the pool builder, which takes the drawing's numbers out
        // beforehand. With a limit of 1, two shared numbers reject the row.
        if (p.CheckBox[checkBox] && p.UpDown[upDown] > 0 &&
            overlapWith(mask, reference[d], z) > p.UpDown[upDown])
            return false;
    }
    const int even = static_cast<int>(std::count_if(c.begin(), c.end(), [](int n) { return n % 2 == 0; }));
    if (p.CheckBox[box::kMinEven] && even < p.UpDown[spin::kMinEven]) return false;
    if (p.CheckBox[box::kMinOdd] && 6 - even < p.UpDown[spin::kMinOdd]) return false;
    return true;
}

}  // namespace

uint64_t rowMask(const RowValues& row) {
    uint64_t mask = 0;
    for (int v : row) mask |= bitOf(v, 42);
    return mask;
}

int primzahlen(const RowValues& row) {
    return static_cast<int>(std::count_if(row.begin(), row.end(), statistics::isPrime));
}

// statistics_ is filled by windowOf, which reads history_, saturdays_ and wednesdays_. Members are
// initialised in the order of their declaration, so those three must be declared before it. The
// windows hold indices into the snapshot, and the shared pointer keeps it alive for them.
RowFilters::RowFilters(std::shared_ptr<const HistorySnapshot> history, double startDate, double endDate,
                       const ReferenceDrawings& reference, const Parameters& params)
    : history_(std::move(history)),
      reference_(reference),
      endDate_(endDate),
      saturdays_(params.CheckBox[box::kSaturdayDrawings]),
      wednesdays_(params.CheckBox[box::kWednesdayDrawings]),
      statistics_(windowOf(startDate, endDate)) {}

HistoryWindow RowFilters::windowOf(double after, double end) const {
    const statistics::DayFilter days{saturdays_, wednesdays_};
    HistoryWindow window;
    for (size_t i = 0; i < history_->size(); ++i) {
        const TZiehung& z = history_->records[i];
        // The start date is excluded and the end date included.
        if (!(z.Datum > after && z.Datum <= end && days.passes(z.Datum))) continue;
        window.records.push_back(i);
        // Only a record whose mask is marked exact may be counted by bits; the others keep their
        // index and go through the slower hitsPlain.
        if (history_->maskExact[i])
            window.masked.push_back({history_->numberMasks[i], bitOf(z.Zusatzzahl, 63)});
        else
            window.plain.push_back(i);
    }
    return window;
}

const HistoryWindow& RowFilters::lastDrawingsWindow(int M) const {
    auto found = lastDrawings_.find(M);
    // The span is M / 2 weeks, counting two drawings a week: M = 10 reaches back 35 days, M = 3
    // reaches back 10.5, which integer division would cut to 7. It is a period and not a count, so
    // the day filter can leave fewer than M drawings. endDate_ is fixed, so M alone can be the
    // key.
    if (found == lastDrawings_.end())
        found = lastDrawings_.emplace(M, windowOf(endDate_ - M / 2.0 * 7, endDate_)).first;
    return found->second;
}

// Zettelcheck takes the row as texts, hence the conversion. The extra number adds one hit at most.
int RowFilters::hitsPlain(const RowValues& row, const TZiehung& record, bool countExtra) {
    std::array<QString, 6> texts;
    for (size_t k = 0; k < 6; ++k) texts[k] = QString::number(row[k]);
    RowCheckResult result = Zettelcheck(texts, QStringLiteral("0"), checkDrawingOf(record));
    return result.Gewinn + (countExtra && result.Zusatz ? 1 : 0);
}

bool RowFilters::noneWith(const HistoryWindow& window, const RowValues& row, uint64_t mask, int atLeast,
                          bool countExtra) const {
    // An empty mask switches the extra number off without a branch in the loop. With it on, four
    // common numbers plus the extra number make five hits.
    const uint64_t extraMask = countExtra ? mask : 0;
    // The first drawing that reaches atLeast ends the search; more hits than atLeast reject as
    // well, and an empty window lets every row through.
    for (const HistoryWindow::Masked& d : window.masked)
        if (std::popcount(mask & d.numbers) + ((extraMask & d.extra) != 0) >= atLeast) return false;
    for (size_t i : window.plain)
        if (hitsPlain(row, history_->records[i], countExtra) >= atLeast) return false;
    return true;
}

bool RowFilters::Secheroderfuenfer(const Parameters& params, const RowValues& row) const {
    // Set before the scan, so the flag tells that a history test was run, not how it ended.
    historyTestsRan_ = true;
    return noneWith(statistics_, row, rowMask(row), params.UpDown[spin::kRangeHits],
                    params.CheckBox[box::kCountExtraNumber]);
}

bool RowFilters::dreierodervierer(const Parameters& params, const RowValues& row, int N, int M) const {
    historyTestsRan_ = true;
    return noneWith(lastDrawingsWindow(M), row, rowMask(row), N, params.CheckBox[box::kCountExtraNumber]);
}

bool RowFilters::passes(const Parameters& p, const RowValues& candidate,
                        std::span<const RowValues> earlier) const {
    // The mask is built once for the overlap and shape tests; the history tests build their own
    // from the row.
    const uint64_t mask = rowMask(candidate);
    if (!overlapsFit(p, mask, earlier) || !shapeFits(p, candidate, mask, reference_)) return false;
    if (!p.CheckBox[box::kNoHitsRecentSecond]) return true;
    if (!dreierodervierer(p, candidate, p.UpDown[spin::kRecentSecondHits],
                          p.UpDown[spin::kRecentSecondDrawings]))
        return false;
    // The window of the first line is built only once a row has passed the second line, as &&
    // stops at the unchecked box and the return above ends a failed row.
    if (p.CheckBox[box::kNoHitsRecentFirst] &&
        !dreierodervierer(p, candidate, p.UpDown[spin::kRecentFirstHits],
                          p.UpDown[spin::kRecentFirstDrawings]))
        return false;
    if (p.CheckBox[box::kNoHitsInRange] && !Secheroderfuenfer(p, candidate)) return false;
    if (p.CheckBox[box::kMinPrimes] && primzahlen(candidate) < p.UpDown[spin::kMinPrimes]) return false;
    return true;
}

}  // namespace ko
