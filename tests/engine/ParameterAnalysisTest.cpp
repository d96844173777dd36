// The parameter analysis: its steps, the recomputing with CheckBox31, the sums by weekday, the report, the
// seed question, failures and the stop.
#include <gtest/gtest.h>

#include "app/TextCheck.h"
#include "core/TextCodec.h"
#include "evaluation/ParameterAnalysis.h"
#include "support/ReplayTestSupport.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using namespace kotest;

namespace {

// Wednesdays and Saturdays from 2 June 2021. Row 1 of the fixture, 1 2 3 4 5 6, has three hits in the
// drawing of 12 June and six in that of 19 June, none elsewhere.
std::vector<TZiehung> steps() {
    return {drawing(QDate(2021, 6, 2), {7, 8, 9, 10, 11, 12}),
            drawing(QDate(2021, 6, 5), {13, 14, 15, 16, 17, 18}),
            drawing(QDate(2021, 6, 9), {19, 20, 21, 22, 23, 24}),
            drawing(QDate(2021, 6, 12), {1, 2, 3, 25, 26, 27}),
            drawing(QDate(2021, 6, 16), {28, 29, 30, 31, 32, 33}),
            drawing(QDate(2021, 6, 19), {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 23), {34, 35, 36, 37, 38, 39})};
}

// Row 1 locked and the only row asked for, so every step's tally is row 1's hits and nothing is random but
// the lucky numbers of the empty rows.
struct AnalysisFixture : kotest::Fixture {
    explicit AnalysisFixture(const std::vector<TZiehung>& records = steps()) : Fixture(records) {
        state.setMessages(replayMessages());
        state.setToday(QDate(2021, 7, 1));
        state.setDateTimePicker2(dayCount(QDate(2021, 1, 1)));
        setRow(0, {"1", "2", "3", "4", "5", "6"});
        state.setLocked(0, true);
        state.setUpDown(spin::kRowCount, 1);
        state.setCheckBox(box::kShowNumberList, true);
    }
    QString run(QDate from, const QString& seed = QStringLiteral("123"), const ReplayHooks& hooks = {}) {
        state.setDateTimePicker1(dayCount(from));
        return state.BitBtn9Click(answer(seed), hooks).path;
    }
    QStringList report(const QString& path) { return splitLines(decodeText(kotest::readFile(path))); }
};

QStringList reportOf(std::array<int, 7> saturday, std::array<int, 7> wednesday, int steps) {
    ParameterSums sums;
    for (int i = 0; i <= 6; ++i) sums.saturday[i][0] = saturday[i], sums.wednesday[i][0] = wednesday[i];
    return parameterReport(sums, steps, replayMessages());
}

}  // namespace

TEST(ParameterAnalysis, ReportLayout) {
    ParameterSums sums;
    sums.saturday[3] = {5, 1};
    sums.wednesday[3] = {7, 2};
    sums.saturday[6] = {1, 0};
    EXPECT_EQ(
        parameterReport(sums, 12, replayMessages()),
        (QStringList{"m33", "0x\t=>\t0\t=>\t0", "0x + ZZ\t=>\t0\t=>\t0", "1x\t=>\t0\t=>\t0",
                     "1x + ZZ\t=>\t0\t=>\t0", "2x\t=>\t0\t=>\t0", "2x + ZZ\t=>\t0\t=>\t0", "3x\t=>\t5\t=>\t7",
                     "3x + ZZ\t=>\t1\t=>\t2", "4x\t=>\t0\t=>\t0", "4x + ZZ\t=>\t0\t=>\t0", "5x\t=>\t0\t=>\t0",
                     "5x + ZZ\t=>\t0\t=>\t0", "6x\t=>\t1\t=>\t0", "", "12 m1"}));
}

TEST(ParameterAnalysis, StepsSumsAndReport) {
    AnalysisFixture f;
    QString path = f.run(QDate(2021, 6, 2));
    ASSERT_FALSE(path.isEmpty()) << f.host.messages.join('\n').toStdString();
    EXPECT_EQ(path, QDir(f.dir.path()).absoluteFilePath("Test.txt"));
    // Every drawing after the first once, the newest twice: 0 hits on 5, 9, 16 and 23 June (the last twice),
    // 3 on 12 June, 6 on 19 June.
    EXPECT_EQ(f.report(path), reportOf({1, 0, 0, 1, 0, 0, 1}, {4, 0, 0, 0, 0, 0, 0}, 7));
    EXPECT_EQ(kotest::readFile(path).count("\r\n"), 16) << "CR LF after every line";
    // The newest drawing is shown, the picker on it, the number list back on.
    EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 23));
    EXPECT_EQ(dateOf(f.state.dates().DateTimePicker1), QDate(2021, 6, 23));
    EXPECT_TRUE(f.state.params().CheckBox[box::kShowNumberList]);
    EXPECT_EQ(f.state.tips().Statistik[0][0], 1);
    EXPECT_FALSE(f.state.replayRunning());
}

