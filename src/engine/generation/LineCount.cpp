// "Mögliche Reihen": the lines of the pool enumerated in ascending order with the cheap tests pruning whole
// branches; the history tests answered by marks each drawing leaves beforehand.
//
// A drawing gives a line as many hits as the weights of the line's numbers add up to, where a number weighs
// how often it stands among the six drawn numbers, plus one when it is the extra number and CheckBox35 is on;
// that is exactly what the row check counts, whatever a damaged record holds. A line is ruled out by a test
// of N hits when it contains a set of at most N numbers of weight N or more. Tests of N up to 3 mark such
// sets by all but their largest number (the completion tables); tests of N from 4 on mark the lines
// themselves by their colex rank.
#include "generation/LineCount.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "generation/Calculation.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

namespace {

using Weights = std::array<int, 43>;

// Binomial coefficients C(n, k) for n up to 42.
struct Binomials {
    std::array<std::array<int64_t, 7>, 43> c{};
    Binomials() {
        for (int n = 0; n <= 42; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 6; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
const Binomials kBinomials;

// The colex rank of six ascending numbers 1..42: sum of C(c_i - 1, i).
int64_t rankOf(const std::array<int, 6>& line) {
    int64_t rank = 0;
    for (int i = 0; i < 6; ++i) rank += kBinomials.c[line[i] - 1][i + 1];
    return rank;
}

Weights weightsOf(const TZiehung& record, bool countExtra) {
    Weights w{};
    for (uint8_t n : record.Zahlen)
        if (n >= 1 && n <= 42) ++w[n];
    if (countExtra && record.Zusatzzahl >= 1 && record.Zusatzzahl <= 42) ++w[record.Zusatzzahl];
    return w;
}

std::vector<int> numbersOf(uint64_t mask) {
    std::vector<int> numbers;
    for (int n = 1; n <= 42; ++n)
        if (mask & (uint64_t(1) << n)) numbers.push_back(n);
    return numbers;
}

// Calls visit(subset) for every subset of `numbers` of size `size`, each ascending.
template <typename Visit>
void forEachSubset(const std::vector<int>& numbers, int size, Visit&& visit) {
    const int m = static_cast<int>(numbers.size());
    if (size > m) return;
    std::array<int, 6> index{}, subset{};
    for (int i = 0; i < size; ++i) index[i] = i;
    for (;;) {
        for (int i = 0; i < size; ++i) subset[i] = numbers[index[i]];
        visit(subset);
        int i = size - 1;
        while (i >= 0 && index[i] == m - size + i) --i;
        if (i < 0) return;
        ++index[i];
        for (int j = i + 1; j < size; ++j) index[j] = index[j - 1] + 1;
    }
}

// The marks the history tests leave: completion tables for tests of up to 3 hits, ruled-out lines for more.
class HistoryMarks {
public:
    HistoryMarks() : ruledOut_(size_t(kAllLines / 64 + 1)) {}

    void addTest(const HistorySnapshot& history, const HistoryWindow& window, int N, bool countExtra,
                 uint64_t poolMask) {
        for (size_t i : window.records) {
            Weights w = weightsOf(history.records[i], countExtra);
            std::vector<int> weighted;
            for (int n = 1; n <= 42; ++n)
                if (w[n] > 0 && (poolMask & (uint64_t(1) << n))) weighted.push_back(n);
            if (N <= 3)
                markSets(weighted, w, N);
            else
                markLines(weighted, w, N, poolMask);
        }
    }

    // What the numbers chosen so far complete: a number with its bit here would finish a marked set.
    uint64_t start() const { return none_; }
    uint64_t completions(uint64_t before, const int* earlier, int count, int added) const {
        uint64_t c = before | single_[added];
        for (int j = 0; j < count; ++j) c |= pair_[earlier[j]][added];
        return c;
    }
    bool lineRuledOut(int64_t rank) const { return (ruledOut_[rank >> 6] >> (rank & 63)) & 1; }
    bool anyLinesRuledOut() const { return linesMarked_; }

private:
    static int weightOf(const std::array<int, 6>& subset, int size, const Weights& w) {
        int total = 0;
        for (int i = 0; i < size; ++i) total += w[subset[i]];
        return total;
    }

    void markSets(const std::vector<int>& weighted, const Weights& w, int N) {
        for (int size = 1; size <= N; ++size)
            forEachSubset(weighted, size, [&](const std::array<int, 6>& s) {
                if (weightOf(s, size, w) < N) return;
                const uint64_t last = uint64_t(1) << s[size - 1];
                if (size == 1) none_ |= last;
                if (size == 2) single_[s[0]] |= last;
                if (size == 3) pair_[s[0]][s[1]] |= last;
            });
    }

    void markLines(const std::vector<int>& weighted, const Weights& w, int N, uint64_t poolMask) {
        uint64_t weightedMask = 0;
        for (int n : weighted) weightedMask |= uint64_t(1) << n;
        const std::vector<int> rest = numbersOf(poolMask & ~weightedMask);
        for (int size = 1; size <= 6; ++size)
            forEachSubset(weighted, size, [&](const std::array<int, 6>& s) {
                if (weightOf(s, size, w) < N) return;
                forEachSubset(rest, 6 - size, [&](const std::array<int, 6>& t) {
                    std::array<int, 6> line{};
                    std::copy_n(s.begin(), size, line.begin());
                    std::copy_n(t.begin(), 6 - size, line.begin() + size);
                    std::sort(line.begin(), line.end());
                    int64_t rank = rankOf(line);
                    ruledOut_[rank >> 6] |= uint64_t(1) << (rank & 63);
                    linesMarked_ = true;
                });
            });
    }

    uint64_t none_ = 0;
    std::array<uint64_t, 43> single_{};
    std::array<std::array<uint64_t, 43>, 43> pair_{};
    std::vector<uint64_t> ruledOut_;
    bool linesMarked_ = false;
};

// The enumeration: ascending lines of pool numbers, each level carrying what the chain needs of it.
class LineCounter {
public:
    LineCounter(const Parameters& p, uint64_t poolMask, const RowFilters& filters)
        : p_(p), numbers_(numbersOf(poolMask)) {
        const int z = p.CheckBox[box::kCountExtraNumber] ? 7 : 6;
        for (size_t d = 0; d < 3; ++d) {
            const auto [checkBox, upDown] = kReferenceLimits[d];
            limit_[d] = p.CheckBox[checkBox] && p.UpDown[upDown] > 0 ? p.UpDown[upDown] : 7;
            for (int j = 1; j <= z; ++j) {
                int v = filters.reference()[d][j];
                if (v >= 1 && v <= 42) ++overlapWeight_[d][v];
            }
        }
        if (!p.CheckBox[box::kNoHitsRecentSecond]) return;
        historyTests_ = true;
        const bool extra = p.CheckBox[box::kCountExtraNumber];
        marks_.addTest(filters.history(), filters.lastDrawingsWindow(p.UpDown[spin::kRecentSecondDrawings]),
                       p.UpDown[spin::kRecentSecondHits], extra, poolMask);
        if (p.CheckBox[box::kNoHitsRecentFirst])
            marks_.addTest(filters.history(),
                           filters.lastDrawingsWindow(p.UpDown[spin::kRecentFirstDrawings]),
                           p.UpDown[spin::kRecentFirstHits], extra, poolMask);
        if (p.CheckBox[box::kNoHitsInRange])
            marks_.addTest(filters.history(), filters.statisticsWindow(), p.UpDown[spin::kRangeHits], extra,
                           poolMask);
    }

    int64_t count() {
        Level root;
        root.completions = historyTests_ ? marks_.start() : 0;
        extend(0, 0, root);
        return count_;
    }

private:
    struct Level {
        int sum = 0, run = 0, even = 0, primes = 0;
        bool pair = false;
        std::array<int, 3> overlap{};
        int64_t rank = 0;
        uint64_t completions = 0;
    };

    void extend(int depth, size_t from, const Level& at) {
        for (size_t i = from; i + (5 - depth) < numbers_.size(); ++i) {
            const int n = numbers_[i];
            Level next = at;
            if (!take(depth, n, next)) continue;
            if (next.sum > p_.UpDown[spin::kMaxSum]) return;  // larger numbers only raise the sum
            line_[depth] = n;
            if (depth == 5)
                countLine(next);
            else
                extend(depth + 1, i + 1, next);
        }
    }

    // Adds n as the number at `depth`; false when every line going on from here is ruled out.
    bool take(int depth, int n, Level& l) const {
        const bool follows = depth > 0 && line_[depth - 1] + 1 == n;
        l.run = follows ? l.run + 1 : 1;
        if (p_.CheckBox[box::kNoRunsOfThree] && l.run >= 3) return false;
        l.pair = l.pair || follows;
        l.sum += n;
        l.even += n % 2 == 0;
        l.primes += statistics::isPrime(n);
        for (size_t d = 0; d < 3; ++d)
            if ((l.overlap[d] += overlapWeight_[d][n]) > limit_[d]) return false;
        l.rank += kBinomials.c[n - 1][depth + 1];
        if (historyTests_) {
            if (l.completions & (uint64_t(1) << n)) return false;
            l.completions = marks_.completions(l.completions, line_.data(), depth, n);
        }
        return true;
    }

    void countLine(const Level& l) {
        if (l.sum < p_.UpDown[spin::kMinSum]) return;
        if (p_.CheckBox[box::kForcePair] && !l.pair) return;
        if (p_.CheckBox[box::kMinEven] && l.even < p_.UpDown[spin::kMinEven]) return;
        if (p_.CheckBox[box::kMinOdd] && 6 - l.even < p_.UpDown[spin::kMinOdd]) return;
        if (historyTests_) {
            if (marks_.anyLinesRuledOut() && marks_.lineRuledOut(l.rank)) return;
            if (p_.CheckBox[box::kMinPrimes] && l.primes < p_.UpDown[spin::kMinPrimes]) return;
        }
        ++count_;
    }

    const Parameters& p_;
    std::vector<int> numbers_;
    std::array<int, 3> limit_{};
    std::array<Weights, 3> overlapWeight_{};
    bool historyTests_ = false;
    HistoryMarks marks_;
    std::array<int, 6> line_{};
    int64_t count_ = 0;
};

}  // namespace

int64_t countLines(const Parameters& params, uint64_t poolMask, const RowFilters& filters) {
    return LineCounter(params, poolMask & ~uint64_t(1), filters).count();
}

int64_t possibleLines(const Parameters& params, std::shared_ptr<const HistorySnapshot> history,
                      double startDate, double endDate, const MessageList& messages,
                      const std::optional<NumberPool>& pool) {
    const bool saturdays = params.CheckBox[box::kSaturdayDrawings],
               wednesdays = params.CheckBox[box::kWednesdayDrawings];
    ReferencePoint reference = referenceDrawings(*history, endDate, saturdays, wednesdays);
    const statistics::StatisticInput input{
        *history, startDate, reference.endDate, {saturdays, wednesdays}, messages};
    PoolBuilderHooks hooks{[&](PoolStatistic which) { return poolStatistic(which, input); }, {}};
    NumberPool built = pool ? *pool : buildNumberPool(params, reference.drawings, messages, hooks);
    RowFilters filters(std::move(history), startDate, reference.endDate, reference.drawings, params);
    return countLines(params, poolMask(built), filters);
}

}  // namespace ko
