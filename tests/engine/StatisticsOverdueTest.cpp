// Overdue numbers, the lucky-number frequency and the overdue lucky numbers.
#include <gtest/gtest.h>

#include "support/StatePreset.h"
#include "support/StatisticsTestSupport.h"

namespace {

using namespace kotest;
using ko::PointColour;
using Bars = std::vector<double>;

// Wednesday 2 (the start date), Saturday 5, Sunday 6, Wednesday 9 (the end date) and Saturday 12 June.
std::vector<ko::TZiehung> overdueHistory() {
    // After the start date the range holds three drawings, 5, 6 and 9 June, which makes n = 3 in
    // the test below. 12 occurs there only as an extra number, and 42 only after the end.
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}),
            drawing(QDate(2021, 6, 6), {5, 6, 7, 8, 9, 10}),
            drawing(QDate(2021, 6, 9), {30, 31, 32, 33, 34, 36}, 12),
            drawing(QDate(2021, 6, 12), {1, 2, 13, 14, 15, 42})};
}

TEST(OverdueNumbers, CountsDrawingsBackSinceTheLastDrawnOrExtraNumber) {
    StatisticsFixture f(overdueHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9));
    f.state.Button5Click();
    const ko::ChartData& chart = f.state.charts().Chart1;
    ASSERT_EQ(chart.points.size(), 42u);
    // Counting runs backwards from the newest drawing, which is 1. So 9 June gives 1, 6 June gives
    // 2 and 5 June gives 3, and a number not found gets one more than the number of drawings.
    EXPECT_EQ(bar(chart, 12), 1);  // only the extra number of the newest drawing
    EXPECT_EQ(bar(chart, 30), 1);
    EXPECT_EQ(bar(chart, 5), 2);
    EXPECT_EQ(bar(chart, 3), 3);
    EXPECT_EQ(bar(chart, 1), 4);   // drawn only on the start date, which is outside: n + 1
    EXPECT_EQ(bar(chart, 42), 4);  // drawn only after the end
    EXPECT_EQ(chart.points[1].colour, PointColour::Red);
    EXPECT_EQ(chart.points[3].colour, PointColour::Green);
    EXPECT_TRUE(chart.axisFixed);
    // The lowest bar is 1 and not 0, because a number of the newest drawing already counts as one
    // drawing back.
    EXPECT_EQ(chart.axisMin, 1);
    EXPECT_EQ(chart.axisMax, 4);
    EXPECT_EQ(chart.bottomTitle, QStringLiteral("M28"));
    EXPECT_EQ(f.state.dates().aktDatum, day(2021, 6, 2));
    EXPECT_EQ(f.state.dates().dfb, day(2021, 6, 9));
    // This statistic asks for the chart page itself, while the number distribution clears the
    // request.
    EXPECT_EQ(f.state.pageRequest(), QStringLiteral("TabSheet5"));
}

TEST(OverdueNumbers, SundayPassesWithTheSaturdayFilter) {
    StatisticsFixture f(overdueHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9));
    // Without the Wednesdays only 5 and 6 June remain, so n is 2 and the number 30 from 9 June
    // counts as not found, giving 3.
    f.state.setCheckBox(ko::box::kWednesdayDrawings, false);
    f.state.Button5Click();
    EXPECT_EQ(bar(f.state.charts().Chart1, 5), 1);  // the Sunday drawing is the newest of the two in range
    EXPECT_EQ(bar(f.state.charts().Chart1, 3), 2);
    EXPECT_EQ(bar(f.state.charts().Chart1, 30), 3);
}

TEST(OverdueNumbers, EmptyRangeGivesOneEverywhere) {
    // The start date itself is outside, so equal start and end dates leave no drawing. With n = 0
    // the rule n + 1 gives 1 for each number.
    StatisticsFixture f(overdueHistory(), QDate(2021, 6, 9), QDate(2021, 6, 9));
    f.state.Button5Click();
    EXPECT_EQ(barValues(f.state.charts().Chart1), Bars(42, 1));
    EXPECT_EQ(f.state.charts().Chart1.axisMin, 1);
    EXPECT_EQ(f.state.charts().Chart1.axisMax, 1);
}

