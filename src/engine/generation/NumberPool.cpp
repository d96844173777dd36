// Building the number pool: the bands in exact integers, the steps in their order, the removals.
#include "generation/NumberPool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace ko {

namespace {

// Message lines of the status texts.
constexpr int kComputing = 17;
constexpr int kNeighboursLine = 22;

int statisticLine(PoolStatistic statistic) {
    switch (statistic) {
        case PoolStatistic::Pairs:
            return 18;
        case PoolStatistic::Triples:
            return 19;
        case PoolStatistic::Quadruples:
            return 20;
        case PoolStatistic::Distribution:
            return 0;
        default:
            return 21;
    }
}

// One group option of step 1, in the order of its table.
struct GroupOption {
    int checkBox;
    PoolStatistic statistic;
    // Length of the run of consecutive numbers behind one bar: bar g stands for g to g + size - 1.
    int size;
    bool rare;
    int frequentCheckBox;  // the option of the same size whose chart a rare option reuses
};
// Each frequent option must stand directly before the rare one of its size. The rare option takes
// over the chart held in last_, and another statistic computed in between would leave the wrong
// bars there.
constexpr std::array<GroupOption, 6> kGroupOptions{{
    {box::kPreferFrequentPairs, PoolStatistic::Pairs, 2, false, box::kPreferFrequentPairs},
    {box::kPreferRarestPairs, PoolStatistic::Pairs, 2, true, box::kPreferFrequentPairs},
    {box::kPreferFrequentTriples, PoolStatistic::Triples, 3, false, box::kPreferFrequentTriples},
    {box::kPreferRarestTriples, PoolStatistic::Triples, 3, true, box::kPreferFrequentTriples},
    {box::kPreferFrequentQuadruples, PoolStatistic::Quadruples, 4, false, box::kPreferFrequentQuadruples},
    {box::kPreferRarestQuadruples, PoolStatistic::Quadruples, 4, true, box::kPreferFrequentQuadruples},
}};

// One single-number option of step 2.
struct SingleOption {
    int checkBox;
    int upDown;
    PoolStatistic statistic;
    bool rare;
    int reusedCheckBox;  // 0: always computed anew
};
// The rare option must follow the frequent one with no other statistic between them, for it reads
// the distribution still held in last_. The overdue option replaces that chart and therefore comes
// after both.
constexpr std::array<SingleOption, 3> kSingleOptions{{
    {box::kPreferFrequent, spin::kFrequentBand, PoolStatistic::Distribution, false, 0},
    {box::kPreferRare, spin::kRareBand, PoolStatistic::Distribution, true, box::kPreferFrequent},
    {box::kPreferOverdue, spin::kOverdueBand, PoolStatistic::Outstanding, false, 0},
}};

// The bars of a chart as whole numbers (they are counts), with the smallest and largest the axis shows.
struct Bars {
    std::vector<int64_t> values;
    int64_t min = 0;
    int64_t max = 0;
    // Bars are addressed by lottery number from 1. A chart with fewer points than the caller's
    // loop reads as 0 there instead of running past the vector.
    int64_t at(int index1) const {
        return index1 >= 1 && index1 <= int(values.size()) ? values[index1 - 1] : 0;
    }
};

// The bounds come from the chart's axis and not from its points, so a change to the axis scaling
// moves every band of the pool.
Bars barsOf(const ChartData& chart) {
    Bars bars;
    for (const ChartPoint& p : chart.points) bars.values.push_back(std::llround(p.y));
    bars.min = std::llround(chart.axisMin);
    bars.max = std::llround(chart.axisMax);
    return bars;
}

class PoolBuilder {
public:
    PoolBuilder(const Parameters& params, const MessageList& messages, const PoolBuilderHooks& hooks)
        : p_(params), messages_(messages), hooks_(hooks) {}

    // The additions come first and the removals last: a base added after removeReferences would
    // bring the removed numbers back. The order of the options also fixes the order of the entries
    // and the pool sizes the status texts show.
    NumberPool build(const ReferenceDrawings& reference) {
        for (const GroupOption& option : kGroupOptions)
            if (p_.CheckBox[option.checkBox]) addGroups(option);
        for (const SingleOption& option : kSingleOptions)
            if (p_.CheckBox[option.checkBox]) addSingles(option);
        if (p_.CheckBox[box::kPreferNeighbours]) addNeighbours(reference[0]);
        if (!p_.CheckBox[box::kOnlyPreferred]) addBase();
        removeReferences(reference);
        if (p_.CheckBox[box::kAvoidMonths]) std::erase_if(pool_, [](int n) { return n < 13; });
        if (p_.CheckBox[box::kFewerDates]) removeOneEachUpTo31();
        // pool_ is a member, so a plain return would copy it. The move leaves the builder spent,
        // which is why buildNumberPool makes a new one for each call.
        return std::move(pool_);
    }

private:
    void status(const QString& text) const {
        if (hooks_.status) hooks_.status(text);
    }

