// Tip files: the written format, the reader's tolerance, loading into locked rows, the proposed file name.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "formats/TipFile.h"
#include "support/FileFaults.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

QStringList boxesAndLucky(const TipRow& row) {
    QStringList texts(row.boxes.begin(), row.boxes.end());
    return texts << row.lucky;
}

struct TipFolder : kotest::Fixture {
    TipFolder() : kotest::Fixture(kotest::juneHistory()) {}
    QString file(const char* name = "tipp.hlt") { return dir.filePath(QString::fromLatin1(name)); }
};

}  // namespace

TEST(TipFile, WritesFourteenLinesWithCrLf) {
    TipFolder f;
    f.setRow(0, {"3", "12", "17", "25", "33", "41"}, "4");
    f.setRow(2, {"3", "12", "17", "25", "33", "41"});
    f.setRow(13, {"", "7", "", "", "", "9"}, "\xFC");  // a typed lucky-number text, written in Windows-1252
    saveTipFile(f.state.tips().rows, f.file());

    QByteArray expected = "3,12,17,25,33,41,4\r\n,,,,,,-\r\n3,12,17,25,33,41,-\r\n";
    for (int r = 3; r < 13; ++r) expected += ",,,,,,-\r\n";
    expected += ",7,,,,9,\xFC\r\n";
    EXPECT_EQ(kotest::readFile(f.file()), expected);
}

TEST(TipFile, SavedRowsLoadBackIntoLockedRowsToo) {
    TipFolder f;
    f.setRow(0, {"3", "12", "17", "25", "33", "41"}, "4");
    f.setRow(6, {"1", "2", "", "", "", ""});
    f.setRow(13, {"40", "41", "42", "1", "2", "3"}, "6");
    auto saved = f.state.tips().rows;
    saveTipFile(f.state.tips().rows, f.file());

    f.state.SpeedButton11Click();
    f.setRow(4, {"5", "6", "7", "8", "9", "10"}, "2");
    f.state.Label30Click(4);  // locked, yet loading sets it from the file
    f.state.Textladen(f.file());
    for (int r = 0; r < 14; ++r)
        EXPECT_EQ(boxesAndLucky(f.state.tips().rows[r]), boxesAndLucky(saved[r])) << "row " << r + 1;
    EXPECT_TRUE(f.state.tips().rows[4].locked);
}

TEST(TipFile, ReaderTakesEveryLineAsTheRulesSay) {
    struct Case {
        const char* line;
        QStringList row;  // six boxes and the lucky-number text after loading
    } cases[] = {
        {"3,12,17,25,33,41,4", {"3", "12", "17", "25", "33", "41", "4"}},
        {"3,12,17,25,33,41", {"3", "12", "17", "25", "33", "41", "-"}},  // the older form
        {"3,12,17,25,33,41,", {"3", "12", "17", "25", "33", "41", ""}},  // nothing after the sixth comma
        {"1,2,3", {"1", "2", "", "", "", "3", "-"}},
        {"0,43,x,07,+5, 6 ,2", {"", "", "", "7", "5", "6", "2"}},    // the change check of every box
        {"1,2,3,4,5,6,7,8", {"1", "2", "3", "4", "5", "6", "7,8"}},  // the lucky text as it stands
        {"", {"", "", "", "", "", "", "-"}},
    };
    TipFolder f;
    QByteArray content;
    for (const Case& c : cases) content += QByteArray(c.line) + "\r\n";
    kotest::writeFile(f.file(), content);
    f.state.Textladen(f.file());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(boxesAndLucky(f.state.tips().rows[i]), cases[i].row) << cases[i].line;
}

TEST(TipFile, ShortFileEmptiesTheRestAndLongFileIsCutAtFourteenLines) {
    TipFolder f;
    for (int r = 0; r < 14; ++r) f.setRow(r, {"1", "2", "3", "4", "5", "6"}, "1");
    f.state.Label30Click(12);
    kotest::writeFile(f.file(), "7,8,9,10,11,12,3\n13,14,15,16,17,18\n");  // LF line ends
    f.state.Textladen(f.file());
    EXPECT_EQ(boxesAndLucky(f.state.tips().rows[1]), QStringList({"13", "14", "15", "16", "17", "18", "-"}));
    for (int r = 2; r < 14; ++r)
        EXPECT_EQ(boxesAndLucky(f.state.tips().rows[r]), QStringList({"", "", "", "", "", "", "-"}))
            << "row " << r + 1;

    QByteArray fifteen;
    for (int r = 1; r <= 15; ++r) fifteen += QByteArray::number(r) + ",,,,,,1\r\n";
    kotest::writeFile(f.file(), fifteen);
    f.state.Textladen(f.file());
    EXPECT_EQ(f.state.tips().rows[13].boxes[0], "14");
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "1");
}

