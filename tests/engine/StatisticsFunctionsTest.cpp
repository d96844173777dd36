// The statistics as plain functions, as the tip calculation runs them: over a snapshot of its own, with its
// own range and day filter, they give what the buttons show for the same inputs.
#include <gtest/gtest.h>

#include "statistics/Statistics.h"
#include "support/StatisticsTestSupport.h"

namespace {

using namespace kotest;
namespace st = ko::statistics;

std::vector<ko::TZiehung> mixedWeeks() {
    // The range used below holds two Wednesdays, 2 and 9 June. Both contain four numbers in a row
    // (2 to 5 and 30 to 33), so pairs, triples and quadruples all have something to count.
    return {drawing(QDate(2021, 5, 29), {1, 2, 3, 10, 11, 12}, 4, 2),
            drawing(QDate(2021, 6, 2), {2, 3, 4, 5, 17, 41}, 13, 5, 1, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 12, 3, 1, {9, 9, 0, 1, 2, 3}),
            drawing(QDate(2021, 6, 9), {30, 31, 32, 33, 34, 36}, 1, 6, 1, {5, 5, 5, 5, 5, 5}),
            drawing(QDate(2021, 6, 12), {40, 41, 42, 1, 2, 3}, 7, 1)};
}

// Exactly one of the two function pointers is set in each entry. The loop in the test branches on
// chart and calls visiting without a further check, so an entry with neither would call a null
// pointer.
struct Case {
    const char* name;
    void (ko::MainState::*button)();
    ko::ChartData (*chart)(const st::StatisticInput&);
    st::VisitingResult (*visiting)(const st::StatisticInput&);
};

// The statistics with a visiting function also return the last drawing they went through; the
// others return only a chart. A new statistic needs its button and its function here to be
// compared.
const Case kCases[] = {
    {"numbers", &ko::MainState::SpeedButton2Click, st::numberDistribution, nullptr},
    {"sums", &ko::MainState::SpeedButton9Click, st::sumDistribution, nullptr},
    {"overdue", &ko::MainState::Button5Click, st::overdueNumbers, nullptr},
    {"lucky", &ko::MainState::SpeedButton3Click, st::luckyFrequency, nullptr},
    {"lucky overdue", &ko::MainState::Button8Click, st::luckyOverdue, nullptr},
    {"pairs", &ko::MainState::Button2Click, nullptr, st::pairs},
    {"triples", &ko::MainState::Button3Click, nullptr, st::triples},
    {"quadruples", &ko::MainState::Button4Click, nullptr, st::quadruples},
    {"primes", &ko::MainState::Button9Click, nullptr, st::primesPerDrawing},
    {"odd", &ko::MainState::Button10Click, nullptr, st::oddPerDrawing},
    {"even", &ko::MainState::Button11Click, nullptr, st::evenPerDrawing},
};

// Positions and heights are compared as whole lists, so an extra or lacking bar is noticed too.
// Colours are not part of the comparison.
void expectSameChart(const ko::ChartData& a, const ko::ChartData& b, const char* name) {
    EXPECT_EQ(barPositions(a), barPositions(b)) << name;
    EXPECT_EQ(barValues(a), barValues(b)) << name;
    EXPECT_EQ(a.axisFixed, b.axisFixed) << name;
    EXPECT_EQ(a.axisMin, b.axisMin) << name;
    EXPECT_EQ(a.axisMax, b.axisMax) << name;
    EXPECT_EQ(a.bottomTitle, b.bottomTitle) << name;
}

TEST(StatisticFunctions, GiveWhatTheButtonsShowForTheSameInputs) {
    auto snapshot = ko::HistorySnapshot::fromRecords(mixedWeeks(), {});
    ko::MessageList messages;
    // The bottom titles are compared as well, so this list needs the same lines as the state
    // behind the buttons.
    messages.setLines(statisticsMessageLines());
    // Only Wednesdays, from the first drawing's date to the fourth's.
    const st::StatisticInput input{*snapshot, day(2021, 5, 29), day(2021, 6, 9), {false, true}, messages};
    for (const Case& c : kCases) {
        // Each button gets a new state, so a chart left by the previous statistic cannot satisfy
        // the comparison.
        StatisticsFixture f(mixedWeeks(), QDate(2021, 5, 29), QDate(2021, 6, 9));
        // This matches the {false, true} of the input: Saturday off, with the Wednesday box left
        // as the fixture sets it.
        f.state.setCheckBox(ko::box::kSaturdayDrawings, false);
        (f.state.*c.button)();
        if (c.chart) {
            expectSameChart(c.chart(input), f.state.charts().Chart1, c.name);
            continue;
        }
        st::VisitingResult result = c.visiting(input);
        expectSameChart(result.chart, f.state.charts().Chart1, c.name);
        // The value is dereferenced next, so the test has to stop here if no drawing was visited.
        ASSERT_TRUE(result.lastDrawing) << c.name;
        EXPECT_EQ(*result.lastDrawing, f.state.shown().Zahl)
            << c.name;  // 9 June, the last Wednesday in range
        // A fixed number guards against both sides being wrong in the same way. Index 1 is the
        // first drawn number, as index 0 is not used.
        EXPECT_EQ((*result.lastDrawing)[1], 30) << c.name;
    }
}

}  // namespace
