// The number pool: the bands in exact integers, each step in its order, the removals and their edge cases.
#include <gtest/gtest.h>

#include <map>

#include "generation/NumberPool.h"

using namespace ko;

namespace {

// A chart of the given bars, its axis spanning the smallest and largest.
ChartData chartOf(const std::vector<int>& bars) {
    ChartData chart;
    for (size_t i = 0; i < bars.size(); ++i) chart.points.push_back({double(i + 1), double(bars[i])});
    chart.axisMin = *std::min_element(bars.begin(), bars.end());
    chart.axisMax = *std::max_element(bars.begin(), bars.end());
    return chart;
}

// Parameters with every option of the pool off and the base on.
Parameters plain() {
    Parameters p;
    for (int n : {1, 2, 6, 7, 10, 11, 12, 13, 14, 15, 19, 29, 30}) p.CheckBox[n] = false;
    p.CheckBox[box::kLastDrawingLimit] = p.CheckBox[box::kSecondLastDrawingLimit] =
        p.CheckBox[box::kThirdLastDrawingLimit] = false;
    return p;
}

struct Builder {
    std::map<PoolStatistic, ChartData> charts;
    std::vector<PoolStatistic> computed;
    QStringList statuses;
    MessageList messages;
    ReferenceDrawings reference{};

    Builder() {
        QStringList lines;
        for (int i = 0; i < 30; ++i) lines << QStringLiteral("L%1").arg(i);
        messages.setLines(lines);
    }
    NumberPool build(const Parameters& p) {
        PoolBuilderHooks hooks{[this](PoolStatistic s) {
                                   computed.push_back(s);
                                   return charts[s];
                               },
                               [this](const QString& text) { statuses << text; }};
        return buildNumberPool(p, reference, messages, hooks);
    }
};

std::map<int, int> countsOf(const NumberPool& pool) {
    std::map<int, int> counts;
    for (int n : pool) ++counts[n];
    return counts;
}

}  // namespace

TEST(Bands, HalvesGoToTheEvenNeighbourExactly) {
    EXPECT_EQ(roundHalfEvenRatio(145, 10), 14);  // 14.5
    EXPECT_EQ(roundHalfEvenRatio(155, 10), 16);  // 15.5
    EXPECT_EQ(roundHalfEvenRatio(149, 10), 15);
    EXPECT_EQ(roundHalfEvenRatio(-5, 10), 0);
    EXPECT_EQ(roundHalfEvenRatio(-15, 10), -2);
    // max 20, min 5, p 30: 20 - 0.3 * 15 = 15.5 -> 16; floating point gives 15.499999... or 15.5 by chance.
    EXPECT_EQ(frequentBand(5, 20, 30, 100).lo, 16);
    // 20 - 0.15 * 15 = 17.75 -> 18; p 10 at pass 2: 20 - 0.05 * 15 = 19.25 -> 19.
    EXPECT_EQ(frequentBand(5, 20, 30, 200).lo, 18);
    EXPECT_EQ(frequentBand(5, 20, 10, 200).lo, 19);
    // 0.3 * 5 = 1.5 -> 2 (even); 0.3 * 15 + 0 = 4.5 -> 4 (even), where 0.3 * 15 is 4.499999... in doubles.
    EXPECT_EQ(rareGroupBand(0, 5).hi, 2);
    EXPECT_EQ(rareGroupBand(0, 15).hi, 4);
    EXPECT_EQ(frequentGroupBand(0, 15).lo, 10);  // 15 - 4.5 = 10.5 -> 10
    // The document's examples.
    EXPECT_EQ(frequentBand(40, 60, 30, 100).lo, 54);
    EXPECT_EQ(frequentBand(40, 60, 30, 200).lo, 57);
    EXPECT_EQ(frequentGroupBand(2, 12).lo, 9);
    EXPECT_EQ(rareBand(10, 30, 20, 100).hi, 14);
}

