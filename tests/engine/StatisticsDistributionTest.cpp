// The distribution of the numbers and of the sums: range ends, day filter, colours, axis, titles.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "statistics/StatisticsSupport.h"
#include "support/StatePreset.h"
#include "support/StatisticsTestSupport.h"

namespace {

using namespace kotest;
using ko::PointColour;

// Wednesday 2 (the start date), Saturday 5, Sunday 6, Monday 7, Wednesday 9 (the end date) and Saturday 12
// June.
std::vector<ko::TZiehung> weekHistory() {
    // The numbers show which drawing was counted: 19 occurs only on Saturday 5, 5 only on the
    // Sunday, 20 only on the Monday, 30 only on Wednesday 9 and 42 only after the end. 4 appears
    // solely as an extra number. A changed number here shifts the expected bars, sums and averages
    // of the tests below.
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 12),
            drawing(QDate(2021, 6, 6), {5, 6, 7, 8, 9, 10}),
            drawing(QDate(2021, 6, 7), {20, 21, 22, 23, 24, 25}),
            drawing(QDate(2021, 6, 9), {30, 31, 32, 33, 34, 36}),
            drawing(QDate(2021, 6, 12), {40, 41, 42, 1, 2, 3})};
}

struct WeekFixture : StatisticsFixture {
    // The first drawing lies on the start date and the last one after the end date, so both range
    // ends are exercised. The number distribution counts the start date and finds 5 drawings,
    // while the sum distribution leaves it out and finds 4.
    WeekFixture() : StatisticsFixture(weekHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9)) {}
};

TEST(NumberDistribution, CountsDrawnAndExtraNumbersFromStartToEndDate) {
    WeekFixture f;
    f.state.SpeedButton2Click();
    const ko::ChartData& chart = f.state.charts().Chart1;
    // Each number has a point, even with a count of 0, so the chart size does not depend on the
    // drawings.
    ASSERT_EQ(chart.points.size(), 42u);
    EXPECT_EQ(bar(chart, 1), 1);   // the drawing on the start date counts
    EXPECT_EQ(bar(chart, 36), 1);  // the drawing on the end date counts
    EXPECT_EQ(bar(chart, 42), 0);  // the drawing after the end does not
    EXPECT_EQ(bar(chart, 4), 1);   // an extra number counts
    EXPECT_EQ(bar(chart, 12), 2);  // drawn once, extra number once
    // Drawn on 2 and 5 June. The drawing of 12 June holds a 3 as well, so a count past the end
    // date would give 3 here.
    EXPECT_EQ(bar(chart, 3), 2);
    EXPECT_TRUE(chart.axisFixed);
    EXPECT_EQ(chart.axisMin, 0);
    // The axis spans the lowest to the highest bar: 42 stands at 0, while 3, 10, 11 and 12 reach
    // 2.
    EXPECT_EQ(chart.axisMax, 2);
    // Sums 39, 133, 45, 135, 196: 548 / 5 = 109.6.
    EXPECT_EQ(chart.bottomTitle, QStringLiteral("M0     M1: 5    M2: 110"));
}

TEST(NumberDistribution, ColoursPrimesRedAndTheOthersGreen) {
    WeekFixture f;
    f.state.SpeedButton2Click();
    for (const ko::ChartPoint& p : f.state.charts().Chart1.points) {
        int x = static_cast<int>(p.x);
        // This compares against the program's own prime test, so a mistake in that test would pass
        // unnoticed. The four fixed numbers after the loop pin the rule itself; a point's index is
        // its number minus one.
        EXPECT_EQ(p.colour, ko::statistics::isPrime(x) ? PointColour::Red : PointColour::Green) << x;
    }
    EXPECT_EQ(f.state.charts().Chart1.points[1].colour, PointColour::Red);     // 2
    EXPECT_EQ(f.state.charts().Chart1.points[0].colour, PointColour::Green);   // 1
    EXPECT_EQ(f.state.charts().Chart1.points[40].colour, PointColour::Red);    // 41
    EXPECT_EQ(f.state.charts().Chart1.points[41].colour, PointColour::Green);  // 42
}

TEST(NumberDistribution, LeavesDatesAndKeepsCheckDrawingAndMarks) {
    WeekFixture f;
    // These values match no drawing of the history, so a statistic that stored its last visited
    // drawing here would be noticed.
    ko::StatePreset::shown(f.state).Zahl = {0, 9, 8, 7, 6, 5, 4, 3, 2};
    ko::CheckDrawing before = f.state.shown().Zahl;
    f.state.startupChartMarks();
    // A page request is put in place first, so the final check shows that the click clears an
    // earlier request and does not merely refrain from making one.
    f.state.requestPage(QStringLiteral("TabSheet5"));
    f.state.SpeedButton2Click();
    // The click stores the range it used: the start date in aktDatum and the end date in dfb.
    EXPECT_EQ(f.state.dates().aktDatum, day(2021, 6, 2));
    EXPECT_EQ(f.state.dates().dfb, day(2021, 6, 9));
    EXPECT_EQ(f.state.shown().Zahl, before);
    EXPECT_FALSE(f.state.charts().Chart1.marksVisible);
    EXPECT_TRUE(f.state.pageRequest().isEmpty());
}

