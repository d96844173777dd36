// The drawing-number analysis: its four tables, the question at the threshold, the stop, what it leaves
// shown, and the report "Test.rtf".
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "core/Errors.h"
#include "core/TextCodec.h"
#include "evaluation/NumberAnalysis.h"
#include "evaluation/Reports.h"
#include "support/ReplayTestSupport.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using namespace kotest;

namespace {

// Wednesdays and Saturdays from 2 June 2021; the hits between them are worked out in the test below.
std::vector<TZiehung> sixDrawings() {
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {1, 2, 3, 7, 8, 9}),
            drawing(QDate(2021, 6, 9), {1, 2, 10, 11, 12, 13}),
            drawing(QDate(2021, 6, 12), {1, 14, 15, 16, 17, 18}),
            drawing(QDate(2021, 6, 16), {20, 21, 22, 23, 24, 25}),
            drawing(QDate(2021, 6, 19), {1, 2, 3, 4, 20, 21})};
}

struct NumberFixture : kotest::BasicFixture<AskingHost> {
    explicit NumberFixture(const std::vector<TZiehung>& records = sixDrawings()) : BasicFixture(records) {
        state.setMessages(replayMessages());
        state.setDateTimePicker2(dayCount(QDate(2021, 1, 1)));
    }
    QString run(QDate from, const QString& threshold = QStringLiteral("6"), const ReplayHooks& hooks = {}) {
        state.setDateTimePicker1(dayCount(from));
        return state.BitBtn19Click(answer(threshold), hooks).path;
    }
};

QStringList tableLines(const QString& heading, HitTable t) {
    QStringList lines{heading};
    for (int i = 0; i <= 6; ++i) lines << QStringLiteral("%1x    =>%2").arg(i).arg(t[i]);
    return lines;
}

}  // namespace

TEST(NumberAnalysis, FourTables) {
    NumberFixture f;
    QString path = f.run(QDate(2021, 6, 2));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(path, QDir(f.dir.path()).absoluteFilePath("Test.rtf"));
    // Row 1 holds each drawing but the newest in turn. Earlier drawings: 5 June has 3 hits in 2 June; 9 June
    // 2 and 2; 12 June 1, 1, 1; 16 June 0 in all four.
    // Next drawing: 2->5 June 3, 5->9 June 2, 9->12 June 1, 12->16 June 0, 16->19 June 2.
    // Second-next: 2->9 June 2, 5->12 June 1, 9->16 June 0, 12->19 June 1.
    // Third-next: 2->12 June 1, 5->16 June 0, 9->19 June 2.
    QStringList expected = tableLines("m40", {4, 3, 2, 1, 0, 0, 0}) + QStringList{" "} +
                           tableLines("m41", {1, 1, 2, 1, 0, 0, 0}) + QStringList{" "} +
                           tableLines("m42", {1, 2, 1, 0, 0, 0, 0}) + QStringList{" "} +
                           tableLines("m43", {1, 1, 1, 0, 0, 0, 0});
    std::array<HitTable, 4> tables{HitTable{4, 3, 2, 1}, HitTable{1, 1, 2, 1}, HitTable{1, 2, 1},
                                   HitTable{1, 1, 1}};
    EXPECT_EQ(numberReportLines(tables, f.state.messages()), expected);
    EXPECT_EQ(kotest::readFile(path), richTextDocument(expected));
    EXPECT_TRUE(f.host.questions.isEmpty()) << "no drawing repeats six numbers of an earlier one";

    // The newest drawing is shown; the rows are the user's again (here all empty).
    EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 19));
    EXPECT_EQ(dateOf(f.state.dates().DateTimePicker1), QDate(2021, 6, 19));
    EXPECT_EQ(f.state.shown().Position, 5);
    EXPECT_TRUE(f.state.shown().Label29.startsWith("Sa 19.06.21")) << f.state.shown().Label29.toStdString();
    for (const TipRow& row : f.state.tips().rows) EXPECT_TRUE(row.isEmpty());
    EXPECT_EQ(f.state.dates().aktDatum, f.state.dates().DateTimePicker2);
    EXPECT_FALSE(f.state.replayRunning());
}

TEST(NumberAnalysis, StartedOnTheNewestCountsNothing) {
    NumberFixture f;
    QString path = f.run(QDate(2021, 6, 19));
    ASSERT_FALSE(path.isEmpty());
    std::array<HitTable, 4> zeros{};
    EXPECT_EQ(kotest::readFile(path), richTextDocument(numberReportLines(zeros, f.state.messages())));
}

TEST(NumberAnalysis, QuestionAtTheThreshold) {
    NumberFixture f;
    f.host.noAt = 2;
    EXPECT_TRUE(f.run(QDate(2021, 6, 2), "2").isEmpty()) << "a no ends without a report";
    // 5 June against 2 June (3 hits), then 9 June against 2 June (2 hits).
    EXPECT_EQ(f.host.questions, (QStringList{"m8|m602.06.2021  m7", "m8|m602.06.2021  m7"}));
    EXPECT_FALSE(QFile::exists(f.dir.filePath("Test.rtf")));
    // Left as the question found it: the drawing asked about in the check drawing, the position of the
    // drawing analysed; the rows are the user's again.
    EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 2));
    EXPECT_TRUE(f.state.tips().rows[0].isEmpty());
    EXPECT_EQ(f.state.shown().Position, 2);
    EXPECT_FALSE(f.state.replayRunning());
}