TEST(NumberPool, BaseAloneHoldsOneTwiceAndEveryOtherNumberOnce) {
    Builder b;
    NumberPool pool = b.build(plain());
    ASSERT_EQ(pool.size(), 43u);
    for (int n = 1; n <= 42; ++n) EXPECT_EQ(pool[n - 1], n);
    EXPECT_EQ(pool[42], 1);
    EXPECT_TRUE(b.computed.empty());
}

TEST(NumberPool, RemovalsKeepTheOrderOfWhatRemains) {
    Builder b;
    Parameters p = plain();
    p.CheckBox[box::kFewerDates] = true;  // one copy of each of 1..31
    NumberPool pool = b.build(p);
    NumberPool expected{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 1};
    EXPECT_EQ(pool, expected);

    p.CheckBox[box::kFewerDates] = false;
    p.CheckBox[box::kAvoidMonths] = true;  // below 13: both copies of 1 go
    pool = b.build(p);
    ASSERT_EQ(pool.size(), 30u);
    EXPECT_EQ(pool.front(), 13);

    p = plain();
    p.CheckBox[box::kOnlyPreferred] = true;  // only preferred numbers, none preferred
    EXPECT_TRUE(b.build(p).empty());
}

TEST(NumberPool, ReferenceDrawingsAtLimitZeroAreRemovedWithTheirExtraNumber) {
    Builder b;
    b.reference[0] = {0, 3, 8, 15, 22, 30, 41, 9, 5};
    b.reference[1] = {0, 1, 2, 4, 5, 6, 7, 10, 3};
    Parameters p = plain();
    p.CheckBox[box::kLastDrawingLimit] = true;
    p.UpDown[spin::kLastDrawingMax] = 0;
    p.CheckBox[box::kPreferNeighbours] =
        true;  // the neighbours add 2, 4, 7, 9, ... which the removal takes again
    auto counts = countsOf(b.build(p));
    for (int n : {3, 8, 9, 15, 22, 30, 41}) EXPECT_EQ(counts.count(n), 0u) << n;
    EXPECT_EQ(counts[1], 2);  // the lucky number 5 is not removed; it adds 4 and 6
    EXPECT_EQ(counts[4], 1 + 4 + 4);
    // The second-last drawing only with its own limit 0 and box on.
    p.CheckBox[box::kSecondLastDrawingLimit] = true;
    p.UpDown[spin::kSecondLastDrawingMax] = 0;
    counts = countsOf(b.build(p));
    EXPECT_EQ(counts.count(10), 0u);
    EXPECT_EQ(counts.count(3), 0u);
}

TEST(NumberPool, NeighboursAppendMinusThenPlusAndNeverLeave1To42) {
    Builder b;
    Parameters p = plain();
    p.CheckBox[box::kOnlyPreferred] = true;
    p.CheckBox[box::kPreferNeighbours] = true;
    b.reference[0] = {0, 1, 2, 17, 40, 41, 42, 0, 3};
    NumberPool pool = b.build(p);
    NumberPool expected;
    auto add = [&](int n) { expected.insert(expected.end(), 4, n); };
    add(2);            // 1
    add(1), add(3);    // 2
    add(16), add(18);  // 17
    add(39), add(41);  // 40
    add(40), add(42);  // 41
    add(41);           // 42: no 43
    add(1);            // 0
    add(2), add(4);    // 3
    EXPECT_EQ(pool, expected);
    EXPECT_EQ(b.statuses, QStringList{QStringLiteral("L17 L22")});

    // A damaged record: 43 adds 42 only, 44 and 255 nothing.
    b.reference[0] = {0, 43, 44, 255, 0, 0, 0, 0, 0};
    pool = b.build(p);
    EXPECT_EQ(countsOf(pool)[42], 4);
    EXPECT_EQ(countsOf(pool)[1], 20);
    EXPECT_EQ(pool.size(), 24u);
}

