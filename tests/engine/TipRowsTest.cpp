// The tip rows: the change check, locking and clearing.
#include <gtest/gtest.h>

#include "support/TestHistory.h"

using namespace ko;

// The cases sit on both sides of each bound: 0 and 43 come back as an empty text, 1 and 42 stay. A
// kept number is written anew, so "07" becomes "7" and " 9" loses its space.
TEST(TipRows, ChangeCheckKeepsOnlyNumbersFromOneTo42) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"07", "7"}, {"42", "42"}, {"1", "1"}, {"43", ""}, {"0", ""},
                 {"50", ""},  {"abc", ""},  {"", ""},   {"-3", ""}, {" 9", "9"}};
    for (const Case& c : cases) EXPECT_EQ(Edit1Change(QString::fromLatin1(c.typed)), c.kept) << c.typed;
}

TEST(TipRows, RowTableNamesEveryBoxOnce) {
    std::set<int> boxes;
    for (const RowControls& row : kRowControls)
        for (int b : row.boxNumbers) EXPECT_TRUE(boxes.insert(b).second) << b;
    // 14 rows of six boxes make 84, which together with the insert check rules out both a missing
    // and a repeated number.
    EXPECT_EQ(boxes.size(), 84u);
    EXPECT_EQ(rowBoxOf(98), (std::pair<int, int>{12, 1}));
    EXPECT_EQ(rowBoxOf(107), (std::pair<int, int>{13, 5}));
    // A number outside the table gives -1 for row and box. Both count from zero, so 107 above is
    // the sixth box of the last row.
    EXPECT_EQ(rowBoxOf(37), (std::pair<int, int>{-1, -1}));
}

TEST(TipRows, ClearingKeepsLockedRows) {
    kotest::Fixture f;
    for (int r = 0; r < 14; ++r) f.setRow(r, {"1", "2", "3", "4", "5", "6"}, "3");
    f.state.Komplettcheck();
    f.state.Label30Click(1);
    f.state.Label30Click(4);
    // The fixture switches the flag on, so it is turned off here to show that clearing does not
    // leave it on.
    f.state.setSortieren(false);
    f.state.SpeedButton11Click();
    EXPECT_FALSE(f.state.tips().sortieren) << "the flag is put back";
    for (int r = 0; r < 14; ++r) {
        bool locked = r == 1 || r == 4;
        EXPECT_EQ(f.state.tips().rows[r].isEmpty(), !locked) << r;
        EXPECT_EQ(f.state.tips().rows[r].lucky, locked ? "3" : "-") << r;
        EXPECT_EQ(f.state.tips().rows[r].sumLabel.isEmpty(), !locked) << r;
    }
}

TEST(TipRows, LockToggles) {
    kotest::Fixture f;
    f.state.Label30Click(2);
    EXPECT_TRUE(f.state.tips().rows[2].locked);
    f.state.Label30Click(2);
    EXPECT_FALSE(f.state.tips().rows[2].locked);
}

TEST(TipRows, ClearingAsksFirst) {
    kotest::Fixture f;
    // Indexes 50 and 51 are assigned below, which needs a list of at least 52 entries.
    QStringList lines(52);
    lines[50] = "Alle löschen?";
    lines[51] = "Löschen";
    f.state.setMessageLines(lines);
    f.setRow(0, {"1", "2", "3", "4", "5", "6"});
    f.host.answer = false;
    EXPECT_FALSE(f.state.Loeschendertipp());
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "1");
    f.host.answer = true;
    EXPECT_TRUE(f.state.Loeschendertipp());
    EXPECT_TRUE(f.state.tips().rows[0].isEmpty());
}

// The first box tells whether the check ran: 6 as typed while the flag is off, 1 once leaving a
// box has sorted the row.
TEST(TipRows, LeavingABoxChecksOnlyWhileEnabled) {
    kotest::Fixture f;
    f.setRow(0, {"6", "5", "4", "3", "2", "1"});
    f.state.setSortieren(false);
    f.state.Edit1Exit();
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "6");
    f.state.setSortieren(true);
    f.state.Edit1Exit();
    EXPECT_EQ(f.state.tips().rows[0].boxes[0], "1");
}