TEST(OverdueNumbers, BytesOutsideTheNumbersAreLeftOut) {
    StatisticsFixture f({drawing(QDate(2021, 6, 5), {0, 43, 255, 1, 2, 3}, 200)}, QDate(2021, 6, 1),
                        QDate(2021, 6, 30));
    f.state.Button5Click();
    // One drawing in range makes n + 1 = 2 for the numbers it lacks. 1, 2 and 3 stand at 1, and
    // the bytes 0, 43, 255 and 200 must not touch a bar.
    Bars expected(42, 2);
    expected[0] = expected[1] = expected[2] = 1;
    EXPECT_EQ(barValues(f.state.charts().Chart1), expected);
}

// Saturday drawings count from 7 December 1991, Wednesday drawings from 1 December 1995; other weekdays
// never.
std::vector<ko::TZiehung> luckyHistory() {
    // The lucky numbers tell why a drawing was left out: a 3 would come from the Sunday, a 4 from
    // the early Wednesday, a 6 from the Monday, and a 1 from before the first Saturday or after
    // the end.
    return {drawing(QDate(1991, 11, 30), {1, 2, 3, 4, 5, 6}, 0, 1),  // Saturday, before the Saturday start
            drawing(QDate(1991, 12, 7), {1, 2, 3, 4, 5, 6}, 0, 2),   // Saturday
            drawing(QDate(1991, 12, 8), {1, 2, 3, 4, 5, 6}, 0, 3),   // Sunday
            drawing(QDate(1995, 11, 29), {1, 2, 3, 4, 5, 6}, 0, 4),  // Wednesday, before the Wednesday start
            drawing(QDate(1995, 12, 6), {1, 2, 3, 4, 5, 6}, 0, 5),   // Wednesday
            drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6}, 0, 2),    // Saturday
            drawing(QDate(2021, 6, 7), {1, 2, 3, 4, 5, 6}, 0, 6),    // Monday
            drawing(QDate(2021, 6, 9), {1, 2, 3, 4, 5, 6}, 0, 200),  // Wednesday, a lucky byte out of range
            drawing(QDate(2021, 6, 12), {1, 2, 3, 4, 5, 6}, 0, 1)};  // after the end
}