TEST(NumberPool, GroupsUseAStrictLowerBoundAndReuseTheChartForTheRarest) {
    Builder b;
    std::vector<int> pairs(41, 5);
    pairs[0] = 12;  // 1-2
    pairs[1] = 8;   // 2-3: on the lower bound, out
    pairs[2] = 10;  // 3-4
    pairs[40] = 2;  // 41-42: min
    pairs[5] = 0;   // 6-7: never drawn, not even rare
    b.charts[PoolStatistic::Pairs] = chartOf(pairs);
    Parameters p = plain();
    p.CheckBox[box::kOnlyPreferred] = true;
    p.CheckBox[box::kPreferFrequentPairs] = true;
    p.CheckBox[box::kPreferRarestPairs] = true;
    NumberPool pool = b.build(p);
    // Frequent band 8 < v <= 12 (min 0, as bar 6 is 0: 12 - 3.6 = 8.4 -> 8).
    EXPECT_EQ(b.computed, std::vector<PoolStatistic>{PoolStatistic::Pairs});
    NumberPool frequent{1, 2, 3, 4};
    NumberPool rare{41, 42};  // rare band 0 < v <= round(0 + 3.6) = 4
    NumberPool expected = frequent;
    expected.insert(expected.end(), rare.begin(), rare.end());
    EXPECT_EQ(pool, expected);
    ASSERT_EQ(b.statuses.size(), 3);
    EXPECT_EQ(b.statuses[0], QStringLiteral("L17 L18"));
    EXPECT_EQ(b.statuses[1], QStringLiteral("Min: 8  Max: 12  0"));
    EXPECT_EQ(b.statuses[2], QStringLiteral("Min: 0  Max: 4  4"));

    // Without the frequent option the rare one computes the chart itself.
    p.CheckBox[box::kPreferFrequentPairs] = false;
    b.computed.clear();
    b.build(p);
    EXPECT_EQ(b.computed, std::vector<PoolStatistic>{PoolStatistic::Pairs});
}

TEST(NumberPool, SinglesAddTwoCopiesInTheWideBandAndOneMoreInTheNarrow) {
    Builder b;
    std::vector<int> distribution(42, 50);
    distribution[0] = 40;  // 1: min
    distribution[1] = 60;  // 2: max, narrow band
    distribution[2] = 58;  // 3: narrow band 57..60
    distribution[3] = 55;  // 4: wide band 54..60 only
    distribution[4] = 54;  // 5: on the wide band's lower bound
    b.charts[PoolStatistic::Distribution] = chartOf(distribution);
    Parameters p = plain();
    p.CheckBox[box::kOnlyPreferred] = true;
    p.CheckBox[box::kPreferFrequent] = true;
    p.UpDown[spin::kFrequentBand] = 30;
    NumberPool pool = b.build(p);
    EXPECT_EQ(pool, (NumberPool{2, 2, 3, 3, 4, 4, 5, 5, 2, 3}));
    EXPECT_EQ(b.statuses.mid(1), (QStringList{"Min: 54  Max: 60  0", "Min: 57  Max: 60  8"}));

    // CheckBox14 reuses the distribution of CheckBox2: rare band 40..46, narrow 40..43.
    p.CheckBox[box::kPreferRare] = true;
    p.UpDown[spin::kRareBand] = 30;
    b.computed.clear();
    pool = b.build(p);
    EXPECT_EQ(b.computed.size(), 1u);
    EXPECT_EQ(NumberPool(pool.begin() + 10, pool.end()), (NumberPool{1, 1, 1}));

    // CheckBox10 on the outstanding numbers shows its first band with one blank.
    p = plain();
    p.CheckBox[box::kOnlyPreferred] = true;
    p.CheckBox[box::kPreferOverdue] = true;
    b.charts[PoolStatistic::Outstanding] = chartOf(distribution);
    b.statuses.clear();
    b.build(p);
    EXPECT_EQ(b.statuses, (QStringList{"L17 L21", "Min: 54 Max: 60  0", "Min: 57  Max: 60  8"}));
}

TEST(NumberPool, TextAndDistinctNumbers) {
    NumberPool pool{7, 12, 12, 12, 12, 12};
    EXPECT_EQ(poolText(pool), QStringLiteral("7 12 12 12 12 12"));
    EXPECT_EQ(distinctNumbers(pool), 2);
    EXPECT_EQ(poolText({}), QString());
}
