// orakel search and orakel analyse on the June history.
#include <gtest/gtest.h>

#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

using CliFixture = kotest::JuneHome;

// Turns four strings of seven counts into the 28 lines the tool prints, with tables numbered from
// 1 and hits from 0 to 6. "0 0 1 0 0 0 0" as the first table gives "1 2x => 1" as its third line.
// Fewer tables or counts would index past the end of a list.
QStringList tableLines(const QStringList& tables) {
    QStringList lines;
    for (int t = 0; t < 4; ++t) {
        QStringList counts = tables[t].split(u' ');
        for (int i = 0; i <= 6; ++i) lines << QStringLiteral("%1 %2x => %3").arg(t + 1).arg(i).arg(counts[i]);
    }
    return lines;
}

}  // namespace

TEST(OrakelSearch, StopsAndExamined) {
    CliFixture f;
    // Row 2 is unsorted on purpose of the comparison: order does not matter for hits. On 5 June it
    // shares 3, 11 and 19 with the drawing. Row 1 has only the 10 on 9 June, below the threshold
    // of 2, and so no stop there.
    const QStringList rows{"--row", "1 2 3 10 11 12", "--row", "7 6 5 19 11 3"};
    auto r = f.run(QStringList{"search", "--threshold", "2"} + rows);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              "stop 2021-06-02 row 1 hits 6\n"
              "stop 2021-06-02 row 2 hits 2\n"
              "stop 2021-06-05 row 1 hits 2\n"
              "stop 2021-06-05 row 2 hits 3\n"
              "stop 2021-06-09 row 2 hits 3\n"
              "Examined: 3\n");

    // Both stops fall on 2 June, so the search ends with one drawing examined.
    r = f.run(QStringList{"search", "--threshold", "2", "--stop-at", "2"} + rows);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "stop 2021-06-02 row 1 hits 6\nstop 2021-06-02 row 2 hits 2\nExamined: 1\n");

    // 1 and 2 are hits and 4 is the extra number, shown as "+ Z". --to includes its own day.
    r = f.run({"search", "--threshold", "2", "--row", "1 2 4 30 31 32", "--to", "2021-06-02"});
    EXPECT_EQ(r.out, "stop 2021-06-02 row 1 hits 2 + Z\nExamined: 1\n") << "the extra number does not count";

    // Only row 1 on 2 June reaches 6 hits. That day is a Wednesday, as is 9 June, so --mi off
    // leaves just Saturday 5 June; --from 3 June leaves two drawings. Neither run prints a stop.
    r = f.run(QStringList{"search", "--threshold", "6", "--mi", "off"} + rows);
    EXPECT_EQ(r.out, "Examined: 1\n");
    r = f.run(QStringList{"search", "--threshold", "6", "--from", "2021-06-03"} + rows);
    EXPECT_EQ(r.out, "Examined: 2\n");
}

TEST(OrakelSearch, WrongUsage) {
    CliFixture f;
    for (const QStringList& args : {QStringList{"search"}, QStringList{"search", "--threshold", "sechs"},
                                    QStringList{"search", "--threshold", "6", "--stop-at", "0"},
                                    QStringList{"search", "--threshold", "6", "--from", "1980-01-01"}}) {
        auto r = f.run(args);
        // Wrong usage ends with 2 before any output, so not even an Examined line appears.
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(OrakelAnalyse, ParamsPrintsTheReport) {
    CliFixture f;
    const QStringList args{"analyse", "params", "--date", "2021-06-02", "--seed", "7", "--set", "UpDown8=2"};
    auto r = f.run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.out.split(u'\n');
    // 18 with the empty piece that split() gives after the last line end.
    ASSERT_EQ(lines.size(), 18) << r.out.toStdString();
    EXPECT_EQ(lines[0], "Report: " + QDir(f.home.path()).absoluteFilePath("Test.txt"));
    EXPECT_EQ(lines[1], "Parameteranalyse");
    EXPECT_TRUE(lines[2].startsWith("0x\t=>\t")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("0x + ZZ\t=>\t"));
    EXPECT_EQ(lines[14], "6x\t=>\t0\t=>\t0");
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[16], "3 Ziehungen") << "5 and 9 June, then 9 June once more";
    QByteArray file = kotest::readFile(f.home.filePath("Test.txt"));
    // The file holds what was printed after the Report line, but with CR LF ends. The empty last
    // piece makes join() put the final line end back.
    EXPECT_EQ(QString::fromLatin1(file).replace("\r\n", "\n"), lines.mid(1).join(u'\n'));

    EXPECT_EQ(f.run(args).out, r.out) << "the same seed gives the same report";
}

TEST(OrakelAnalyse, ParamsWrongUsage) {
    CliFixture f;
    for (const QStringList& args :
         {QStringList{"analyse", "params", "--seed", "7"},
          QStringList{"analyse", "params", "--date", "2021-06-02"},
          QStringList{"analyse", "params", "--date", "2021-06-02", "--seed", "sieben"},
          QStringList{"analyse", "params", "--date", "2021-06-02", "--seed", "7", "--set", "CheckBox31=1"},
          QStringList{"analyse", "--date", "2021-06-02"}, QStringList{"analyse", "rows"}}) {
        auto r = f.run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    }
    // Checked once after the loop: all cases share the folder, and none may leave a report.
    EXPECT_FALSE(QFile::exists(f.home.filePath("Test.txt")));
}

TEST(OrakelAnalyse, NumbersPrintsTheTables) {
    CliFixture f;
    // The best comparison has 2 hits, so a threshold of 6 raises no question and --yes-to-all is
    // not needed.
    auto r = f.run({"analyse", "numbers", "--date", "2021-06-02", "--threshold", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // 2 June against 5 and 9 June: 2 and 1 hits; 5 June against 2 June: 2 hits, against 9 June none.
    QStringList expected{"Report: " + QDir(f.home.path()).absoluteFilePath("Test.rtf")};
    // Four comparisons make four counts: two with 2 hits, one with 1 and one with none. The fourth
    // table stays at zero.
    expected << tableLines({"0 0 1 0 0 0 0", "1 0 1 0 0 0 0", "0 1 0 0 0 0 0", "0 0 0 0 0 0 0"});
    EXPECT_EQ(r.lines(), expected);
    EXPECT_TRUE(kotest::readFile(f.home.filePath("Test.rtf")).startsWith("{\\rtf1"));
}

TEST(OrakelAnalyse, NumbersEndsAtTheFirstQuestionWithoutYesToAll) {
    CliFixture f;
    // Two hits reach this threshold, so a question comes up; left without a yes, the run fails and
    // writes no report. That has to be checked before the next run, which goes through.
    auto r = f.run({"analyse", "numbers", "--date", "2021-06-02", "--threshold", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QFile::exists(f.home.filePath("Test.rtf")));

    r = f.run({"analyse", "numbers", "--date", "2021-06-02", "--threshold", "2", "--yes-to-all"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The Report line and four tables of seven lines: 1 + 28.
    EXPECT_EQ(r.lines().size(), 29);
    EXPECT_EQ(f.run({"analyse", "numbers", "--date", "2021-06-02", "--threshold", "zwei"}).exitCode, 2);
}
