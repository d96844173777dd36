// orakel tips, count-lines and distribution on a small history: output formats, exit codes, wrong usage.
#include <gtest/gtest.h>

#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

// Runs orakel's calculation commands against a small drawing history and checks the text and exit
// codes they give. Each test makes its own JuneHome. The checks on tips rely on a fixed line
// order: the pool at index 0, rows 1 to 14 at their own numbers, then statistics, Replay number,
// attempts and status. Exit code 0 stands for a finished run, 1 for a calculation or input that
// failed, 2 for wrong usage.
const QString kDone = QStringLiteral("Status: Die Berechnung ist beendet");
const QString kNotAll = QStringLiteral("Status: Nicht alle Tipps konnten berechnet werden");

// The numbers of the fourteen row lines "r: b1 .. b6 | L | ...", "_" for an empty box.
QStringList rowNumbers(const QStringList& lines) {
    QStringList rows;
    // "1: 30 31 32 40 41 42 | - |" is cut at the first bar, loses "1:" and becomes "30 31 32 40 41
    // 42". value() gives an empty string where the output is too short, so a missing row does not
    // crash the test. Row r ends up at index r - 1.
    for (int r = 1; r <= 14; ++r) rows << lines.value(r).section(u'|', 0, 0).section(u' ', 1).trimmed();
    return rows;
}

}  // namespace

