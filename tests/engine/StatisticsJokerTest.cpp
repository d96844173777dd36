// The Joker digits: both counting modes, one position or all six, the range and the start picker.
#include <gtest/gtest.h>

#include "support/StatePreset.h"
#include "support/StatisticsTestSupport.h"

namespace {

using namespace kotest;
using Bars = std::vector<double>;

// The values go to setRadioGroup3. The first mode counts how many times a digit came up, the
// second how many drawings back it was last seen.
constexpr int kHowOften = 0, kOutstanding = 1;

// Wednesday 2 (the start date), Saturday 5, Monday 7 (no Joker number), Wednesday 9 (the end date), Saturday
// 12 June.
std::vector<ko::TZiehung> jokerHistory() {
    // At position 1 the digits are 1, 0 and 1 on 2, 5 and 9 June. The six zeros of 7 June mean no
    // Joker number, so that drawing adds neither to the digit 0 nor to the number of drawings.
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}, 0, 1, 1, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6}, 0, 1, 1, {0, 4, 1, 9, 3, 7}),
            drawing(QDate(2021, 6, 7), {1, 2, 3, 4, 5, 6}, 0, 1, 1, {0, 0, 0, 0, 0, 0}),
            drawing(QDate(2021, 6, 9), {1, 2, 3, 4, 5, 6}, 0, 1, 1, {1, 12, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 12), {1, 2, 3, 4, 5, 6}, 0, 1, 1, {9, 9, 9, 9, 9, 9})};
}

TEST(JokerDigits, ModesAndPositions) {
    struct Case {
        // Positions 1 to 6 look at one digit, and 7 takes all six together.
        int mode, position;
        Bars bars;
        const char* average;
    };
    // In the outstanding mode at position 1, digit 1 came last on 9 June and gives 1, digit 0 on 5
    // June gives 2, and digits not seen stand at 3, the number of drawings. At position 2 the
    // bytes 2, 4 and 12 average to 18 / 3 = 6. For all positions the average is taken over the
    // digit sums: 76 / 3 gives 25.
    const Case cases[] = {
        {kOutstanding, 1, {2, 1, 3, 3, 3, 3, 3, 3, 3, 3}, "1"},  // 2 / 3
        {kHowOften, 1, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "1"},
        {kHowOften,
         2,
         {0, 0, 1, 0, 1, 0, 0, 0, 0, 0},
         "6"},  // the digit byte 12 has no bar but adds to the average
        {kHowOften, 7, {1, 3, 1, 3, 3, 2, 2, 1, 0, 1}, "25"},  // sums 21, 24, 31
        {kOutstanding, 7, {2, 1, 3, 1, 1, 1, 1, 2, 3, 2}, "25"},
    };
    for (const Case& c : cases) {
        StatisticsFixture f(jokerHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9));
        // The day filter does not apply to the Joker digits.
        f.state.setCheckBox(ko::box::kSaturdayDrawings, false);
        f.state.setCheckBox(ko::box::kWednesdayDrawings, false);
        f.state.setRadioGroup3(c.mode);
        // The result goes to Chart2. The marker shows that Chart1 is left alone.
        ko::StatePreset::charts(f.state).Chart1.bottomTitle = QStringLiteral("Chart1");
        f.state.Verteilung(c.position);
        SCOPED_TRACE(QStringLiteral("mode %1 position %2").arg(c.mode).arg(c.position).toStdString());
        const ko::ChartData& chart = f.state.charts().Chart2;
        EXPECT_EQ(barValues(chart), c.bars);
        EXPECT_EQ(barPositions(chart), (Bars{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // The digits are all green, the primes 2, 3, 5 and 7 included, unlike the bars of the
        // number charts.
        for (const ko::ChartPoint& p : chart.points) EXPECT_EQ(p.colour, ko::PointColour::Green);
        EXPECT_TRUE(chart.axisFixed);
        EXPECT_EQ(chart.axisMin, *std::min_element(c.bars.begin(), c.bars.end()));
        EXPECT_EQ(chart.axisMax, *std::max_element(c.bars.begin(), c.bars.end()));
        // The three drawings are those of 2, 5 and 9 June, so both range ends count.
        EXPECT_EQ(chart.bottomTitle, QStringLiteral("M0  M1: 3    M14: ") + QLatin1String(c.average));
        EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QStringLiteral("Chart1"));
        EXPECT_EQ(f.state.dates().aktDatum, day(2021, 6, 2));
        EXPECT_EQ(f.state.dates().DateTimePicker2, day(2021, 6, 2));
        EXPECT_TRUE(f.state.pageRequest().isEmpty());
    }
}

TEST(JokerDigits, StartAfterEndMovesTheStartPickerAYearBack) {
    // The start of 1 July lies after the end of 9 June 2021, so the end minus one year, 9 June
    // 2020, becomes both the picker's date and the working date. The range then holds the three
    // Joker numbers up to 9 June.
    StatisticsFixture f(jokerHistory(), QDate(2021, 7, 1), QDate(2021, 6, 9));
    f.state.Verteilung(1);
    EXPECT_EQ(f.state.dates().DateTimePicker2, day(2020, 6, 9));
    EXPECT_EQ(f.state.dates().aktDatum, day(2020, 6, 9));
    EXPECT_TRUE(f.state.charts().Chart2.bottomTitle.contains(QStringLiteral("M1: 3 ")));
}

TEST(JokerDigits, RefusedStartKeepsTheWorkingDateAndEndsToday) {
    // The start lies after the end again, but a year before the end would be 1 June 1989, which is
    // not taken. The picker therefore keeps its date.
    StatisticsFixture f(jokerHistory(), QDate(1990, 7, 1), QDate(1990, 6, 1));
    f.state.setToday(QDate(2021, 6, 9));
    // This date has to be set beforehand because it serves as the start of the range once the
    // picker's date is refused.
    ko::StatePreset::dates(f.state).aktDatum = day(2021, 6, 5);
    f.state.Verteilung(1);
    EXPECT_EQ(f.state.dates().DateTimePicker2, day(1990, 7, 1));
    EXPECT_EQ(f.state.dates().aktDatum, day(2021, 6, 5));
    // The drawings of 5 and 9 June, from the previous working date to today.
    EXPECT_EQ(barValues(f.state.charts().Chart2), (Bars{2, 1, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(f.state.charts().Chart2.bottomTitle.contains(QStringLiteral("M1: 2 ")));
}

TEST(JokerDigits, EmptyRange) {
    StatisticsFixture f(jokerHistory(), QDate(2022, 1, 1), QDate(2022, 12, 31));
    f.state.Verteilung(7);
    // The ten digits keep their bars at 0, and the average turns into a dash because there is no
    // drawing to divide by.
    EXPECT_EQ(barValues(f.state.charts().Chart2), Bars(10, 0));
    EXPECT_EQ(f.state.charts().Chart2.axisMin, 0);
    EXPECT_EQ(f.state.charts().Chart2.axisMax, 0);
    EXPECT_EQ(f.state.charts().Chart2.bottomTitle, QStringLiteral("M0  M1: 0    M14: -"));
}

TEST(JokerDigits, PositionOutsideOneToSevenIsRefused) {
    StatisticsFixture f(jokerHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9));
    // 0 and 8 are the nearest values on either side of the accepted positions.
    EXPECT_THROW(f.state.Verteilung(0), std::out_of_range);
    EXPECT_THROW(f.state.Verteilung(8), std::out_of_range);
}

}  // namespace
