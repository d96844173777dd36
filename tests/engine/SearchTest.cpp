// The search of the tip rows in the history: its range and day filter, its stops and questions, what it
// leaves shown.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "support/ReplayTestSupport.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using namespace kotest;

namespace {

// Wednesday 2, Saturday 5, Sunday 6, Tuesday 8 and Wednesday 9 June 2021.
std::vector<TZiehung> weekHistory() {
    // The arguments after the numbers are the extra number, then what the header prints as G and
    // R. The first record gives "G:3   R:5" with extra number 4. The records of 6 and 8 June hold
    // the same six numbers, so a row 1 to 6 tells whether the day filter lets the Tuesday through.
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4, 3, 5, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 0, 4, 7),
            drawing(QDate(2021, 6, 6), {1, 2, 3, 4, 5, 6}, 0, 2, 8),
            drawing(QDate(2021, 6, 8), {1, 2, 3, 4, 5, 6}, 0, 2, 9),
            drawing(QDate(2021, 6, 9), {5, 6, 7, 8, 9, 10}, 0, 1, 2)};
}

struct SearchFixture : kotest::BasicFixture<AskingHost> {
    AskingHost& asking = host;
    MainState& s = state;
    explicit SearchFixture(const std::vector<TZiehung>& records = weekHistory()) : BasicFixture(records) {
        s.setMessageLines({"0", "1", "2", "3", "Schwelle", "Ab wie vielen?", "Treffer am ", " gefunden.",
                           "Treffer gefunden"});
        s.setDateTimePicker2(dayCount(QDate(2021, 6, 1)));
        s.setDateTimePicker1(dayCount(QDate(2021, 6, 30)));
    }
    SearchState search(const QString& threshold) { return s.SpeedButton4Click(answer(threshold)); }
};

// A stop holds an index into the records, not a date, so the date is looked up in a snapshot. That
// works while the history is the same as the one searched; call this before the records change.
std::vector<QDate> stopDates(const SearchFixture& f, const SearchState& result) {
    std::vector<QDate> dates;
    auto snapshot = const_cast<MainState&>(f.s).history().snapshot();
    for (const SearchStop& stop : result.stops) dates.push_back(dateOf(snapshot->records[stop.record].Datum));
    return dates;
}

}  // namespace

