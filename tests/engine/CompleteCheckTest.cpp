// Komplettcheck: sorting, marks, hit labels, the tally, the sound, the Replay and Joker results.
#include <gtest/gtest.h>

#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using kotest::drawing;

namespace {

// Checks against 1 2 3 10 11 12, extra number 4, lucky number 3, Replay 5, Joker 123456.
struct CheckFixture : kotest::Fixture {
    CheckFixture()
        : Fixture({drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4, 3, 5, {1, 2, 3, 4, 5, 6})}) {}
    void check() { evaluate(QDate(2021, 6, 2)); }
    std::array<BoxColour, 6> marks(int r) const { return state.tips().rows[r].marks; }
};

constexpr BoxColour W = BoxColour::Window, L = BoxColour::Lime, Y = BoxColour::Yellow;

}  // namespace

TEST(CompleteCheck, SortsWritesTheSumAndMarksHits) {
    CheckFixture f;
    f.setRow(0, {"40", "7", "33", "1", "12", "5"});
    f.check();
    const TipRow& row = f.state.tips().rows[0];
    EXPECT_EQ(row.boxes, (std::array<QString, 6>{"1", "5", "7", "12", "33", "40"}));
    EXPECT_EQ(row.sumLabel, "98");
    EXPECT_EQ(row.hitsLabel, "2");
    EXPECT_EQ(row.hitsColour, TextColour::Black);
    EXPECT_EQ(f.marks(0), (std::array<BoxColour, 6>{L, W, W, L, W, W}));
    EXPECT_EQ(f.state.tips().Statistik[2][0], 1);
}

TEST(CompleteCheck, HitLabelsColoursTallyAndSound) {
    CheckFixture f;
    f.setRow(0, {"1", "2", "3", "10", "20", "30"});      // four hits
    f.setRow(1, {"1", "2", "3", "4", "20", "30"}, "3");  // three hits, extra, lucky
    f.setRow(2, {"20", "21", "22", "23", "24", "25"});   // nothing
    f.check();
    EXPECT_EQ(f.state.tips().rows[0].hitsLabel, "4");
    EXPECT_EQ(f.state.tips().rows[0].hitsColour, TextColour::Red);
    EXPECT_EQ(f.state.tips().rows[1].hitsLabel, "3 + Z + G");
    EXPECT_EQ(f.marks(1), (std::array<BoxColour, 6>{L, L, L, Y, W, W}));
    EXPECT_EQ(f.state.tips().rows[2].hitsLabel, "0");
    EXPECT_EQ(f.host.soundsPlayed, 2) << "one sound per row with three or more hits";
    EXPECT_EQ(f.state.tips().Statistik[4][0], 1);
    EXPECT_EQ(f.state.tips().Statistik[3][1], 1);
    EXPECT_EQ(f.state.tips().Statistik[0][0], 1);
}

TEST(CompleteCheck, UnconvertibleRowsAreShownUncheckedAndNotCounted) {
    CheckFixture f;
    f.setRow(0, {"1", "2", "3", "", "11", "12"}, "3");
    ko::StatePreset::tips(f.state).rows[0].sumLabel = "old";
    ko::StatePreset::tips(f.state).rows[0].marks[0] = L;
    f.check();
    const TipRow& row = f.state.tips().rows[0];
    EXPECT_EQ(row.lucky, "-");
    EXPECT_TRUE(row.sumLabel.isEmpty());
    EXPECT_TRUE(row.hitsLabel.isEmpty());
    EXPECT_EQ(f.marks(0), (std::array<BoxColour, 6>{W, W, W, W, W, W}));
    int counted = 0;
    for (const auto& entry : f.state.tips().Statistik) counted += entry[0] + entry[1];
    EXPECT_EQ(counted, 0);
}

TEST(CompleteCheck, MoreThanSixHitsAreNotCounted) {
    // A damaged record holding one number six times, and a row holding it twice.
    kotest::Fixture f({drawing(QDate(2021, 6, 2), {5, 5, 5, 5, 5, 5})});
    ko::StatePreset::tips(f.state).rows[0].boxes = {"5", "5", "20", "21", "22", "23"};
    f.evaluate(QDate(2021, 6, 2));
    EXPECT_EQ(f.state.tips().rows[0].hitsLabel, "12");
    int counted = 0;
    for (const auto& entry : f.state.tips().Statistik) counted += entry[0] + entry[1];
    EXPECT_EQ(counted, 0);
}

TEST(CompleteCheck, DoesNothingButResetTheTallyWhileDisabled) {
    CheckFixture f;
    f.setRow(0, {"40", "7", "33", "1", "12", "5"});
    f.check();
    f.state.setSortieren(false);
    f.setRow(0, {"9", "8", "7", "6", "5", "4"});
    f.state.Komplettcheck();
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "9") << "rows stay untouched";
    EXPECT_EQ(f.state.tips().rows[0].sumLabel, "98");
    for (auto& entry : f.state.tips().Statistik) EXPECT_EQ(entry, (std::array<int, 2>{0, 0}));
}

TEST(CompleteCheck, ReplayNumber) {
    struct Case {
        const char* losNr;
        QString caption;
        TextColour colour;
    } cases[] = {
        {"5", "Replay: 5", TextColour::Red},
        {"4", "Replay: 4", TextColour::Black},
        {"x", "untouched", TextColour::Black},  // not a number: the step ends quietly
    };
    for (const Case& c : cases) {
        CheckFixture f;
        QStringList lines(55);
        lines[12] = "Replay";
        f.state.setMessageLines(lines);
        f.state.setLosNr(c.losNr);
        ko::StatePreset::tips(f.state).LosnummerCaption = "untouched";
        f.check();
        EXPECT_EQ(f.state.tips().LosnummerCaption, c.caption) << c.losNr;
        EXPECT_EQ(f.state.tips().LosnummerColour, c.colour) << c.losNr;
    }
}

TEST(CompleteCheck, JokerLotNumbers) {
    struct Case {
        std::array<int, 6> lot1, lot2;
        bool enable2;
        QString caption;
    } cases[] = {
        {{9, 2, 3, 4, 5, 6}, {}, false, "Joker1: -23456"},
        {{9, 9, 9, 9, 9, 5}, {}, false, "untouched"},  // the last digit differs
        {{9, 2, 3, 4, 5, 6}, {0, 0, 3, 0, 5, 6}, true, "Joker2: --3-56"},
    };
    for (const Case& c : cases) {
        CheckFixture f;
        ko::StatePreset::tips(f.state).LosnummerCaption = "untouched";
        f.state.slip().setJokerLot(0, {true, c.lot1});
        f.state.slip().setJokerLot(1, {c.enable2, c.lot2});
        f.check();
        EXPECT_EQ(f.state.tips().LosnummerCaption, c.caption);
    }
}

TEST(CompleteCheck, JokerOfADrawingWithoutJokerNumber) {
    kotest::Fixture f(
        {drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}), drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})});
    f.state.slip().setJokerLot(0, {true, {1, 1, 1, 1, 1, 0}});
    f.evaluate(QDate(2021, 6, 2));  // not the newest: the Joker comparison runs all the same
    EXPECT_EQ(f.state.tips().LosnummerCaption, "Joker1: -----0");
    EXPECT_EQ(f.state.tips().LosnummerColour, TextColour::Red);
}