TEST(OrakelTips, TheSameSeedPrintsTheSameTips) {
    kotest::JuneHome home;
    auto first = home.run({"tips", "--seed", "123"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    QStringList lines = first.lines();
    // Asserted, not just expected, because the lines up to index 18 are read directly below.
    ASSERT_EQ(lines.size(), 1 + 14 + 2 + 2);
    // The newest drawing 5 6 7 8 9 10 is kept out of the pool (UpDown4 is 0).
    EXPECT_TRUE(lines[0].startsWith("Pool: ")) << lines[0].toStdString();
    // The blanks around the number keep 17 or 27 from matching; the one appended lets the last
    // number of the line match too.
    EXPECT_FALSE((lines[0] + " ").contains(" 7 "));
    EXPECT_TRUE((lines[0] + " ").contains(" 42 "));
    EXPECT_TRUE(lines[1].startsWith("1: "));
    EXPECT_TRUE(lines[15].startsWith("Statistik: "));
    EXPECT_TRUE(lines[16].startsWith("Losnummer: "));
    EXPECT_TRUE(lines[17].startsWith("Attempts: "));
    EXPECT_EQ(lines[18], kDone);
    for (const QString& row : rowNumbers(lines)) EXPECT_FALSE(row.contains(u'_')) << row.toStdString();

    EXPECT_EQ(home.run({"tips", "--seed", "123"}).out, first.out);
    // Only the rows are compared, so a difference in another line alone would not pass for
    // different tips.
    EXPECT_NE(rowNumbers(home.run({"tips", "--seed", "124"}).lines()), rowNumbers(lines));
}

TEST(OrakelTips, SettingsRowsAndLocks) {
    kotest::JuneHome home;
    auto r = home.run({"tips", "--seed", "5", "--set", "UpDown8=3", "--set", "CheckBox33=0", "--row",
                       "40 41 42 30 31 32 4", "--lock", "1", "--end", "2021-06-05"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.lines();
    // The row was given as 40 41 42 30 31 32 and comes back in ascending order.
    EXPECT_EQ(rowNumbers(lines).value(0), "30 31 32 40 41 42");
    EXPECT_TRUE(lines[1].contains("| - |")) << lines[1].toStdString();  // a locked row 1 to 5 gets "-"
    EXPECT_FALSE(rowNumbers(lines).value(2).contains(u'_'));
    // UpDown8=3 has rows 1 to 3 filled; index 3 is row 4, which stays empty.
    EXPECT_EQ(rowNumbers(lines).value(3), "_ _ _ _ _ _");
    // The end date 5 June: its drawing 3 11 19 24 35 41 is the last, and stays out of the pool.
    EXPECT_FALSE((" " + lines[0] + " ").contains(" 19 "));
    // The newest drawing, 5 6 7 8 9 10, lies after the end date, so it no longer keeps 5 out.
    EXPECT_TRUE((" " + lines[0] + " ").contains(" 5 "));
}

TEST(OrakelTips, TheBudgetAndTheSmallPoolExitOne) {
    kotest::JuneHome home;
    auto r = home.run({"tips", "--set", "UpDown7=1", "--set", "UpDown1=279"});
    EXPECT_EQ(r.exitCode, 1);
    // A run that gives up still prints its full output, so attempts and status keep their places.
    EXPECT_EQ(r.lines().value(17), "Attempts: 1000");
    EXPECT_EQ(r.lines().value(18), kNotAll);

    r = home.run({"tips", "--set", "CheckBox15=1", "--set", "CheckBox14=0", "--set", "CheckBox10=0"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.lines().value(0), "Pool:");
    // With an empty pool no attempt is made at all, unlike the 1000 above.
    EXPECT_EQ(r.lines().value(17), "Attempts: 0");
    EXPECT_EQ(r.lines().value(18), kNotAll);
}

TEST(OrakelTips, AValueListAnswersTheDialogWithRechnen) {
    kotest::JuneHome home;
    QByteArray list;
    // One line for each number from 1 to 42: 20 gets the value 2, 21 gets 3, up to 11 for 29, and
    // the others stay blank. The value is how often the number enters the pool, hence 20 twice and
    // 21 three times below.
    for (int n = 1; n <= 42; ++n)
        list += (n >= 20 && n <= 29 ? QByteArray::number(n - 18) : QByteArray()) + "\r\n";
    kotest::writeFile(home.home.filePath("liste.hlw"), list);
    auto r =
        home.run({"tips", "--seed", "1", "--values", home.home.filePath("liste.hlw"), "--set", "UpDown8=2"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines()[0].startsWith("Pool: 20 20 21 21 21 22 ")) << r.lines()[0].toStdString();
    // An empty box "_" converts to 0 and fails the range check too.
    for (const QString& n : rowNumbers(r.lines()).mid(0, 2).join(u' ').split(u' '))
        EXPECT_TRUE(n.toInt() >= 20 && n.toInt() <= 29) << n.toStdString();

    // Only the ten numbers with a value can form lines. Locking row 2, which is empty, does not
    // stop count-lines, whereas tips refuses an empty locked row.
    auto lines =
        home.run({"count-lines", "--values", home.home.filePath("liste.hlw"), "--set", "CheckBox28=0",
                  "--set", "CheckBox18=0", "--set", "UpDown1=21", "--seed", "3", "--lock", "2"});
    ASSERT_EQ(lines.exitCode, 0) << lines.err.toStdString();
    EXPECT_EQ(lines.out, "Lines: 210 of 5245786\n");  // C(10, 6)

    kotest::writeFile(home.home.filePath("liste.hlw"), "1\nzwei\n");
    r = home.run({"tips", "--values", home.home.filePath("liste.hlw")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("zwei")) << r.err.toStdString();
}

TEST(OrakelTips, FailuresAndWrongUsage) {
    kotest::JuneHome home;
    auto r = home.run({"tips", "--lock", "4"});  // an empty locked row
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("Reihe 4")) << r.err.toStdString();

    // Each case goes to both commands. Several sit just past a limit: 4294967296 is 2^32, one more
    // than 32 bits hold, and 1990-03-16 is the day before the start date accepted below.
    for (const QStringList& args : {QStringList{"--set", "CheckBox21=1"},
                                    {"--set", "CheckBox2=2"},
                                    {"--set", "UpDown19=0"},
                                    {"--set", "UpDown12=80"},
                                    {"--set", "RadioGroup1=3"},
                                    {"--set", "RadioGroup2=1"},
                                    {"--set", "UpDown7"},
                                    {"--seed", "4294967296"},
                                    {"--seed", "x"},
                                    {"--lock", "0"},
                                    {"--from", "1990-03-16"},
                                    {"--end", "bald"},
                                    {"--bogus"},
                                    {"extra"}}) {
        EXPECT_EQ(home.run(QStringList{"tips"} + args).exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(home.run(QStringList{"count-lines"} + args).exitCode, 2) << args.join(u' ').toStdString();
    }
    // The accepted side of those limits: RadioGroup1 may be 2 but not 3, and a seed may be
    // negative.
    EXPECT_EQ(home.run({"tips", "--set", "UpDown17=6", "--set", "CheckBox35=0", "--set", "RadioGroup1=2",
                        "--from", "1990-03-17", "--seed", "-7"})
                  .exitCode,
              0);
}

TEST(OrakelCountLines, DefaultAndStrict) {
    kotest::JuneHome home;
    auto r = home.run({"count-lines"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(r.out.startsWith("Lines: ")) << r.out.toStdString();
    const int lines = r.out.section(u' ', 1, 1).toInt();
    EXPECT_GT(lines, 100000);
    EXPECT_LT(lines, 5245786);
    // Neither a given row nor the seed changes the count.
    EXPECT_EQ(home.run({"count-lines", "--row", "1 2 3 4 5 6", "--seed", "9"}).out, r.out);
    r = home.run({"count-lines", "--set", "UpDown1=250", "--set", "UpDown2=50"});
    EXPECT_EQ(r.out, "Lines: 0 of 5245786\n");
}

TEST(OrakelDistribution, CountsTheRowsInTheFormatOfStats) {
    kotest::JuneHome home;
    auto r = home.run({"distribution", "--row", "1 2 3 4 5 6", "--row", "2 3 4 5 6 7"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 2 + 42);
    EXPECT_EQ(lines[0], "title: Verteilung der Tipps");
    EXPECT_EQ(lines[1], "axis: 0 2");
    EXPECT_EQ(lines[2], "1 1 green");
    // Number n stands at index n + 1. The two rows share 2 to 6, which count 2, while 1 and 7
    // occur once; this also sets the axis end to 2.
    EXPECT_EQ(lines[3], "2 2 red");
    EXPECT_EQ(lines[8], "7 1 red");
    // Numbers in no row are still listed, with a count of 0.
    EXPECT_EQ(lines[43], "42 0 green");
}
