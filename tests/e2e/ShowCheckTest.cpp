// orakel show and orakel check on a small history.
#include <gtest/gtest.h>

#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

using CliFixture = kotest::JuneHome;

}  // namespace

TEST(OrakelShow, ShowsTheNewestAndSteps) {
    CliFixture f;
    auto r = f.run({"show"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              "Position: 2\n"
              "Label29: Mi 09.06.21    5  6  7  8  9  10     G:1   R:2\n"
              "Label13: QS: 45\n"
              "Label77: Mi 09.06.21   1 2 3 4 5 6 \n");

    // Two steps back and one forward from the newest drawing end one place before it, at position
    // 1. The date is given here as dd.mm.yyyy; check below takes yyyy-mm-dd.
    r = f.run({"show", "09.06.2021", "--mi", "off", "--step", "prev", "--step", "prev", "--step", "next"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.lines().value(0), "Position: 1");
    EXPECT_EQ(r.lines().value(3), "Label77: Sa 05.06.21    0  4  1  9  3  7");
}

TEST(OrakelShow, TheWeekdayIsTheSystemLocalesWhateverTheLanguage) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* language;  // --lang
        const char* line29;
    };
    // LC_ALL decides when it has a value; an empty one counts as unset and LANG takes over. In
    // each case --lang names another language than the expected weekday's, so a weekday taken from
    // it would fail.
    const Case cases[] = {
        {"de_CH.UTF-8", "C.UTF-8", "en", "Mi 09.06.21"},
        {"en_US.UTF-8", "de_CH.UTF-8", "de", "Wed 09.06.21"},
        {"", "en_GB.UTF-8", "de", "Wed 09.06.21"},
        {"", "fr_CH.UTF-8", "it", "mer. 09.06.21"},
    };
    CliFixture f;
    for (const Case& c : cases) {
        QProcessEnvironment environment = kotest::toolEnvironment();
        // LC_TIME ranks above LANG, so one inherited from the machine running the tests would
        // decide the two cases with an empty LC_ALL.
        environment.remove(QStringLiteral("LC_TIME"));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.lcAll));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        auto r = f.run({"--lang", c.language, "show"}, environment);
        ASSERT_EQ(r.exitCode, 0) << c.lcAll << c.lang << r.err.toStdString();
        const QString date = QString::fromUtf8(c.line29);
        EXPECT_EQ(r.lines().value(1), "Label29: " + date + "    5  6  7  8  9  10     G:1   R:2") << c.line29;
        EXPECT_EQ(r.lines().value(3), "Label77: " + date + "   1 2 3 4 5 6 ") << c.line29;
    }
}

// The two runs depend on their order: the first finds no history, fails and leaves a file behind;
// the second finds that file and succeeds with blank labels. JuneHome would not do here, as it
// writes a history at once.
TEST(OrakelShow, MissingAndEmptyHistory) {
    QTemporaryDir home;
    auto r = kotest::runTool("orakel", {"--home", home.path(), "show"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Lesen Sie zuerst die Daten der Ziehungen ein"));
    EXPECT_TRUE(QFile::exists(home.filePath("ZahlenCH.dat")));

    r = kotest::runTool("orakel", {"--home", home.path(), "show"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Position: 0\nLabel29: \nLabel13: \nLabel77: \n");
}

// Row 1 is given unsorted and comes out sorted. In row 3 the 43 and the x become blanks, and the
// row keeps the order it was typed in, with no sum and no hits.
TEST(OrakelCheck, PrintsRowsTallyAndReplayLabel) {
    CliFixture f;
    auto r = f.run({"check", "2021-06-02", "--row", "40 7 33 1 12 5", "--row", "1 2 3 4 5 6 3", "--row",
                    "07 43 x 1 2 3", "--replay", "5", "--joker", "1:923456"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.lines();
    // Fourteen rows, the tally and the Losnummer line; an ASSERT, because the fixed indexes below
    // rely on it.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], "1: 1 5 7 12 33 40 | - | sum 98 | hits 2 (black) | marks 1 0 0 1 0 0");
    EXPECT_EQ(lines[1], "2: 1 2 3 4 5 6 | 3 | sum 21 | hits 3 + Z + G (red) | marks 1 1 1 2 0 0");
    EXPECT_EQ(lines[2], "3: 7 _ _ 1 2 3 | - | sum _ | hits _ (black) | marks 0 0 0 0 0 0");
    EXPECT_EQ(lines[13], "14: _ _ _ _ _ _ | - | sum _ | hits _ (black) | marks 0 0 0 0 0 0");
    // Row 1 counts before the slash under 2 hits, row 2 with its + G after the slash under 3.
    // Incomplete rows are not counted.
    EXPECT_EQ(lines[14], "Statistik: 0:0/0 1:0/0 2:1/0 3:0/1 4:0/0 5:0/0 6:0/0");
    // Both --replay and --joker were given, and the label shows the Joker, with a dash for its
    // first digit.
    EXPECT_EQ(lines[15], "Losnummer: Joker1: -23456 (red)");
}

TEST(OrakelCheck, WrongUsageExitsWithTwo) {
    CliFixture f;
    QStringList fifteen;
    // One row more than the fourteen that check prints.
    for (int i = 0; i < 15; ++i)
        fifteen << "--row"
                << "1 2 3 4 5 6";
    const QStringList cases[] = {{"check", "--row", "1 2 3"},
                                 {"check", "--joker", "4:123456"},
                                 {"check", "--joker", "1:12345"},
                                 QStringList{"check"} + fifteen,
                                 {"show", "--step", "sideways"},
                                 {"show", "--sa", "maybe"},
                                 {"nonsense"}};
    for (const QStringList& args : cases) EXPECT_EQ(f.run(args).exitCode, 2) << args.join(' ').toStdString();
}