// The day filter: Saturday and Sunday drawings with "Samstag Ziehungen", Wednesdays with "Mittwoch
// Ziehungen", every drawing (the Monday too) with both.
TEST(NumberDistribution, DayFilter) {
    struct Case {
        bool saturday, wednesday;
        int drawings;
        double saturdayBar, sundayBar, mondayBar, wednesdayBar;  // numbers 19, 5, 20, 30
    };
    // With both days on, the five drawings from 2 to 9 June count. Saturday alone leaves 5 and 6
    // June, Wednesday alone leaves 2 and 9 June, and the Monday drawing needs both.
    for (const Case& c : {Case{true, true, 5, 1, 1, 1, 1}, Case{true, false, 2, 1, 1, 0, 0},
                          Case{false, true, 2, 0, 0, 0, 1}, Case{false, false, 0, 0, 0, 0, 0}}) {
        WeekFixture f;
        f.state.setCheckBox(ko::box::kSaturdayDrawings, c.saturday);
        f.state.setCheckBox(ko::box::kWednesdayDrawings, c.wednesday);
        f.state.SpeedButton2Click();
        SCOPED_TRACE(QStringLiteral("Sa %1 Mi %2").arg(c.saturday).arg(c.wednesday).toStdString());
        // The space after the count ends the number, so an expected 5 cannot match a title with
        // 50.
        EXPECT_TRUE(f.state.charts().Chart1.bottomTitle.contains(QStringLiteral("M1: %1 ").arg(c.drawings)));
        EXPECT_EQ(bar(f.state.charts().Chart1, 19), c.saturdayBar);
        EXPECT_EQ(bar(f.state.charts().Chart1, 5), c.sundayBar);
        EXPECT_EQ(bar(f.state.charts().Chart1, 20), c.mondayBar);
        EXPECT_EQ(bar(f.state.charts().Chart1, 30), c.wednesdayBar);
    }
}

TEST(NumberDistribution, EmptyRangeShowsDashForTheAverage) {
    // The range starts after the last drawing. With no drawings there is nothing to divide by, so
    // the title takes a dash, while the 42 bars stay in place at 0 and the axis collapses to 0 to
    // 0.
    StatisticsFixture f(weekHistory(), QDate(2022, 1, 1), QDate(2022, 12, 31));
    f.state.SpeedButton2Click();
    EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QStringLiteral("M0     M1: 0    M2: -"));
    EXPECT_EQ(barValues(f.state.charts().Chart1), std::vector<double>(42, 0));
    EXPECT_TRUE(f.state.charts().Chart1.axisFixed);
    EXPECT_EQ(f.state.charts().Chart1.axisMin, 0);
    EXPECT_EQ(f.state.charts().Chart1.axisMax, 0);
}

TEST(NumberDistribution, AverageRoundsHalvesToEven) {
    struct Case {
        std::array<uint8_t, 6> second;
        const char* average;
    };
    // The first drawing sums to 21; the second to 22 or 24: averages 21.5 and 22.5 both round to 22.
    for (const Case& c :
         {Case{{1, 2, 3, 4, 5, 7}, "22"}, Case{{1, 2, 3, 4, 5, 9}, "22"}, Case{{1, 2, 3, 4, 5, 10}, "23"}}) {
        StatisticsFixture f(
            {drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}), drawing(QDate(2021, 6, 5), c.second)},
            QDate(2021, 6, 1), QDate(2021, 6, 30));
        f.state.SpeedButton2Click();
        EXPECT_TRUE(
            f.state.charts().Chart1.bottomTitle.endsWith(QStringLiteral("M2: ") + QLatin1String(c.average)))
            << f.state.charts().Chart1.bottomTitle.toStdString();
    }
}

TEST(NumberDistribution, TitleFromTheGermanMessageList) {
    WeekFixture f;
    f.state.setMessageLines({QStringLiteral("Verteilung der gezogenen Zahlen"), QStringLiteral("Ziehungen"),
                             QStringLiteral("Durchschnittliche Quersumme")});
    f.state.SpeedButton2Click();
    EXPECT_EQ(f.state.charts().Chart1.bottomTitle,
              QStringLiteral(
                  "Verteilung der gezogenen Zahlen     Ziehungen: 5    Durchschnittliche Quersumme: 110"));
}

