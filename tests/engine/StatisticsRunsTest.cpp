// Runs of consecutive numbers (pairs, triples, quadruples) and the primes, odd and even numbers per drawing.
#include <gtest/gtest.h>

#include <random>

#include "model/RowCheck.h"
#include "support/StatePreset.h"
#include "support/StatisticsTestSupport.h"

namespace {

using namespace kotest;
using Bars = std::vector<double>;

// Wednesday 2 (the start date), Saturday 5, Wednesday 9 (the end date) and Saturday 12 June.
std::vector<ko::TZiehung> runHistory() {
    // The start date is left out by these statistics, so only 5 and 9 June count. The extra
    // numbers 21 and 42 would each complete a pair, 20-21 and 41-42, and so show whether a run is
    // wrongly made with an extra number.
    return {drawing(QDate(2021, 6, 2), {4, 5, 6, 20, 21, 30}),
            drawing(QDate(2021, 6, 5), {4, 5, 6, 10, 20, 33}, 21),  // 20-21 only with the extra number
            drawing(QDate(2021, 6, 9), {1, 2, 3, 4, 40, 41}, 42, 5),
            drawing(QDate(2021, 6, 12), {7, 8, 9, 10, 11, 12})};
}

// The pairs give the first number of a run and its count. Runs are numbered from 1, so the bar for
// x sits at index x - 1.
Bars barsWith(size_t size, std::initializer_list<std::pair<int, double>> set) {
    Bars bars(size, 0);
    for (auto [x, y] : set) bars[x - 1] = y;
    return bars;
}

TEST(ConsecutiveRuns, PairsTriplesAndQuadruples) {
    struct Case {
        void (ko::MainState::*statistic)();
        Bars bars;
        bool axisFixed;
        double axisMax;
        const char* title;
        // Pairs leave the stored end date alone, while triples and quadruples write it.
        bool storesEnd;
    };
    // 5 June has the pairs 4-5 and 5-6, and 9 June has 1-2, 2-3, 3-4 and 40-41, six in all. The
    // triples start at 4, 1 and 2, and the one quadruple at 1. Overlapping runs count separately.
    // The quadruple chart has 42 bars and a free axis, unlike the other two.
    const Case cases[] = {
        {&ko::MainState::Button2Click, barsWith(41, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {40, 1}}), true,
         1, "M1: 2     M9 M10 : 6", false},
        {&ko::MainState::Button3Click, barsWith(40, {{1, 1}, {2, 1}, {4, 1}}), true, 1,
         "M1: 2     M11 M10 : 3", true},
        {&ko::MainState::Button4Click, barsWith(42, {{1, 1}}), false, 1, "M1: 2     M15 M10 : 1", true},
    };
    for (const Case& c : cases) {
        StatisticsFixture f(runHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9));
        // A value that is no end date, so that storing and not storing can be told apart.
        ko::StatePreset::dates(f.state).dfb = 5;
        (f.state.*c.statistic)();
        SCOPED_TRACE(c.title);
        const ko::ChartData& chart = f.state.charts().Chart1;
        EXPECT_EQ(barValues(chart), c.bars);
        EXPECT_EQ(chart.points.front().x, 1);
        for (const ko::ChartPoint& p : chart.points) EXPECT_EQ(p.colour, ko::PointColour::Default);
        EXPECT_EQ(chart.axisFixed, c.axisFixed);
        EXPECT_EQ(chart.axisMin, 0);
        EXPECT_EQ(chart.axisMax, c.axisMax);
        EXPECT_EQ(chart.bottomTitle, QLatin1String(c.title));
        EXPECT_EQ(f.state.dates().aktDatum, day(2021, 6, 2));
        EXPECT_EQ(f.state.dates().dfb, c.storesEnd ? day(2021, 6, 9) : 5);
        EXPECT_EQ(f.state.pageRequest(), QStringLiteral("TabSheet5"));
    }
}