TEST(NumberAnalysis, ThresholdSixAsksOnlyAtARepeatedDrawing) {
    auto records = sixDrawings();
    records[4].Zahlen = {5, 3, 1, 2, 4, 6};  // 16 June repeats 2 June
    NumberFixture f(records);
    EXPECT_FALSE(f.run(QDate(2021, 6, 2)).isEmpty());
    EXPECT_EQ(f.host.questions, QStringList{"m8|m602.06.2021  m7"});
}

TEST(NumberAnalysis, ThresholdThatIsNotANumber) {
    NumberFixture f;
    EXPECT_THROW(f.run(QDate(2021, 6, 2), "drei"), Error);
    EXPECT_TRUE(f.state.tips().rows[0].isEmpty());
    EXPECT_FALSE(f.state.replayRunning());
}

TEST(NumberAnalysis, ProgressAndStop) {
    NumberFixture f;
    ReplayHooks hooks;
    std::vector<std::pair<int, int>> progress;
    QStringList panels;
    hooks.progress = [&](int done, int total) {
        progress.emplace_back(done, total);
        panels << f.state.statusBar().panel0() + u'|' + f.state.statusBar().panel1();
        if (progress.size() == 2) f.state.stopReplay();
    };
    EXPECT_TRUE(f.run(QDate(2021, 6, 2), "6", hooks).isEmpty());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}}));
    EXPECT_EQ(panels, (QStringList{"12.06.2021|02.06.2021", "19.06.2021|05.06.2021"}));
    EXPECT_FALSE(QFile::exists(f.dir.filePath("Test.rtf")));
    EXPECT_EQ(f.state.statusBar().panel1(), "m55") << "stopped, no report";
}

// However the analysis ends, the rows, their lucky numbers and locks are the user's again, checked against
// the drawing it ends on; the run's other effects stay.
TEST(NumberAnalysis, TheUserRowsComeBack) {
    enum class End { Finished, Stopped, AnsweredNo };
    for (End end : {End::Finished, End::Stopped, End::AnsweredNo}) {
        SCOPED_TRACE(static_cast<int>(end));
        NumberFixture f;
        f.setRow(0, {"20", "21", "22", "30", "31", "32"}, "4");
        f.setRow(1, {"1", "2", "3", "4", "5", "6"}, "2");
        f.state.setLocked(1, true);
        f.setRow(5, {"7", "8", "9"});
        const std::array<TipRow, 14> before = f.state.tips().rows;
        ReplayHooks hooks;
        if (end == End::Stopped)
            hooks.progress = [&](int done, int) {
                if (done == 2) f.state.stopReplay();
            };
        if (end == End::AnsweredNo) f.host.noAt = 1;
        const QString path = f.run(QDate(2021, 6, 2), end == End::AnsweredNo ? "2" : "6", hooks);
        EXPECT_EQ(path.isEmpty(), end != End::Finished);
        for (int r = 0; r < 14; ++r) {
            EXPECT_EQ(f.state.tips().rows[r].boxes, before[r].boxes) << "row " << r + 1;
            EXPECT_EQ(f.state.tips().rows[r].lucky, before[r].lucky) << "row " << r + 1;
            EXPECT_EQ(f.state.tips().rows[r].locked, before[r].locked) << "row " << r + 1;
        }
        // Checked against the drawing the run ends on: 19 June after the whole run (1 2 3 4 20 21).
        if (end == End::Finished) {
            EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 19));
            EXPECT_EQ(f.state.tips().rows[0].hitsLabel, "2");
            EXPECT_EQ(f.state.tips().rows[1].hitsLabel, "4");
        }
    }
}

TEST(NumberAnalysis, DayFilterStepsOverSwitchedOffDays) {
    NumberFixture f;
    f.state.setCheckBox(box::kWednesdayDrawings, false);  // Saturdays only: 5, 12 and 19 June
    QString path = f.run(QDate(2021, 6, 5));
    ASSERT_FALSE(path.isEmpty());
    // Row 1 is 5 June, then 12 June. Earlier (all drawings, whatever their day): 12 June has 1 hit in 2, 5
    // and 9 June; next: 5->12 June 1, 12->19 June 1; second-next: 5->19 June 3.
    std::array<HitTable, 4> tables{HitTable{0, 3}, HitTable{0, 2}, HitTable{0, 0, 0, 1}, HitTable{}};
    EXPECT_EQ(kotest::readFile(path), richTextDocument(numberReportLines(tables, f.state.messages())));
}

// What unrtf makes of a file: plain text (in the file's code page) or HTML (with Unicode as character
// references).
QByteArray unrtf(const QString& program, const QString& format, const QString& path) {
    QProcess process;
    process.start(program, {format, "--nopict", path});
    if (!process.waitForFinished(10000)) return {};
    return process.readAllStandardOutput();
}

TEST(NumberAnalysis, RichTextReadsBack) {
    const QString program = QStandardPaths::findExecutable("unrtf");
    if (program.isEmpty()) GTEST_SKIP() << "unrtf is not installed (scripts/install-deps.sh installs it)";
    QTemporaryDir dir;
    const QStringList lines{"Treffer je Ziehung", "0x    =>12", " ", "{Klammern} \\ und Umlaute: äöü ß",
                            "Русский"};
    QString path = writeNumberReport(dir.path(), lines);
    // unrtf's plain text puts one blank for a run of blanks.
    QString text = decodeText(unrtf(program, "--text", path));
    for (const QString& line : {lines[0], lines[1].simplified(), lines[3]})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << " in:\n" << text.toStdString();
    EXPECT_TRUE(unrtf(program, "--html", path).contains("&#1056;&#1091;&#1089;&#1089;&#1082;&#1080;&#1081;"));
}