// Records are not validated: bytes outside 1 to 42 reach no counter and are never indexed with.
TEST(NumberDistribution, BytesOutsideTheNumbersAreLeftOut) {
    StatisticsFixture f({drawing(QDate(2021, 6, 2), {0, 43, 255, 1, 2, 3}, 200, 99)}, QDate(2021, 6, 1),
                        QDate(2021, 6, 30));
    f.state.SpeedButton2Click();
    std::vector<double> expected(42, 0);
    // Only 1, 2 and 3 get a bar. The average still adds all six drawn bytes, 0 + 43 + 255 + 1 + 2
    // + 3 = 304, and leaves out the extra byte 200.
    expected[0] = expected[1] = expected[2] = 1;
    EXPECT_EQ(barValues(f.state.charts().Chart1), expected);
    EXPECT_TRUE(f.state.charts().Chart1.bottomTitle.endsWith(QStringLiteral("M2: 304")));
}

TEST(NumberDistribution, MissingHistoryFileIsAFileErrorAndChangesNothing) {
    Fixture f({}, false);
    // The title and the date are given values the click would replace. If the history were read
    // only after the first result was stored, the exception would leave a half-changed state and
    // these checks would fail.
    ko::StatePreset::charts(f.state).Chart1.bottomTitle = QStringLiteral("before");
    ko::StatePreset::dates(f.state).aktDatum = 5;
    EXPECT_THROW(f.state.SpeedButton2Click(), ko::FileError);
    EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QStringLiteral("before"));
    EXPECT_EQ(f.state.dates().aktDatum, 5);
}

// Unlike the number distribution, this one starts after the start date, and its points run over
// the sums that occurred instead of a fixed span.
TEST(SumDistribution, CountsAfterTheStartDateFromSmallestToLargestSum) {
    WeekFixture f;
    f.state.SpeedButton9Click();
    const ko::ChartData& chart = f.state.charts().Chart1;
    // Sums 133, 45, 135, 196; the drawing on the start date (39) is left out.
    ASSERT_EQ(chart.points.size(), 196u - 45u + 1u);
    EXPECT_EQ(chart.points.front().x, 45);
    EXPECT_EQ(chart.points.back().x, 196);
    // The helper gives -1 where the chart has no point. That differs from the 0 at sum 100, which
    // lies between the smallest and largest sum but was not drawn.
    EXPECT_EQ(bar(chart, 39), -1);
    EXPECT_EQ(bar(chart, 45), 1);
    EXPECT_EQ(bar(chart, 100), 0);
    EXPECT_EQ(bar(chart, 133), 1);
    for (const ko::ChartPoint& p : chart.points) EXPECT_EQ(p.colour, PointColour::Default);
    // The axis limits are filled in even though the axis is not fixed, so both have to be checked.
    EXPECT_FALSE(chart.axisFixed);
    EXPECT_EQ(chart.axisMin, 0);
    EXPECT_EQ(chart.axisMax, 1);
    EXPECT_EQ(chart.bottomTitle, QStringLiteral("M13     M1: 4    M14: 127"));  // 509 / 4 = 127.25
    EXPECT_EQ(f.state.dates().aktDatum, day(2021, 6, 2));
    EXPECT_EQ(f.state.dates().dfb, day(2021, 6, 9));
}

TEST(SumDistribution, EmptyRangeHasNoPoints) {
    WeekFixture f;
    f.state.setCheckBox(ko::box::kSaturdayDrawings, false);
    f.state.setCheckBox(ko::box::kWednesdayDrawings, false);
    f.state.SpeedButton9Click();
    // Without a drawing there is no smallest or largest sum to span, so the chart has no points at
    // all, where the number distribution would keep 42 bars at 0.
    EXPECT_TRUE(f.state.charts().Chart1.points.empty());
    EXPECT_FALSE(f.state.charts().Chart1.axisFixed);
    EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QStringLiteral("M13     M1: 0    M14: -"));
}

TEST(SumDistribution, SumBeyondAnyRealDrawingStillCounts) {
    // Six bytes of 255 give 1530, while six different numbers up to 42 reach at most 237. Counters
    // sized for real drawings would be overrun by this record. Smallest and largest sum are equal,
    // which leaves one point.
    StatisticsFixture f({drawing(QDate(2021, 6, 2), {255, 255, 255, 255, 255, 255})}, QDate(2021, 6, 1),
                        QDate(2021, 6, 30));
    f.state.SpeedButton9Click();
    ASSERT_EQ(f.state.charts().Chart1.points.size(), 1u);
    EXPECT_EQ(f.state.charts().Chart1.points[0].x, 1530);
    EXPECT_EQ(f.state.charts().Chart1.points[0].y, 1);
}

}  // namespace