    // The chart of a statistic: computed anew with its status text, or the one an earlier option computed.
    Bars chart(PoolStatistic statistic, bool reuse) {
        // last_ does not remember which statistic it holds. The caller may ask for reuse only when
        // the chart computed last is the one it wants; no computing text appears then.
        if (reuse && last_) return *last_;
        status(messages_.text(kComputing) + u' ' + messages_.text(statisticLine(statistic)));
        last_ = barsOf(hooks_.statistic ? hooks_.statistic(statistic) : ChartData{});
        return *last_;
    }

    // Callers run this before adding the band's copies, so the last figure is the pool size up to
    // that point.
    void bandStatus(const Band& band, bool oneBlank) const {
        status(QStringLiteral("Min: %1%2 Max: %3  %4")
                   .arg(band.lo)
                   .arg(oneBlank ? QString() : QStringLiteral(" "))
                   .arg(band.hi)
                   .arg(pool_.size()));
    }

    void addGroups(const GroupOption& option) {
        Bars bars = chart(option.statistic, option.rare && p_.CheckBox[option.frequentCheckBox]);
        Band band = option.rare ? rareGroupBand(bars.min, bars.max) : frequentGroupBand(bars.min, bars.max);
        bandStatus(band, option.checkBox == box::kPreferRarestQuadruples);
        // The last start still ends its run at 42: 41 for pairs, 40 for triples, 39 for
        // quadruples. Runs overlap, so if the bars of 5-6 and 6-7 both lie in the band, 6 gets two
        // copies.
        for (int g = 1; g <= 43 - option.size; ++g) {
            int64_t v = bars.at(g);
            // The strict lower bound keeps groups with a bar of 0 out of the rare band, which
            // starts at 0.
            if (band.lo < v && v <= band.hi)
                for (int k = 0; k < option.size; ++k) pool_.push_back(g + k);
        }
    }

    void addSingles(const SingleOption& option) {
        Bars bars = chart(option.statistic, option.reusedCheckBox && p_.CheckBox[option.reusedCheckBox]);
        const int percent = p_.UpDown[option.upDown];
        // Pass 1 gives two copies across the full band, pass 2 one more across half its width.
        // With bars from 20 to 60 and 30 percent, the frequent bands are 48..60 and 54..60: a bar
        // of 50 earns two copies, a bar of 55 three.
        for (int pass = 1; pass <= 2; ++pass) {
            const int divisor = pass == 1 ? 100 : 200;
            Band band = option.rare ? rareBand(bars.min, bars.max, percent, divisor)
                                    : frequentBand(bars.min, bars.max, percent, divisor);
            bandStatus(band, option.checkBox == box::kPreferOverdue && pass == 1);
            const int copies = pass == 1 ? 2 : 1;
            for (int n = 1; n <= 42; ++n) {
                int64_t v = bars.at(n);
                if (band.lo <= v && v <= band.hi) pool_.insert(pool_.end(), copies, n);
            }
        }
    }

    // The neighbours of the eight values of the last drawing. A damaged record may hold values above 42;
    // their neighbours would be no lottery numbers, so v - 1 comes only from v <= 43 and v + 1 only from v
    // < 42.
    void addNeighbours(const CheckDrawing& last) {
        status(messages_.text(kComputing) + u' ' + messages_.text(kNeighboursLine));
        for (int i = 1; i <= 8; ++i) {
            int v = last[i];
            // Four copies per drawn neighbour add up: after 10 and 12 were drawn, 11 gets eight.
            // At the edges one side drops out, so 1 yields only 2 and 42 only 41.
            if (v > 1 && v <= 43) pool_.insert(pool_.end(), 4, v - 1);
            if (v < 42) pool_.insert(pool_.end(), 4, v + 1);
        }
    }

    // The base has 43 entries, as 1 goes in twice.
    void addBase() {
        for (int n = 1; n <= 42; ++n) pool_.push_back(n);
        pool_.push_back(1);
    }

