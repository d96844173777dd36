// orakel stats on a small history: the output format, the options and wrong usage.
#include <gtest/gtest.h>

#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

// Puts "stats" before the arguments and passes them to JuneHome::run, which this run hides and
// which adds the folder and the fixed day. run({"numbers"}) thus calls orakel with --home, --today
// 2021-06-10, stats, numbers.
struct StatsFixture : kotest::JuneHome {
    kotest::ToolResult run(const QStringList& args) const {
        return JuneHome::run(QStringList{"stats"} + args);
    }
};

}  // namespace

TEST(OrakelStats, NumbersFromTheDesignedStartDate) {
    StatsFixture f;
    auto r = f.run({"numbers"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.lines();
    // The title and the axis come first, then a row for each number from 1 to 42. Number n is
    // therefore at index n + 1: 42 is lines[43].
    ASSERT_EQ(lines.size(), 2 + 42);
    // Sums 39, 133 and 45: 217 / 3 = 72.3.
    EXPECT_EQ(lines[0],
              "title: Verteilung der gezogenen Zahlen     Ziehungen: 3    Durchschnittliche Quersumme: 72");
    // The axis spans the lowest and the highest count: 42 was not drawn at all, 3 was drawn twice.
    EXPECT_EQ(lines[1], "axis: 0 2");
    EXPECT_EQ(lines[2], "1 1 green");
    EXPECT_EQ(lines[3], "2 1 red");
    EXPECT_EQ(lines[4], "3 2 red");
    EXPECT_EQ(lines[43], "42 0 green");
}

TEST(OrakelStats, RangeAndDayFilters) {
    StatsFixture f;
    // From the first drawing's date: pairs leave it out; without Wednesdays only the Saturday remains.
    auto r = f.run({"pairs", "--from", "2021-06-02"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.lines().value(0), "title: Ziehungen: 2     Paare gefunden : 5");
    EXPECT_EQ(r.lines().value(1), "axis: 0 1");
    // Rows begin at index 2, so index 6 is the fifth row.
    EXPECT_EQ(r.lines().value(6), "5 1 default");

    // A date may also be written dd.mm.yyyy. The end date itself is included: the drawing of
    // Saturday 5 June stays, and its sum of 133 is the average.
    r = f.run({"numbers", "--mi", "off", "--to", "05.06.2021"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines().value(0).contains("Ziehungen: 1    Durchschnittliche Quersumme: 133"));

    // With both weekdays off no drawing is left to average, so a dash takes the place of the
    // number.
    r = f.run({"numbers", "--sa", "off", "--mi", "off"});
    EXPECT_EQ(r.lines().value(0),
              "title: Verteilung der gezogenen Zahlen     Ziehungen: 0    Durchschnittliche Quersumme: -");
    EXPECT_EQ(r.lines().value(1), "axis: 0 0");
}

TEST(OrakelStats, SumsScaleAutomatically) {
    StatsFixture f;
    auto r = f.run({"sums"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.lines();
    EXPECT_EQ(lines.value(0), "title: Verteilung der Quersummen     Ziehungen: 3    Durchschnitt: 72");
    EXPECT_EQ(lines.value(1), "axis: auto");
    // Rows run from the smallest sum, 39, to the largest, 133. A sum in between that did not
    // occur, such as 40, still gets its row with a zero.
    EXPECT_EQ(lines.value(2), "39 1 default");
    EXPECT_EQ(lines.value(3), "40 0 default");
    EXPECT_EQ(lines.last(), "133 1 default");
}

TEST(OrakelStats, JokerModes) {
    StatsFixture f;
    // Position 3 holds 3, 1, 3; outstanding is the default.
    auto r = f.run({"joker3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Counting back from the newest drawing, digit 3 is found in the first and digit 1 in the
    // second. A digit that was not drawn gets 3, the number of drawings. The average is 7 / 3,
    // shown as 2.
    EXPECT_EQ(r.lines(),
              QStringList({"title: Verteilung der gezogenen Zahlen  Ziehungen: 3    Durchschnitt: 2",
                           "axis: 1 3", "0 3 green", "1 2 green", "2 3 green", "3 1 green", "4 3 green",
                           "5 3 green", "6 3 green", "7 3 green", "8 3 green", "9 3 green"}));
    r = f.run({"joker3", "--how-often"});
    EXPECT_EQ(r.lines().mid(1, 5),
              QStringList({"axis: 0 2", "0 0 green", "1 1 green", "2 0 green", "3 2 green"}));
    EXPECT_EQ(f.run({"joker3", "--outstanding"}).out, f.run({"joker3"}).out);
    r = f.run({"joker", "--how-often"});
    EXPECT_TRUE(r.lines().value(0).endsWith("Durchschnitt: 22"));  // digit sums 21, 24, 21
}

TEST(OrakelStats, WrongUsage) {
    StatsFixture f;
    const QStringList cases[] = {
        {},
        {"bogus"},
        {"joker7"},
        {"numbers", "sums"},
        {"numbers", "--outstanding"},
        {"pairs", "--how-often"},
        {"joker", "--outstanding", "--how-often"},
        {"numbers", "--from", "1990-03-16"},
        {"numbers", "--from", "yesterday"},
        {"numbers", "--sa", "maybe"},
        {"numbers", "--colour", "red"},
    };
    // Wrong usage ends with 2 and prints nothing to standard output, unlike the 1 of a missing
    // history below.
    for (const QStringList& args : cases) {
        auto r = f.run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
    }
    // The earliest start date accepted; the day before it is among the refused cases above.
    EXPECT_EQ(f.run({"numbers", "--from", "1990-03-17"}).exitCode, 0);
}

TEST(OrakelStats, MissingHistoryIsAnError) {
    QTemporaryDir home;
    // Calls runTool directly because JuneHome would write the history. The folder exists here;
    // only a folder that is itself absent is made with an empty history.
    auto r = kotest::runTool("orakel", {"--home", home.path(), "stats", "numbers"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("ZahlenCH.dat"));
}