TEST(ParameterAnalysis, StepCountByStartAndStepSize) {
    struct Case {
        QDate from;
        bool saturdays, wednesdays;
        int steps;
    } cases[] = {
        {QDate(2021, 6, 2), true, true, 7},   // 3 days: every drawing, the newest twice
        {QDate(2021, 6, 1), true, true, 7},   // a date before the first drawing: from that drawing
        {QDate(2021, 6, 25), true, true, 2},  // after the newest: the newest twice
        {QDate(2021, 6, 23), true, true, 1},  // on the newest: one step that evaluates it once more
        {QDate(2021, 7, 1), true, true, 0},   // today: no step
        {QDate(2021, 6, 5), true, false, 4},  // 6 days: 12 and 19 June, then the newest twice
        {QDate(2021, 6, 2), false, false, 4},
    };
    for (const Case& c : cases) {
        AnalysisFixture f;
        f.state.setCheckBox(box::kSaturdayDrawings, c.saturdays);
        f.state.setCheckBox(box::kWednesdayDrawings, c.wednesdays);
        QString path = f.run(c.from);
        ASSERT_FALSE(path.isEmpty()) << c.from.toString().toStdString();
        EXPECT_EQ(f.report(path).last(), QStringLiteral("%1 m1").arg(c.steps))
            << c.from.toString().toStdString();
    }
}

TEST(ParameterAnalysis, CheckBox31RecomputesOnlyAfterThreeHits) {
    for (bool onlyAfterThree : {false, true}) {
        AnalysisFixture f;
        f.state.setCheckBox(box::kRecomputeOnlyAfterThree, onlyAfterThree);
        ParameterAnalysisEvents events;
        int calculations = 0;
        events.calculation.status = [&](const QString& text) {
            calculations += text == QStringLiteral("m26") || text == QStringLiteral("m25");
        };
        auto snapshot = f.state.history().snapshot();
        ParameterAnalysisInput input{f.state.params(),
                                     f.state.tips().rows,
                                     dayCount(QDate(2021, 6, 2)),
                                     dayCount(QDate(2021, 6, 2)),
                                     f.state.dates().DateTimePicker2,
                                     dayCount(QDate(2021, 7, 1)),
                                     7,
                                     snapshot,
                                     f.state.messages(),
                                     {}};
        ParameterAnalysis analysis(input, f.state.random(), events);
        ParameterAnalysisState result = analysis.run();
        EXPECT_EQ(result.steps, 7);
        // With the box: the first step, then only after 12 and 19 June, whose rows had three hits or more.
        EXPECT_EQ(calculations, onlyAfterThree ? 3 : 7);
    }
}

TEST(ParameterAnalysis, SameSeedSameReport) {
    AnalysisFixture f;
    f.state.setLocked(0, false);
    f.state.setUpDown(spin::kRowCount, 4);
    QByteArray first = kotest::readFile(f.run(QDate(2021, 6, 2), "4711"));
    std::array<TipRow, 14> rowsAfterFirst = f.state.tips().rows;
    QByteArray second = kotest::readFile(f.run(QDate(2021, 6, 2), "4711"));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(f.state.tips().rows[r].boxes, rowsAfterFirst[r].boxes);
}

TEST(ParameterAnalysis, SeedQuestion) {
    AnalysisFixture f;
    f.state.random().seed(static_cast<uint32_t>(-5));
    QStringList asked;
    f.state.setDateTimePicker1(dayCount(QDate(2021, 6, 2)));
    f.state.BitBtn9Click([&](const QString& title, const QString& prompt, const QString& text) {
        asked << title << prompt << text;
        return std::nullopt;  // cancelled: the proposed seed
    });
    EXPECT_EQ(asked, (QStringList{"m30 (1-99999999)?", "m31", "-5"}));
    EXPECT_TRUE(QFile::exists(f.dir.filePath("Test.txt")));
    EXPECT_TRUE(f.host.messages.isEmpty());
}

TEST(ParameterAnalysis, SeedThatIsNotANumberFails) {
    AnalysisFixture f;
    ko::StatePreset::shown(f.state).Label29 = "before";
    EXPECT_TRUE(f.run(QDate(2021, 6, 9), "zwölf").isEmpty());
    ASSERT_EQ(f.host.messages.size(), 1);
    EXPECT_TRUE(f.host.messages[0].startsWith("m34\n\n")) << f.host.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(f.dir.filePath("Test.txt")));
    // Only the drawing of the chosen date was shown.
    EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 9));
    EXPECT_TRUE(f.state.params().CheckBox[box::kShowNumberList]);
    EXPECT_FALSE(f.state.replayRunning());
}

TEST(ParameterAnalysis, FailingCalculationShowsMessage34) {
    AnalysisFixture f;
    f.state.setLocked(2, true);  // a locked empty row: the calculation must not start
    EXPECT_TRUE(f.run(QDate(2021, 6, 2)).isEmpty());
    ASSERT_EQ(f.host.messages.size(), 1);
    EXPECT_TRUE(f.host.messages[0].startsWith("m34\n\n"));
    EXPECT_TRUE(f.host.messages[0].contains("Reihe 3"));
    EXPECT_TRUE(f.state.params().CheckBox[box::kShowNumberList]);
}