    // Step 5.1 to 5.3: a limit of 0 for a reference drawing keeps its six numbers and its extra number out.
    void removeReferences(const ReferenceDrawings& reference) {
        for (size_t d = 0; d < 3; ++d) {
            const auto [checkBox, upDown] = kReferenceLimits[d];
            // RowFilters skips a limit of 0 when it compares a row with the reference drawings, so
            // such a limit takes effect through this removal.
            if (p_.UpDown[upDown] != 0 || !p_.CheckBox[checkBox]) continue;
            const CheckDrawing& drawing = reference[d];
            // &drawing[8] is the end of the search and is not itself read, so positions 1 to 7 are
            // removed and the eighth value stays. The extra number goes whether or not
            // kCountExtraNumber is checked.
            std::erase_if(pool_,
                          [&](int n) { return std::find(&drawing[1], &drawing[8], n) != &drawing[8]; });
        }
    }

    // Only the first copy of each value goes, and a value without copies is passed over. On the
    // bare base this leaves 1, which had two copies, and 32 to 42.
    void removeOneEachUpTo31() {
        for (int value = 1; value <= 31; ++value)
            if (auto it = std::find(pool_.begin(), pool_.end(), value); it != pool_.end()) pool_.erase(it);
    }

    // The three references are not copies, so what they refer to must outlive the builder.
    const Parameters& p_;
    const MessageList& messages_;
    const PoolBuilderHooks& hooks_;
    NumberPool pool_;
    std::optional<Bars> last_;
};

}  // namespace

// Integer arithmetic keeps ties exact where a floating-point product such as 0.3 * x could land
// beside the half. 5/2 gives 2, 7/2 gives 4, and -5/2 is floored to -3 with remainder 1, then
// raised to -2. Oddness is tested with != 0 because an odd negative q leaves -1.
int64_t roundHalfEvenRatio(int64_t numerator, int64_t denominator) {
    int64_t q = numerator / denominator, r = numerator % denominator;
    if (r < 0) {  // floor division
        --q;
        r += denominator;
    }
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) ++q;
    return q;
}

// Bars from 2 to 17 give 125/10 = 12.5, rounded to the even 12; with the strict bound, bars 13 to
// 17 qualify.
Band frequentGroupBand(int64_t min, int64_t max) {
    return {roundHalfEvenRatio(10 * max - 3 * (max - min), 10), max};
}

// Bars from 2 to 17 give 65/10 = 6.5, rounded to 6, so bars 1 to 6 qualify.
Band rareGroupBand(int64_t min, int64_t max) {
    return {0, roundHalfEvenRatio(10 * min + 3 * (max - min), 10)};
}

Band frequentBand(int64_t min, int64_t max, int percent, int divisor) {
    return {roundHalfEvenRatio(divisor * max - percent * (max - min), divisor), max};
}

// Bars from 20 to 60 at 20 percent give 20..28 with divisor 100 and 20..24 with divisor 200.
Band rareBand(int64_t min, int64_t max, int percent, int divisor) {
    return {min, roundHalfEvenRatio(divisor * min + percent * (max - min), divisor)};
}

ChartData poolStatistic(PoolStatistic which, const statistics::StatisticInput& input) {
    switch (which) {
        case PoolStatistic::Pairs:
            return statistics::pairs(input).chart;
        case PoolStatistic::Triples:
            return statistics::triples(input).chart;
        case PoolStatistic::Quadruples:
            return statistics::quadruples(input).chart;
        case PoolStatistic::Distribution:
            return statistics::numberDistribution(input);
        default:
            return statistics::overdueNumbers(input);
    }
}

NumberPool buildNumberPool(const Parameters& params, const ReferenceDrawings& reference,
                           const MessageList& messages, const PoolBuilderHooks& hooks) {
    return PoolBuilder(params, messages, hooks).build(reference);
}

// Copies collapse into one bit. The range test also keeps the shift below the width of the type,
// beyond which it would be undefined.
uint64_t poolMask(const NumberPool& pool) {
    uint64_t mask = 0;
    for (int n : pool)
        if (n >= 1 && n <= 42) mask |= uint64_t(1) << n;
    return mask;
}

int distinctNumbers(const NumberPool& pool) { return std::popcount(poolMask(pool)); }

QString poolText(const NumberPool& pool) {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(pool.size()));
    for (int n : pool) entries << QString::number(n);
    return entries.join(u' ');
}

}  // namespace ko