// The search goes from the oldest drawing to the newest. Row 2 has all six numbers of 2 June and
// stops it there, and the No ends it before 9 June, whose numbers stand in row 1. That is why one
// drawing is examined and one stop returned.
TEST(Search, StopsAtARowEqualToAnOldDrawingAndEndsOnNo) {
    SearchFixture f;
    f.setRow(0, {"7", "9", "8", "10", "6", "5"}, "1");  // the drawing of 9 June, unsorted
    f.setRow(1, {"3", "2", "1", "12", "11", "10"});     // the drawing of 2 June
    // Values a replay would show, set beforehand so that the end of the test can prove the search
    // left them alone.
    ko::StatePreset::shown(f.s).Position = 1;
    ko::StatePreset::shown(f.s).replay = 42;
    ko::StatePreset::shown(f.s).Super6Zahl = "999999";
    f.asking.noAt = 1;

    SearchState result = f.search("6");

    ASSERT_EQ(result.stops.size(), 1u);
    // Stop rows count from 1, so the row set with index 1 is reported as 2.
    EXPECT_EQ(result.stops[0].row, 2);
    EXPECT_EQ(result.stops[0].check.Gewinn, 6);
    EXPECT_TRUE(result.answeredNo);
    EXPECT_EQ(result.examined, 1);
    EXPECT_EQ(f.asking.questions, QStringList{"Treffer gefunden|Treffer am 02.06.2021    gefunden."});
    // The header and the check drawing show the drawing where the search ended.
    EXPECT_EQ(f.s.shown().Label29, "Mi 02.06.21    1  2  3  10  11  12     G:3   R:5");
    EXPECT_EQ(f.s.shown().Label35, f.s.shown().Label29);
    // The sum of the drawing's numbers: 1 + 2 + 3 + 10 + 11 + 12 = 39.
    EXPECT_EQ(f.s.shown().Label13, "QS: 39");
    EXPECT_EQ(dateOf(f.s.shown().Datum1), QDate(2021, 6, 2));
    // The complete check ran at the stop: the rows are sorted and marked against that drawing.
    EXPECT_EQ(f.s.tips().rows[0].boxes, (std::array<QString, 6>{"5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(f.s.tips().rows[1].boxes[0], "1");
    EXPECT_EQ(f.s.tips().rows[1].marks[0], BoxColour::Lime);
    EXPECT_EQ(f.s.tips().rows[1].hitsLabel, "6");
    EXPECT_EQ(f.s.tips().Statistik[6][0], 1);
    EXPECT_EQ(f.asking.soundsPlayed, 1) << "the complete check sounds for the row of six";
    // What the search does not change.
    EXPECT_EQ(f.s.shown().Position, 1);
    EXPECT_EQ(f.s.shown().replay, 42);
    EXPECT_EQ(f.s.shown().Super6Zahl, "999999");
    EXPECT_FALSE(f.s.replayRunning());
}

// Row 1 to 6 reaches six hits on 6 and 8 June; 2 June gives three and 9 June two. The Sunday
// drawing goes with the Saturday box, so that box alone still finds 6 June.
TEST(Search, RangeAndDayFilter) {
    struct Case {
        QDate from, to;
        bool saturdays, wednesdays;
        std::vector<QDate> stops;
    } cases[] = {
        // Both boxes: Wednesdays, Saturdays and Sundays; the Tuesday drawing never.
        {QDate(2021, 6, 1), QDate(2021, 6, 30), true, true, {QDate(2021, 6, 6)}},
        // The start date itself is included, and so is the end date.
        {QDate(2021, 6, 6), QDate(2021, 6, 6), true, true, {QDate(2021, 6, 6)}},
        {QDate(2021, 6, 7), QDate(2021, 6, 30), true, true, {}},
        {QDate(2021, 6, 1), QDate(2021, 6, 5), true, true, {}},
        // Wednesdays only: the Sunday drawing is left out.
        {QDate(2021, 6, 1), QDate(2021, 6, 30), false, true, {}},
        {QDate(2021, 6, 1), QDate(2021, 6, 30), true, false, {QDate(2021, 6, 6)}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that no range, box or shown drawing carries over from
        // the one before.
        SearchFixture f;
        f.setRow(0, {"1", "2", "3", "4", "5", "6"});
        f.s.setDateTimePicker2(dayCount(c.from));
        f.s.setDateTimePicker1(dayCount(c.to));
        f.s.setCheckBox(box::kSaturdayDrawings, c.saturdays);
        f.s.setCheckBox(box::kWednesdayDrawings, c.wednesdays);
        EXPECT_EQ(stopDates(f, f.search("6")), c.stops) << c.from.toString().toStdString();
        // The range stays as it was set, whether the search stopped at a drawing or found none.
        EXPECT_EQ(f.s.dates().aktDatum, dayCount(c.from));
        EXPECT_EQ(f.s.dates().dfb, dayCount(c.to));
    }
}

// Threshold 0 would stop at every row of a drawing that passes the filter, so no stop means that
// none passed. The header keeps its old text because no drawing was shown.
TEST(Search, BothDayBoxesOffExamineNothing) {
    SearchFixture f;
    ko::StatePreset::shown(f.s).Label29 = "before";
    f.s.setCheckBox(box::kSaturdayDrawings, false);
    f.s.setCheckBox(box::kWednesdayDrawings, false);
    SearchState result = f.search("0");
    EXPECT_EQ(result.examined, 0);
    EXPECT_TRUE(result.stops.empty());
    EXPECT_EQ(f.s.shown().Label29, "before");
}

// Empty rows have 0 hits, which reaches the threshold 0. Four of the five drawings pass the
// filter, the Tuesday one being left out, so there are 4 * 14 = 56 questions, all answered yes.
TEST(Search, ThresholdZeroAsksAtEveryRowOfEveryDrawing) {
    SearchFixture f;
    SearchState result = f.search("0");
    EXPECT_EQ(result.examined, 4);
    EXPECT_EQ(result.stops.size(), 4u * 14);
    EXPECT_EQ(f.asking.questions.size(), 4 * 14);
    EXPECT_FALSE(result.answeredNo);
}

// With threshold 6 nothing stops, so just the labels written in passing change. Row 3 would have
// five hits with 2, 3, 10, 11 and 12, yet shows 0 because its first box is empty.
TEST(Search, HitsLabelsAsTheSearchWritesThem) {
    SearchFixture f;
    f.s.setDateTimePicker2(dayCount(QDate(2021, 6, 2)));
    f.s.setDateTimePicker1(dayCount(QDate(2021, 6, 2)));
    f.setRow(0, {"1", "2", "3", "4", "20", "21"}, "3");  // 3 hits and the extra number 4
    f.setRow(1, {"1", "2", "20", "21", "22", "23"});     // 2 hits
    ko::StatePreset::tips(f.s).rows[2].boxes = {"",   "2", "3", "10",
                                                "11", "12"};  // an empty first box stops the check at once
    ko::StatePreset::tips(f.s).rows[0].marks[4] = BoxColour::Yellow;
    f.search("6");
    EXPECT_EQ(f.s.tips().rows[0].hitsLabel, "3 + Z") << "the extra number does not count, no \" + G\"";
    EXPECT_EQ(f.s.tips().rows[0].hitsColour, TextColour::Red);
    EXPECT_EQ(f.s.tips().rows[0].marks[4], BoxColour::Yellow) << "no marks without a stop";
    EXPECT_EQ(f.s.tips().rows[1].hitsLabel, "2");
    EXPECT_EQ(f.s.tips().rows[1].hitsColour, TextColour::Black);
    EXPECT_EQ(f.s.tips().rows[2].hitsLabel, "0");
    EXPECT_EQ(f.s.tips().rows[0].boxes[4], "20") << "the rows are not sorted without a stop";
}

// With 6, the 6 June drawing alone stops the search; with 3, 2 June joins it through 1, 2 and 3.
// Blanks around the number are accepted, but an empty answer is an error, unlike a cancel.
TEST(Search, ThresholdAnswers) {
    SearchFixture f;
    f.setRow(0, {"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(f.s.SpeedButton4Click(answer(std::nullopt)).stops.size(), 1u) << "cancel keeps 6";
    EXPECT_EQ(f.search(" 3 ").stops.size(), 2u) << "the 2 June drawing has three of them";

    // Set after the two good searches, which write this header themselves. Its survival shows that
    // a bad answer throws before any drawing is shown.
    ko::StatePreset::shown(f.s).Label29 = "before";
    EXPECT_THROW(f.search("sechs"), Error);
    EXPECT_THROW(f.search(""), Error);
    EXPECT_EQ(f.s.shown().Label29, "before");
    EXPECT_FALSE(f.s.replayRunning());
}

// The stop is asked for inside the progress call of the first drawing, so the search ends before
// the second. The total is 4, not 5: it counts the drawings that pass the filter.
TEST(Search, StopRequestEndsAfterTheDrawing) {
    SearchFixture f;
    ReplayHooks hooks;
    std::vector<std::pair<int, int>> progress;
    hooks.progress = [&](int done, int total) {
        progress.emplace_back(done, total);
        f.s.stopReplay();
    };
    SearchState result = f.s.SpeedButton4Click(answer("6"), hooks);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.examined, 1);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(dateOf(f.s.shown().Datum1), QDate(2021, 6, 2));
}

// The file goes after the fixture has been set up. The search must report that instead of finding
// nothing, and must not leave the state marked as running.
TEST(Search, MissingHistoryIsAnError) {
    SearchFixture f;
    QFile::remove(f.s.historyPath());
    EXPECT_THROW(f.search("6"), FileError);
    EXPECT_FALSE(f.s.replayRunning());
}
