// The search and the two analyses under every combination of the two day boxes, with the newest drawing on
// a day the navigation may skip: each run ends, and the drawing-number analysis stands as at the newest
// drawing the navigation shows.
#include <gtest/gtest.h>

#include "history/Navigation.h"
#include "support/ReplayTestSupport.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using namespace kotest;

namespace {

// Wednesdays and Saturdays from 2 June 2021, the newest on a Saturday or, with 23 June, on a Wednesday.
std::vector<TZiehung> juneDrawings(bool newestOnAWednesday) {
    std::vector<TZiehung> records{drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}),
                                  drawing(QDate(2021, 6, 5), {1, 2, 3, 7, 8, 9}),
                                  drawing(QDate(2021, 6, 9), {1, 2, 10, 11, 12, 13}),
                                  drawing(QDate(2021, 6, 12), {1, 14, 15, 16, 17, 18}),
                                  drawing(QDate(2021, 6, 16), {20, 21, 22, 23, 24, 25}),
                                  drawing(QDate(2021, 6, 19), {1, 2, 3, 4, 20, 21})};
    if (newestOnAWednesday) records.push_back(drawing(QDate(2021, 6, 23), {2, 3, 4, 5, 6, 7}));
    return records;
}

enum class Replay { Search, Parameters, Numbers };

const char* nameOf(Replay run) {
    return run == Replay::Search       ? "search"
           : run == Replay::Parameters ? "parameter analysis"
                                       : "number analysis";
}

struct ReplayFixture : BasicFixture<AskingHost> {
    explicit ReplayFixture(const std::vector<TZiehung>& records) : BasicFixture(records) {
        state.setMessages(replayMessages());
        state.setToday(QDate(2021, 7, 1));
        state.setDateTimePicker2(dayCount(QDate(2021, 1, 1)));
        // For the parameter analysis: one row, locked, so every calculation leaves it as it is.
        setRow(0, {"1", "2", "3", "4", "5", "6"});
        state.setLocked(0, true);
        state.setUpDown(spin::kRowCount, 1);
    }

    // Runs to its end, unless it makes more progress reports than the history has drawings many times over:
    // then it is stopped and `endless` tells so.
    AnalysisReport run(Replay kind, QDate from, bool saturdays, bool wednesdays) {
        state.setCheckBox(box::kSaturdayDrawings, saturdays);
        state.setCheckBox(box::kWednesdayDrawings, wednesdays);
        state.setDateTimePicker1(dayCount(from));
        const int bound = 20 * static_cast<int>(state.history().snapshot()->size()) + 20;
        int reports = 0;
        ReplayHooks hooks;
        hooks.progress = [&](int, int) {
            if (++reports <= bound) return;
            endless = true;
            state.stopReplay();
        };
        switch (kind) {
            case Replay::Search:
                state.SpeedButton4Click(answer("7"), hooks);
                return {};
            case Replay::Parameters:
                return state.BitBtn9Click(answer("5"), hooks);
            case Replay::Numbers:
                return state.BitBtn19Click(answer("7"), hooks);
        }
        return {};
    }
    bool endless = false;
};

}  // namespace

TEST(ReplayDayFilter, EveryRunEndsWhateverDayTheNewestDrawingFallsOn) {
    for (Replay kind : {Replay::Search, Replay::Parameters, Replay::Numbers})
        for (bool newestOnAWednesday : {false, true})
            for (bool saturdays : {true, false})
                for (bool wednesdays : {true, false})
                    // From the first drawing, and from the newest (the evaluation shows it whatever its day).
                    for (QDate from :
                         {QDate(2021, 6, 2), newestOnAWednesday ? QDate(2021, 6, 23) : QDate(2021, 6, 19)}) {
                        SCOPED_TRACE(testing::Message()
                                     << nameOf(kind) << ", newest on a "
                                     << (newestOnAWednesday ? "Wednesday" : "Saturday") << ", Saturdays "
                                     << saturdays << ", Wednesdays " << wednesdays << ", from "
                                     << from.toString(Qt::ISODate).toStdString());
                        ReplayFixture f(juneDrawings(newestOnAWednesday));
                        AnalysisReport report = f.run(kind, from, saturdays, wednesdays);
                        EXPECT_FALSE(f.endless);
                        EXPECT_FALSE(f.state.replayRunning());
                        if (kind != Replay::Search) {
                            EXPECT_FALSE(report.path.isEmpty());
                        }
                    }
}

// The drawing-number analysis over a history whose newest drawings the navigation skips counts what it
// counts over the history that ends with the newest drawing the navigation shows.
TEST(ReplayDayFilter, NumberAnalysisStandsAsAtTheNewestDrawingShown) {
    struct Case {
        bool newestOnAWednesday, saturdays, wednesdays;
        size_t shownUpTo;  // the drawings up to the newest one the navigation shows
    } cases[] = {
        {true, true, false, 6},   // Wednesdays off, the newest on Wednesday 23 June: up to 19 June
        {false, false, true, 5},  // Saturdays off, the newest on Saturday 19 June: up to 16 June
        {true, false, true, 7},   // the newest shown: all
        {false, true, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "newest on a " << (c.newestOnAWednesday ? "Wednesday" : "Saturday")
                                        << ", Saturdays " << c.saturdays << ", Wednesdays " << c.wednesdays);
        const std::vector<TZiehung> records = juneDrawings(c.newestOnAWednesday);
        const std::vector<TZiehung> shown(records.begin(), records.begin() + c.shownUpTo);
        ReplayFixture whole(records), upToShown(shown);
        AnalysisReport report = whole.run(Replay::Numbers, QDate(2021, 6, 2), c.saturdays, c.wednesdays);
        AnalysisReport expected =
            upToShown.run(Replay::Numbers, QDate(2021, 6, 2), c.saturdays, c.wednesdays);
        ASSERT_FALSE(whole.endless);
        ASSERT_FALSE(report.path.isEmpty());
        EXPECT_EQ(report.tables, expected.tables);
        EXPECT_EQ(whole.state.shown().Position, static_cast<int>(c.shownUpTo) - 1)
            << "the newest drawing shown";
        EXPECT_EQ(dateOf(whole.state.shown().Datum1), dateOf(shown.back().Datum));
    }
}