TEST(ParameterAnalysis, StoppedRunWritesNoReport) {
    AnalysisFixture f;
    ReplayHooks hooks;
    std::vector<std::pair<int, int>> progress;
    hooks.progress = [&](int done, int total) {
        progress.emplace_back(done, total);
        if (progress.size() == 2) f.state.stopReplay();
    };
    EXPECT_TRUE(f.run(QDate(2021, 6, 2), "1", hooks).isEmpty());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}}));
    EXPECT_FALSE(QFile::exists(f.dir.filePath("Test.txt")));
    EXPECT_TRUE(f.state.params().CheckBox[box::kShowNumberList]);
    EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 9)) << "the drawing reached stays shown";
    EXPECT_TRUE(f.host.messages.isEmpty());
    EXPECT_EQ(f.state.statusBar().panel1(), "m55") << "stopped, no report";
    EXPECT_TRUE(messageIsRead(55)) << "so the check of the language files asks every language for it";
}

TEST(ParameterAnalysis, StopDuringACalculation) {
    AnalysisFixture f;
    f.state.setLocked(0, false);
    ReplayHooks hooks;
    int attempts = 0;
    hooks.attempt = [&](const CalculationProgress&) {
        if (++attempts == 3) f.state.stopReplay();
    };
    EXPECT_TRUE(f.run(QDate(2021, 6, 2), "1", hooks).isEmpty());
    EXPECT_EQ(attempts, 3) << "the calculation under way stops at once";
    EXPECT_FALSE(QFile::exists(f.dir.filePath("Test.txt")));
    EXPECT_EQ(f.state.statusBar().panel1(), "m55") << "stopped, no report";
}

// However the analysis ends, the rows, their lucky numbers and locks are the user's again, checked against
// the drawing it ends on; the run's other effects stay.
TEST(ParameterAnalysis, TheUserRowsComeBack) {
    enum class End { Finished, Stopped, StoppedInACalculation, Failed };
    for (End end : {End::Finished, End::Stopped, End::StoppedInACalculation, End::Failed}) {
        SCOPED_TRACE(static_cast<int>(end));
        AnalysisFixture f;
        f.state.setUpDown(spin::kRowCount, 4);  // rows 2 to 4 computed at every step
        f.setRow(1, {"7", "8", "9", "10", "11", "12"}, "5");
        f.setRow(3, {"40", "41"});
        f.setRow(6, {"13", "14", "15", "16", "17", "18"}, "6");
        f.state.setLocked(6, true);
        if (end == End::Failed) f.state.setLocked(9, true);  // a locked row without numbers
        const std::array<TipRow, 14> before = f.state.tips().rows;
        ReplayHooks hooks;
        int attempts = 0;
        if (end == End::Stopped)
            hooks.progress = [&](int done, int) {
                if (done == 3) f.state.stopReplay();
            };
        if (end == End::StoppedInACalculation)
            hooks.attempt = [&](const CalculationProgress&) {
                if (++attempts == 5) f.state.stopReplay();
            };
        const QString path = f.run(QDate(2021, 6, 2), "99", hooks);
        EXPECT_EQ(path.isEmpty(), end != End::Finished);
        EXPECT_EQ(f.host.messages.size(), end == End::Failed ? 1 : 0);
        for (int r = 0; r < 14; ++r) {
            EXPECT_EQ(f.state.tips().rows[r].boxes, before[r].boxes) << "row " << r + 1;
            EXPECT_EQ(f.state.tips().rows[r].lucky, before[r].lucky) << "row " << r + 1;
            EXPECT_EQ(f.state.tips().rows[r].locked, before[r].locked) << "row " << r + 1;
        }
        if (end == End::Finished) {
            // Checked against the newest drawing, 23 June (34 to 39): no hits for rows 1, 2 and 7.
            EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 23));
            EXPECT_EQ(f.state.tips().rows[1].hitsLabel, "0");
            EXPECT_EQ(f.state.tips().Statistik[0][0], 3);
        }
    }
}

TEST(ParameterAnalysis, MissingHistory) {
    AnalysisFixture f;
    QFile::remove(f.state.historyPath());
    EXPECT_TRUE(f.run(QDate(2021, 6, 2)).isEmpty());
    EXPECT_EQ(f.host.messages, QStringList{"Lesen Sie zuerst die Daten der Ziehungen ein"});
    EXPECT_TRUE(f.state.params().CheckBox[box::kShowNumberList]);
}

TEST(ParameterAnalysis, EmptyHistoryEndsWithoutSteps) {
    AnalysisFixture f(std::vector<TZiehung>{});
    QString path = f.run(QDate(2021, 6, 2));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(f.report(path).last(), "0 m1");
}