TEST(ConsecutiveRuns, LeavesTheLastDrawingAndTheLastRowCheck) {
    StatisticsFixture f(runHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9));
    f.state.Button2Click();
    // Index 0 is not used, 1 to 6 hold the drawn numbers, 7 the extra number and 8 the lucky
    // number.
    EXPECT_EQ(f.state.shown().Zahl, (ko::CheckDrawing{0, 1, 2, 3, 4, 40, 41, 42, 5}));
    // The last check was the pair 41-42: 41 drawn, 42 the extra number, the free positions "0".
    EXPECT_EQ(f.state.tips().rowCheck.Gewinn, 1);
    // A hit on a drawn number is marked 1 and a hit on the extra number 2. Only the first adds to
    // Gewinn, which is why the pair 41-42 is not counted as a run.
    EXPECT_EQ(f.state.tips().rowCheck.Treffer, (std::array<uint8_t, 9>{0, 1, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(f.state.tips().rowCheck.Zusatz);
    EXPECT_FALSE(f.state.tips().rowCheck.Super);
}

TEST(ConsecutiveRuns, EmptyRangeGivesZeroBarsAndKeepsTheCheckDrawing) {
    // 9 June is the start date and thus outside, and the next drawing comes on 12 June, so no
    // drawing is visited.
    StatisticsFixture f(runHistory(), QDate(2021, 6, 9), QDate(2021, 6, 11));
    // Both presets have to survive: the last drawing and the last row check are written only when
    // a drawing is visited.
    ko::StatePreset::shown(f.state).Zahl = {0, 9, 8, 7, 6, 5, 4, 3, 2};
    ko::StatePreset::tips(f.state).rowCheck.Gewinn = 4;
    for (auto statistic : {&ko::MainState::Button2Click, &ko::MainState::Button3Click}) {
        (f.state.*statistic)();
        EXPECT_EQ(barValues(f.state.charts().Chart1), Bars(f.state.charts().Chart1.points.size(), 0));
        EXPECT_TRUE(f.state.charts().Chart1.axisFixed);
        EXPECT_EQ(f.state.charts().Chart1.axisMin, 0);
        EXPECT_EQ(f.state.charts().Chart1.axisMax, 0);
        EXPECT_TRUE(f.state.charts().Chart1.bottomTitle.startsWith(QStringLiteral("M1: 0 ")));
        EXPECT_TRUE(f.state.charts().Chart1.bottomTitle.endsWith(QStringLiteral(" : 0")));
    }
    EXPECT_EQ(f.state.shown().Zahl, (ko::CheckDrawing{0, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(f.state.tips().rowCheck.Gewinn, 4);
}

// The counts must be what the row check of each run against each drawing gives, also for records a real
// drawing never has: a number twice, a 0 (which hits every free position "0", so a record with one 0 has
// every triple), numbers above 42 and above 63.
TEST(ConsecutiveRuns, CountsEqualTheRowCheckForAnyRecord) {
    // The fixed seed gives the same records on each run, so a failure can be repeated.
    std::mt19937 random(20240607);
    auto byte = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<ko::TZiehung> records;
    QDate date(2020, 1, 1);
    for (int i = 0; i < 400; ++i, date = date.addDays(1)) {
        std::array<uint8_t, 6> numbers;
        for (uint8_t& n : numbers) n = static_cast<uint8_t>(byte(1, 12));  // often runs, often repeats
        // Every fifth record gets one byte outside the numbers, either 0 or 43 to 255. It replaces
        // a drawn number, not the extra one.
        if (i % 5 == 0) numbers[byte(0, 5)] = static_cast<uint8_t>(byte(0, 1) ? 0 : byte(43, 255));
        records.push_back(drawing(date, numbers, static_cast<uint8_t>(byte(0, 13))));
    }
    // The loop has already moved the date on, so this record gets a day of its own and is the
    // newest.
    records.push_back(drawing(date, {40, 41, 42, 43, 1, 2}));  // a byte 43 completes the run starting at 40
    for (int groupSize : {2, 3, 4}) {
        // The range starts a day before the first record because the start date is left out. It
        // ends on the date of the last record, which still counts.
        StatisticsFixture f(records, QDate(2019, 12, 31), date);
        // The array is indexed by group size, so places 0 and 1 are null and must not be called.
        void (ko::MainState::*statistics[])() = {nullptr, nullptr, &ko::MainState::Button2Click,
                                                 &ko::MainState::Button3Click, &ko::MainState::Button4Click};
        (f.state.*statistics[groupSize])();
        Bars expected(groupSize == 4 ? 42 : 43 - groupSize, 0);
        // Pairs end with 41-42 and triples with 40-42. Quadruples are tried up to 40 as well,
        // where the run needs 43, so their bars 41 and 42 stay at 0.
        int lastStart = groupSize == 2 ? 41 : 40;
        for (const ko::TZiehung& z : records) {
            ko::CheckDrawing zahl{};
            for (int i = 1; i <= 8; ++i) zahl[i] = z.numberByte(i);
            for (int start = 1; start <= lastStart; ++start) {
                std::array<QString, 6> row;
                // The run fills the first positions of the row and the remaining ones are "0", the
                // same text that is passed as the mark of a free position.
                for (int k = 0; k < 6; ++k) row[k] = QString::number(k < groupSize ? start + k : 0);
                // The hits must equal the group size exactly. A record that gives more hits does
                // not count.
                if (ko::Zettelcheck(row, QStringLiteral("0"), zahl).Gewinn == groupSize)
                    ++expected[start - 1];
            }
        }
        EXPECT_EQ(barValues(f.state.charts().Chart1), expected) << "group size " << groupSize;
    }
}

TEST(PerDrawing, OneDrawingOfSmallPrimes) {
    struct Case {
        void (ko::MainState::*statistic)();
        int count;
        const char* title;
    };
    // All six numbers are prime, five are odd and only 2 is even. The shares are 6 / 6, 5 / 6 = 83
    // and 1 / 6 = 17 percent.
    for (const Case& c : {Case{&ko::MainState::Button9Click, 6, "M44 1 M1. 100% M45."},
                          Case{&ko::MainState::Button10Click, 5, "M46 1 M1.  83% M47."},
                          Case{&ko::MainState::Button11Click, 1, "M48 1 M1.  17% M49."}}) {
        StatisticsFixture f({drawing(QDate(2021, 6, 5), {2, 3, 5, 7, 11, 13}, 0, 4)}, QDate(2021, 6, 1),
                            QDate(2021, 6, 30));
        (f.state.*c.statistic)();
        SCOPED_TRACE(c.title);
        Bars expected(7, 0);
        // The bars run from 0 to 6 hits, so here the index is the count itself, without the shift
        // by one used for numbers and runs.
        expected[c.count] = 1;
        EXPECT_EQ(barValues(f.state.charts().Chart1), expected);
        EXPECT_EQ(barPositions(f.state.charts().Chart1), (Bars{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QLatin1String(c.title));
        EXPECT_EQ(f.state.charts().Chart1.axisMin, 0);
        EXPECT_EQ(f.state.charts().Chart1.axisMax, 1);
        // The visited drawing stays behind in the shown state, with 0 for the extra number and 4
        // for the lucky number.
        EXPECT_EQ(f.state.shown().Zahl, (ko::CheckDrawing{0, 2, 3, 5, 7, 11, 13, 0, 4}));
        EXPECT_EQ(f.state.pageRequest(), QStringLiteral("TabSheet5"));
    }
}

TEST(PerDrawing, TwoDrawingsAfterTheStartDate) {
    // The drawing on the start date is left out.
    std::vector<ko::TZiehung> history{drawing(QDate(2021, 6, 2), {2, 3, 5, 7, 11, 13}),
                                      drawing(QDate(2021, 6, 5), {1, 4, 6, 8, 9, 10}),
                                      drawing(QDate(2021, 6, 9), {2, 3, 5, 20, 22, 24})};
    struct Case {
        void (ko::MainState::*statistic)();
        Bars bars;
        const char* title;
    };
    // 5 June has no primes and 9 June has three, so bars 0 and 3 get one each and the share is 3
    // of 12. Both drawings have two odd and four even numbers, which puts both counts in one bar:
    // 4 / 12 is 33 and 8 / 12 is 67 percent.
    for (const Case& c :
         {Case{&ko::MainState::Button9Click, {1, 0, 0, 1, 0, 0, 0}, "M44 2 M1. 25% M45."},
          Case{&ko::MainState::Button10Click, {0, 0, 2, 0, 0, 0, 0}, "M46 2 M1.  33% M47."},
          Case{&ko::MainState::Button11Click, {0, 0, 0, 0, 2, 0, 0}, "M48 2 M1.  67% M49."}}) {
        StatisticsFixture f(history, QDate(2021, 6, 2), QDate(2021, 6, 9));
        ko::StatePreset::dates(f.state).dfb = 5;
        (f.state.*c.statistic)();
        SCOPED_TRACE(c.title);
        EXPECT_EQ(barValues(f.state.charts().Chart1), c.bars);
        EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QLatin1String(c.title));
        EXPECT_EQ(f.state.dates().aktDatum, day(2021, 6, 2));
        EXPECT_EQ(f.state.dates().dfb, 5);
        // 20 is the fourth number of 9 June; the drawing of 5 June has an 8 there. So the newest
        // drawing was visited last.
        EXPECT_EQ(f.state.shown().Zahl[4], 20);
    }
}

TEST(PerDrawing, EmptyRangeShowsDashForThePercentage) {
    StatisticsFixture f(runHistory(), QDate(2021, 6, 2), QDate(2021, 6, 9));
    // Both day filters off leave no drawing in a range that otherwise has two. The share would be
    // 0 of 0, so the title shows a dash.
    f.state.setCheckBox(ko::box::kSaturdayDrawings, false);
    f.state.setCheckBox(ko::box::kWednesdayDrawings, false);
    f.state.Button9Click();
    EXPECT_EQ(f.state.charts().Chart1.bottomTitle, QStringLiteral("M44 0 M1. -% M45."));
    EXPECT_EQ(barValues(f.state.charts().Chart1), Bars(7, 0));
    EXPECT_EQ(f.state.charts().Chart1.axisMin, 0);
    EXPECT_EQ(f.state.charts().Chart1.axisMax, 0);
}

TEST(PerDrawing, EvenMirrorsOdd) {
    std::mt19937 random(7);
    std::vector<ko::TZiehung> history;
    QDate date(2021, 1, 2);
    for (int i = 0; i < 200; ++i, date = date.addDays(1)) {
        std::array<uint8_t, 6> numbers;
        for (uint8_t& n : numbers)
            n = static_cast<uint8_t>(std::uniform_int_distribution<int>(1, 42)(random));
        history.push_back(drawing(date, numbers));
    }
    // The first drawing is a day after the start date, and the date now lies one day past the last
    // drawing, so all 200 count.
    StatisticsFixture f(history, QDate(2021, 1, 1), date);
    f.state.Button10Click();
    // The heights are copied out before the second click, which overwrites the same chart.
    Bars odd = barValues(f.state.charts().Chart1);
    f.state.Button11Click();
    Bars even = barValues(f.state.charts().Chart1);
    // A drawing with k odd numbers has 6 - k even ones, so bar k of one chart must equal bar 6 - k
    // of the other. This holds for repeated numbers too, since each of the six is either odd or
    // even.
    std::reverse(even.begin(), even.end());
    EXPECT_EQ(odd, even);
}

}  // namespace