// A pipe in the tip file's place is refused at once, as a file that cannot be read: its writer, which would
// answer a reader that waits on it with rows and rows, is never waited for and nothing of it reaches the
// rows.
TEST(TipFile, APipeIsRefusedAsAnUnreadableFile) {
    TipFolder f;
    QString pipe = f.file("endless.hlt");
    QByteArray chunk;
    for (int i = 0; i < 4096; ++i) chunk += "1,2,3,4,5,6,1\r\n";
    kotest::PipeWithLateWriter writer(pipe, chunk);
    try {
        f.state.Textladen(pipe);
        ADD_FAILURE() << "the pipe was read";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(pipe)) << e.message().toStdString();
    }
    EXPECT_TRUE(f.state.tips().rows[13].isEmpty());
}

TEST(TipFile, UnreadableFileLeavesTheUnlockedRowsCleared) {
    TipFolder f;
    f.setRow(0, {"1", "2", "3", "4", "5", "6"}, "1");
    f.setRow(1, {"7", "8", "9", "10", "11", "12"}, "2");
    f.state.Label30Click(1);
    f.evaluate(QDate(2021, 6, 2));
    ko::StatePreset::shown(f.state).Position = 42;  // the evaluation does not run after a failed load
    try {
        f.state.SpeedButton16Click(f.file("fehlt.hlt"));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(f.file("fehlt.hlt"))) << e.message().toStdString();
    }
    EXPECT_TRUE(f.state.tips().rows[0].isEmpty());
    EXPECT_EQ(f.state.tips().rows[1].boxes[5], "12");
    EXPECT_EQ(f.state.shown().Position, 42);
}

TEST(TipFile, LoadButtonEvaluatesAfterLoadingAndAfterCancel) {
    TipFolder f;
    f.setRow(0, {"41", "3", "19", "11", "35", "24"}, "4");
    f.state.setDateTimePicker1(dayCount(QDate(2021, 6, 5)));
    f.state.SpeedButton16Click(std::nullopt);  // cancelled: the rows stay, the evaluation runs
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "3");
    EXPECT_EQ(f.state.tips().rows[0].hitsLabel, "6 + G");

    kotest::writeFile(f.file(), "5,1,2,3,4,6,1\r\n");
    f.state.SpeedButton16Click(f.file());
    EXPECT_TRUE(f.state.tips().rows[1].isEmpty());
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "1");  // sorted by the complete check of the evaluation
    EXPECT_EQ(f.state.tips().rows[0].hitsLabel, "1");
}

TEST(TipFile, SaveFailureNamesTheFileAndKeepsAnOldFile) {
    TipFolder f;
    EXPECT_THROW(saveTipFile(f.state.tips().rows, f.file("kein/Ordner.hlt")), FileError);
    try {
        saveTipFile(f.state.tips().rows, f.dir.path());  // a folder cannot be replaced by a file
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(f.dir.path())) << e.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(f.dir.path()).isDir());
}

TEST(TipFile, DefaultNameIsTheNextDrawingAfterTheEndDate) {
    struct Case {
        QDate endDate;
        const char* name;
    } cases[] = {
        {QDate(2021, 6, 9), "20210612.hlt"},   // Wednesday: the Saturday after
        {QDate(2021, 6, 6), "20210609.hlt"},   // Sunday: the Wednesday after
        {QDate(2022, 1, 1), "20220105.hlt"},   // Saturday: the Wednesday after
        {QDate(2021, 6, 8), "20240229.hlt"},   // Tuesday: today's date
        {QDate(2021, 6, 11), "20240229.hlt"},  // Friday: today's date
    };
    double today = dayCount(QDate(2024, 2, 29));
    for (const Case& c : cases) EXPECT_EQ(defaultTipFileName(dayCount(c.endDate), today), c.name);
}
