// The evaluation for a date and the navigation through the history with the weekday filters.
#include <gtest/gtest.h>

#include "core/Dates.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using kotest::drawing;

namespace {

QDate dateShown(const MainState& s) { return dateOf(s.shown().Datum1); }

}  // namespace

// Dates are looked up in a history whose records sit at index 0 (2 June), 1 (5 June) and 2 (9
// June). A date between two records moves forward to the later one, so 3 June gives index 1, while
// a date past the end falls back to the last record instead of showing nothing.
TEST(Evaluation, FindsTheFirstDrawingOnOrAfterTheDate) {
    struct Case {
        QDate chosen, shown;
        int position;
    } cases[] = {
        {QDate(2021, 6, 5), QDate(2021, 6, 5), 1},  // a drawing day
        {QDate(2021, 6, 3), QDate(2021, 6, 5), 1},  // between two drawings: the later one
        {QDate(2021, 7, 1), QDate(2021, 6, 9), 2},  // after the newest
        {QDate(2020, 1, 1), QDate(2021, 6, 2), 0},  // before the oldest
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps the position and picker date of one case from leaking
        // into the next.
        kotest::Fixture f(kotest::juneHistory());
        f.evaluate(c.chosen);
        EXPECT_EQ(dateShown(f.state), c.shown) << c.chosen.toString().toStdString();
        EXPECT_EQ(f.state.shown().Position, c.position);
        EXPECT_EQ(dateOf(f.state.dates().DateTimePicker1), c.shown) << "the picker follows the shown drawing";
        EXPECT_EQ(f.state.shown().Label35, f.state.shown().Label29);
    }
}

TEST(Evaluation, HeaderTexts) {
    kotest::Fixture f(kotest::juneHistory());
    f.evaluate(QDate(2021, 6, 5));
    EXPECT_EQ(f.state.shown().Label29, "Sa 05.06.21    3  11  19  24  35  41     G:4   R:7");
    // The sum of the six main numbers: 3 + 11 + 19 + 24 + 35 + 41 = 133.
    EXPECT_EQ(f.state.shown().Label13, "QS: 133");
    // The blanks count: a lookup by date puts single blanks between the digits and one after the
    // last, whereas a navigation step spaces the same digits wider and ends without a blank.
    EXPECT_EQ(f.state.shown().Label77, "Sa 05.06.21   0 4 1 9 3 7 ");
    EXPECT_EQ(f.state.shown().Super6Zahl, "041937");
    EXPECT_EQ(f.state.shown().replay, 7);
    // The six numbers occupy indexes 1 to 6, with 0 at indexes 0 and 7; index 8 holds the 4 that
    // the header prints after G.
    EXPECT_EQ(f.state.shown().Zahl, (CheckDrawing{0, 3, 11, 19, 24, 35, 41, 0, 4}));

    // 1 May lies before every record, so the search ends at index 0. The header then has five
    // blanks before the 1, while stepping back to this same record gives four.
    f.evaluate(QDate(2021, 5, 1));  // the first record, found at once, takes three blanks
    EXPECT_TRUE(f.state.shown().Label29.startsWith("Mi 02.06.21     1  2"))
        << f.state.shown().Label29.toStdString();
}

// The headers' weekday is the system locale's, which the interface language (the default locale) leaves
// alone.
TEST(Evaluation, TheHeadersTakeTheWeekdayOfTheSystemLocale) {
    // A default-constructed QLocale copies the current default. That default is global to the
    // process, so it is put back right after the state is built, before anything is checked.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QuietHost host;
    MainState fresh(host, QString());
    QLocale::setDefault(before);
    EXPECT_EQ(fresh.systemLocale(), QLocale::system());

    kotest::Fixture f(kotest::juneHistory());
    f.state.setSystemLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    f.evaluate(QDate(2021, 6, 5));
    EXPECT_EQ(f.state.shown().Label29, "Sat 05.06.21    3  11  19  24  35  41     G:4   R:7");
    EXPECT_EQ(f.state.shown().Label77, "Sat 05.06.21   0 4 1 9 3 7 ");
    // Stepping must use the same locale as the lookup by date, so both routes to a header are
    // checked.
    f.state.SpeedButton6Click();
    EXPECT_EQ(f.state.shown().Label29, "Wed 02.06.21    1  2  3  10  11  12     G:3   R:5");
    EXPECT_EQ(f.state.shown().Label35, f.state.shown().Label29);
    EXPECT_EQ(f.state.shown().Label77, "Wed 02.06.21    1  2  3  4  5  6");
}

TEST(Evaluation, MissingHistoryIsCreatedWithAMessage) {
    kotest::Fixture f({}, false);
    // A marker text tells an untouched label apart from one that was cleared or rewritten.
    ko::StatePreset::shown(f.state).Label29 = "before";
    f.evaluate(QDate(2021, 6, 5));
    EXPECT_EQ(f.host.messages, QStringList{"Lesen Sie zuerst die Daten der Ziehungen ein"});
    EXPECT_TRUE(QFile::exists(f.state.historyPath()));
    EXPECT_EQ(f.state.shown().Label29, "before");
}

