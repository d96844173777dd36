// Zettelcheck: hits, extra-number marks, the lucky number and where a bad text stops the check.
#include <gtest/gtest.h>

#include "model/RowCheck.h"

using namespace ko;

namespace {

// Fills the places in order without a bounds check: more than six texts would write past the
// array, fewer leave null strings at the end.
std::array<QString, 6> row(std::initializer_list<const char*> texts) {
    std::array<QString, 6> r;
    int i = 0;
    for (const char* t : texts) r[i++] = QString::fromLatin1(t);
    return r;
}

// The leading 0 takes place 0, which puts the drawn numbers at 1 to 6, the extra number at 7 and
// the lucky number at 8.
const CheckDrawing kDrawing{0, 1, 2, 3, 10, 11, 12, 4, 3};  // numbers 1 2 3 10 11 12, extra 4, lucky 3

}  // namespace

// In treffer, 1 marks a hit and 2 the extra number. In the first case 1, 2 and 3 hit, while the 4
// gets a 2 and sets Zusatz but leaves Gewinn at 3. In the bad text case counting ends at "abc":
// Gewinn stays 1 although 3, 10, 11 and 12 would match.
TEST(RowCheck, Cases) {
    struct Case {
        const char* name;
        std::array<QString, 6> texts;
        const char* lucky;
        int gewinn;
        std::array<int, 6> treffer;
        bool zusatz, super;
    } cases[] = {
        {"hits, extra and lucky",
         row({"1", "2", "3", "4", "5", "6"}),
         "3",
         3,
         {1, 1, 1, 2, 0, 0},
         true,
         true},
        {"no lucky number", row({"1", "2", "3", "4", "5", "6"}), "-", 3, {1, 1, 1, 2, 0, 0}, true, false},
        {"a number twice counts twice",
         row({"1", "1", "20", "21", "22", "23"}),
         "1",
         2,
         {1, 1, 0, 0, 0, 0},
         false,
         false},
        {"filled with zeros",
         row({"10", "11", "0", "0", "0", "0"}),
         "0",
         2,
         {1, 1, 0, 0, 0, 0},
         false,
         false},
        {"stops at the bad text in the first pass",
         row({"1", "abc", "3", "10", "11", "12"}),
         "3",
         1,
         {1, 0, 0, 0, 0, 0},
         false,
         false},
        {"empty first box gives nothing",
         row({"", "2", "3", "10", "11", "12"}),
         "3",
         0,
         {0, 0, 0, 0, 0, 0},
         false,
         false},
    };
    for (const Case& c : cases) {
        RowCheckResult r = Zettelcheck(c.texts, QString::fromLatin1(c.lucky), kDrawing);
        EXPECT_EQ(r.Gewinn, c.gewinn) << c.name;
        // Treffer counts its positions from 1, the table from 0.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(r.Treffer[k + 1], c.treffer[k]) << c.name << " position " << k + 1;
        EXPECT_EQ(r.Zusatz, c.zusatz) << c.name;
        EXPECT_EQ(r.Super, c.super) << c.name;
    }
}

// The zeros that fill a short row equal an extra number of 0, so position 3 is marked 2 and Zusatz
// is set, while Gewinn stays 2 for the numbers 1 and 2.
TEST(RowCheck, ZerosMarkAnExtraNumberOfZero) {
    CheckDrawing noExtra{0, 1, 2, 3, 10, 11, 12, 0, 3};
    RowCheckResult r = Zettelcheck(row({"1", "2", "0", "0", "0", "0"}), "0", noExtra);
    EXPECT_EQ(r.Gewinn, 2);
    EXPECT_TRUE(r.Zusatz);
    EXPECT_EQ(r.Treffer[3], 2);
    EXPECT_FALSE(Zettelcheck(row({"1", "2", "5", "6", "7", "8"}), "-", noExtra).Zusatz);
}