TEST(LuckyFrequency, WeekdayRuleAndFixedStartDates) {
    struct Case {
        QDate start;
        bool saturday, wednesday;
        Bars bars;
    };
    // Over the full range with both days on, 2 counts twice (7 December 1991 and 5 June 2021) and
    // 5 once (6 December 1995). Sunday and Monday stay out even then, which differs from the day
    // filter of the number statistics.
    for (const Case& c : {Case{QDate(1990, 3, 17), true, true, {0, 2, 0, 0, 1, 0}},
                          Case{QDate(1990, 3, 17), false, true, {0, 0, 0, 0, 1, 0}},
                          Case{QDate(1990, 3, 17), true, false, {0, 2, 0, 0, 0, 0}},
                          Case{QDate(2021, 6, 5), true, true, {0, 1, 0, 0, 0, 0}},  // the start date counts
                          Case{QDate(2021, 6, 6), true, true, {0, 0, 0, 0, 0, 0}}}) {
        StatisticsFixture f(luckyHistory(), c.start, QDate(2021, 6, 9));
        f.state.setCheckBox(ko::box::kSaturdayDrawings, c.saturday);
        f.state.setCheckBox(ko::box::kWednesdayDrawings, c.wednesday);
        // This frequency must not store its start date, so a value that is no real start date has
        // to survive the click.
        ko::StatePreset::dates(f.state).aktDatum = 77;
        f.state.SpeedButton3Click();
        SCOPED_TRACE(c.start.toString().toStdString());
        EXPECT_EQ(barValues(f.state.charts().Chart1), c.bars);
        EXPECT_EQ(barPositions(f.state.charts().Chart1), (Bars{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(f.state.charts().Chart1.axisMin, *std::min_element(c.bars.begin(), c.bars.end()));
        EXPECT_EQ(f.state.charts().Chart1.axisMax, *std::max_element(c.bars.begin(), c.bars.end()));
        EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QStringLiteral("M3"));
        EXPECT_EQ(f.state.dates().aktDatum, 77);
        EXPECT_TRUE(f.state.pageRequest().isEmpty());
    }
}

TEST(LuckyFrequency, SuperseltenShowsTheChartPage) {
    StatisticsFixture f(luckyHistory(), QDate(1990, 3, 17), QDate(2021, 6, 9));
    // The counting is the same as with SpeedButton3; the difference is the request for the chart
    // page.
    f.state.SuperseltenClick();
    EXPECT_EQ(barValues(f.state.charts().Chart1), (Bars{0, 2, 0, 0, 1, 0}));
    EXPECT_EQ(f.state.pageRequest(), QStringLiteral("TabSheet5"));
}

// Tuesday 1 August 1995 (the fixed start, itself outside), then Wednesday, Saturday, Sunday, Wednesday.
std::vector<ko::TZiehung> luckyOverdueHistory() {
    // Lucky number 6 appears only on the fixed start date and must look as if it had not been
    // drawn. The byte 250 on the Sunday fits no bar, but its drawing still counts as one step
    // back.
    return {drawing(QDate(1995, 8, 1), {1, 2, 3, 4, 5, 6}, 0, 6),
            drawing(QDate(1995, 8, 2), {1, 2, 3, 4, 5, 6}, 0, 1),
            drawing(QDate(1995, 8, 5), {1, 2, 3, 4, 5, 6}, 0, 2),
            drawing(QDate(1995, 8, 6), {1, 2, 3, 4, 5, 6}, 0, 250),
            drawing(QDate(1995, 8, 9), {1, 2, 3, 4, 5, 6}, 0, 2)};
}

TEST(LuckyOverdue, CountsDrawingsBackAfterTheLaterStart) {
    struct Case {
        QDate start;
        bool saturday;
        Bars bars;
        double aktDatum;
    };
    // In the first case four drawings follow 1 August. 2 came in the newest and gives 1, 1 came
    // four back and gives 4, and numbers not found also stand at 4, the number of drawings rather
    // than one more. The third case drops Saturday and Sunday and leaves two drawings. The last
    // leaves none, so the bars are 0, where the overdue numbers would show 1.
    for (const Case& c :
         {Case{QDate(1990, 3, 17), true, {4, 1, 4, 4, 4, 4}, day(1995, 8, 1)},
          Case{QDate(1995, 8, 5), true, {2, 1, 2, 2, 2, 2}, day(1995, 8, 5)},  // the start date is outside
          Case{QDate(1990, 3, 17), false, {2, 1, 2, 2, 2, 2}, day(1995, 8, 1)},
          Case{QDate(1995, 8, 9), true, {0, 0, 0, 0, 0, 0}, day(1995, 8, 9)}}) {
        StatisticsFixture f(luckyOverdueHistory(), c.start, QDate(1995, 8, 31));
        f.state.setCheckBox(ko::box::kSaturdayDrawings, c.saturday);
        // The end date must not be stored by this statistic, so the value has to remain.
        ko::StatePreset::dates(f.state).dfb = 5;
        f.state.Button8Click();
        SCOPED_TRACE(c.start.toString().toStdString());
        EXPECT_EQ(barValues(f.state.charts().Chart1), c.bars);
        EXPECT_EQ(f.state.charts().Chart1.axisMin, *std::min_element(c.bars.begin(), c.bars.end()));
        EXPECT_EQ(f.state.charts().Chart1.axisMax, *std::max_element(c.bars.begin(), c.bars.end()));
        EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QStringLiteral("M38"));
        // The stored date is the later of the chosen start and 1 August 1995, not simply the one
        // chosen.
        EXPECT_EQ(f.state.dates().aktDatum, c.aktDatum);
        EXPECT_EQ(f.state.dates().dfb, 5);
        EXPECT_TRUE(f.state.pageRequest().isEmpty());
    }
}

TEST(LuckyOverdue, SpeedButton34ShowsTheChartPage) {
    StatisticsFixture f(luckyOverdueHistory(), QDate(1990, 3, 17), QDate(1995, 8, 31));
    // The bars are those of Button8 over the same range; this button also requests the chart page.
    f.state.SpeedButton34Click();
    EXPECT_EQ(barValues(f.state.charts().Chart1), (Bars{4, 1, 4, 4, 4, 4}));
    EXPECT_EQ(f.state.pageRequest(), QStringLiteral("TabSheet5"));
}

}  // namespace