TEST(Evaluation, EmptyHistoryShowsNothing) {
    kotest::Fixture f;
    // A stale position must go back to 0 when there is no record to show.
    ko::StatePreset::shown(f.state).Position = 5;
    // The row is deliberately out of order: finding "1" in the first box afterwards proves that
    // the tips were processed although the history is empty.
    f.setRow(0, {"3", "2", "1", "4", "5", "6"});
    f.evaluate(QDate(2021, 6, 5));
    EXPECT_EQ(f.state.shown().Position, 0);
    EXPECT_TRUE(f.state.shown().Label29.isEmpty());
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "1") << "the complete check still runs";
}

TEST(Navigation, StepsThroughTheHistoryAndStopsAtBothEnds) {
    kotest::Fixture f(kotest::juneHistory());
    f.evaluate(QDate(2021, 6, 9));
    std::vector<int> days;
    for (int i = 0; i < 3; ++i) {
        f.state.SpeedButton6Click();
        days.push_back(dateShown(f.state).day());
    }
    for (int i = 0; i < 3; ++i) {
        f.state.SpeedButton7Click();
        days.push_back(dateShown(f.state).day());
    }
    // From index 2, three steps back visit 1, 0 and 0, and three steps forward visit 1, 2 and 2. A
    // step at either end repeats the record and does not wrap around.
    EXPECT_EQ(days, (std::vector<int>{5, 2, 2, 5, 9, 9}));
    EXPECT_EQ(f.state.shown().Position, 2);
}

TEST(Navigation, SkipsSwitchedOffWeekdays) {
    kotest::Fixture f(kotest::juneHistory());
    f.state.setCheckBox(box::kWednesdayDrawings, false);  // no Wednesday drawings
    // The lookup by date ignores the weekday filter: it lands on Wednesday 9 June, which is why
    // the first step back gives 5 June and not 2 June.
    f.evaluate(QDate(2021, 6, 9));
    std::vector<int> days;
    f.state.SpeedButton6Click();
    days.push_back(dateShown(f.state).day());
    f.state.SpeedButton6Click();  // 2 June is a Wednesday at index 0: it stays
    days.push_back(dateShown(f.state).day());
    f.state.SpeedButton7Click();
    days.push_back(dateShown(f.state).day());
    f.state.SpeedButton7Click();  // 9 June is the last and switched off: one step back
    days.push_back(dateShown(f.state).day());
    EXPECT_EQ(days, (std::vector<int>{5, 2, 5, 5}));
    EXPECT_EQ(f.state.shown().Position, 1);
}

// The middle record, 6 June 2021, is a Sunday. With Saturdays switched off, a step in either
// direction passes over it and goes straight from one Wednesday to the other.
TEST(Navigation, SaturdayFilterAlsoSkipsSundays) {
    kotest::Fixture f({drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}),
                       drawing(QDate(2021, 6, 6), {1, 2, 3, 4, 5, 6}),
                       drawing(QDate(2021, 6, 9), {1, 2, 3, 4, 5, 6})});
    f.state.setCheckBox(box::kSaturdayDrawings, false);
    f.evaluate(QDate(2021, 6, 9));
    f.state.SpeedButton6Click();
    EXPECT_EQ(dateShown(f.state), QDate(2021, 6, 2));
    f.state.SpeedButton7Click();
    EXPECT_EQ(dateShown(f.state), QDate(2021, 6, 9));
}

TEST(Navigation, HeaderTextsOfAStep) {
    kotest::Fixture f(kotest::juneHistory());
    f.evaluate(QDate(2021, 6, 9));
    f.state.SpeedButton6Click();
    EXPECT_EQ(f.state.shown().Label29, "Sa 05.06.21    3  11  19  24  35  41     G:4   R:7");
    EXPECT_EQ(f.state.shown().Label35, f.state.shown().Label29);
    // Only this line differs from the lookup by date, in its wider spacing and missing final
    // blank; the other texts for 5 June are identical.
    EXPECT_EQ(f.state.shown().Label77, "Sa 05.06.21    0  4  1  9  3  7");
    EXPECT_EQ(f.state.shown().Super6Zahl, "041937");
    EXPECT_EQ(f.state.shown().Label13, "QS: 133");
}

TEST(Navigation, EmptyHistoryLeavesTheDisplay) {
    kotest::Fixture f;
    ko::StatePreset::shown(f.state).Label29 = "before";
    f.state.SpeedButton6Click();
    f.state.SpeedButton7Click();
    EXPECT_EQ(f.state.shown().Label29, "before");
    EXPECT_EQ(f.state.shown().Position, 0);
}

// Position 10 is past the last index, 2. The step back lands on that last record itself, neither
// on 9 nor one further back on 1.
TEST(Navigation, PositionBeyondAShrunkFileTakesTheLastRecord) {
    kotest::Fixture f(kotest::juneHistory());
    ko::StatePreset::shown(f.state).Position = 10;
    f.state.SpeedButton6Click();
    EXPECT_EQ(f.state.shown().Position, 2);
    EXPECT_EQ(dateShown(f.state), QDate(2021, 6, 9));
}
