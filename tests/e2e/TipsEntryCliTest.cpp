// orakel save-tips, check --tips, printout, enter and delete on a small history in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/RunTool.h"
#include "support/TestHistory.h"

using kotest::drawing;

namespace {

// 2, 5 and 9 June 2021; the drawing of 5 June carries the extra number 9.
std::vector<ko::TZiehung> june() {
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4, 3, 5, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 9, 4, 7, {0, 4, 1, 9, 3, 7}),
            drawing(QDate(2021, 6, 9), {5, 6, 7, 8, 9, 10}, 0, 1, 2, {1, 2, 3, 4, 5, 6})};
}

struct Home {
    QTemporaryDir dir;
    explicit Home(const std::vector<ko::TZiehung>& records = june()) {
        kotest::writeFile(history(), kotest::bytesOf(records));
    }
    QString history() const { return dir.filePath("ZahlenCH.dat"); }
    QString file(const QString& name) const { return dir.filePath(name); }
    kotest::ToolResult run(QStringList args) const {
        return kotest::runTool("orakel", QStringList{"--home", dir.path(), "--today", "2021-06-10"} + args);
    }
    ko::TZiehung record(int index) const {
        QByteArray bytes = kotest::readFile(history());
        return ko::TZiehung::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()) + index * 24);
    }
    ino_t inode() const {
        struct stat st {};
        ::stat(QFile::encodeName(history()).constData(), &st);
        return st.st_ino;
    }
};

QByteArray emptyTipLines(int count) {
    QByteArray lines;
    for (int i = 0; i < count; ++i) lines += ",,,,,,-\r\n";
    return lines;
}

}  // namespace

TEST(OrakelTips, SaveThenCheckTheLoadedRows) {
    Home home;
    QString tips = home.file("20210612.hlt");
    auto r = home.run({"save-tips", tips, "--row", "40 7 33 1 12 5 3", "--row", "07 43 x 1 2 3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(kotest::readFile(tips), "40,7,33,1,12,5,3\r\n7,,,1,2,3,-\r\n" + emptyTipLines(12));

    r = home.run({"save-tips", home.file("kopie.hlt"), "--tips", tips, "--row", "1 2 3 4 5 6"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(kotest::readFile(home.file("kopie.hlt")), kotest::readFile(tips));

    kotest::writeFile(tips, "40,7,33,1,12,5,3\n");
    r = home.run(
        {"check", "2021-06-02", "--row", "9 10 11 12 13 14", "--row", "9 10 11 12 13 14", "--tips", tips});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.lines().value(0), "1: 1 5 7 12 33 40 | 3 | sum 98 | hits 2 + G (black) | marks 1 0 0 1 0 0");
    EXPECT_EQ(r.lines().value(1), "2: _ _ _ _ _ _ | - | sum _ | hits _ (black) | marks 0 0 0 0 0 0")
        << "the rows of --row are cleared by the load";
}

TEST(OrakelTips, TipFileErrorsExitWithOne) {
    Home home;
    auto r = home.run({"check", "--tips", home.file("fehlt.hlt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("fehlt.hlt")) << r.err.toStdString();
    r = home.run({"save-tips", home.file("kein/Ordner.hlt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("kein/Ordner.hlt")) << r.err.toStdString();
    EXPECT_EQ(home.run({"save-tips"}).exitCode, 2);
    EXPECT_EQ(home.run({"save-tips", "a.hlt", "b.hlt"}).exitCode, 2);
}

TEST(OrakelPrintout, WritesTippTxtForTheDrawingAfterTheShownOne) {
    Home home;
    auto r = home.run({"printout", "--row", "1 5 7 12 33 40 4", "--row", "42 2 30 21 14 38"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QString path = QFileInfo(home.file("Tipp.txt")).absoluteFilePath();
    EXPECT_EQ(r.out, path + "\n");
    EXPECT_EQ(kotest::readFile(path), "Brandlofs Kugelorakel Tipp f\xFCr Samstag 12.06.21\r\n" +
                                          QByteArray(46, '~') +
                                          "\r\n\r\n"
                                          " 1. Tipp:  1    5    7   12   33   40  Plus: 4\r\n"
                                          " 2. Tipp:  2   14   21   30   38   42  Plus: -\r\n");

    r = home.run({"printout", "--shown", "2021-06-05", "--mi", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(kotest::readFile(path).startsWith("Brandlofs Kugelorakel Tipp f\xFCr Samstag 12.06.21\r\n"));
    r = home.run({"printout", "--shown", "2021-06-05"});
    EXPECT_TRUE(kotest::readFile(path).startsWith("Brandlofs Kugelorakel Tipp f\xFCr Mittwoch 09.06.21\r\n"));
}

TEST(OrakelPrintout, RowWithAGapKeepsTheOldFile) {
    Home home;
    kotest::writeFile(home.file("Tipp.txt"), "alt\r\n");
    auto r = home.run({"printout", "--row", "1 2 x 4 5 6"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("1. Tipp")) << r.err.toStdString();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(kotest::readFile(home.file("Tipp.txt")), "alt\r\n");
}

TEST(OrakelEnter, CorrectsAppendsAndInserts) {
    Home home;
    auto r = home.run({"enter", "05.06.2021", "41", "3", "19", "11", "35", "24", "0", "13", "123456"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "");
    r = home.run({"show", "2021-06-05"});
    EXPECT_EQ(r.lines().value(1), "Label29: Sa 05.06.21    3  11  19  24  35  41     G:0   R:13");
    EXPECT_EQ(r.lines().value(3), "Label77: Sa 05.06.21   1 2 3 4 5 6 ");
    EXPECT_EQ(home.record(1).Zusatzzahl, 9) << "the extra number is taken over";

    ino_t before = home.inode();
    r = home.run({"enter", "2021-06-12", "1", "2", "3", "4", "5", "6", "2", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(home.inode(), before) << "a newer date is appended";
    EXPECT_EQ(kotest::readFile(home.history()).size(), 4 * 24);
    ko::TZiehung added = home.record(3);
    EXPECT_EQ(ko::dateOf(added.Datum), QDate(2021, 6, 12));
    EXPECT_EQ(added.Joker, (std::array<uint8_t, 6>{}));
    EXPECT_EQ(added.Zusatzzahl, 0) << "taken over from the newest drawing";

    r = home.run({"enter", "2021-06-07", "1", "2", "3", "4", "5", "6", "2", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ko::dateOf(home.record(2).Datum), QDate(2021, 6, 7));
    EXPECT_EQ(ko::dateOf(home.record(3).Datum), QDate(2021, 6, 9));
}

TEST(OrakelEnter, ValuesOutsideTheDialogsRangesAreWrongUsage) {
    Home home;
    QByteArray before = kotest::readFile(home.history());
    const QStringList cases[] = {
        {"2021-06-05", "46", "2", "3", "4", "5", "6", "1", "1"},
        {"2021-06-05", "0", "2", "3", "4", "5", "6", "1", "1"},
        {"2021-06-05", "1", "2", "3", "4", "5", "6", "256", "1"},
        {"2021-06-05", "1", "2", "3", "4", "5", "6", "1", "-1"},
        {"2021-06-05", "1", "2", "3", "4", "5", "6", "1", "1", "12345"},
        {"2021-06-05", "1", "2", "3", "4", "5", "6", "1", "1", "12a456"},
        {"2021-06-05", "1", "2", "3", "4", "5", "6", "1"},
        {"2021-06-31", "1", "2", "3", "4", "5", "6", "1", "1"},
    };
    for (const QStringList& words : cases)
        EXPECT_EQ(home.run(QStringList{"enter"} + words).exitCode, 2) << words.join(' ').toStdString();
    EXPECT_EQ(kotest::readFile(home.history()), before);
}

TEST(OrakelEnter, EmptyHistoryIsAnError) {
    Home home(std::vector<ko::TZiehung>{});
    auto r = home.run({"enter", "2021-06-05", "1", "2", "3", "4", "5", "6", "1", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(kotest::readFile(home.history()), QByteArray());
}

TEST(OrakelDelete, RemovesTheDrawingOrSaysThereIsNone) {
    Home home;
    QByteArray before = kotest::readFile(home.history());
    ino_t inode = home.inode();
    auto r = home.run({"delete", "2021-06-07"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("07.06.2021")) << r.err.toStdString();
    EXPECT_EQ(kotest::readFile(home.history()), before);
    EXPECT_EQ(home.inode(), inode) << "nothing rewritten";

    r = home.run({"delete", "2021-06-09"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(kotest::readFile(home.history()), before.left(48));
    EXPECT_EQ(home.run({"delete"}).exitCode, 2);
}
