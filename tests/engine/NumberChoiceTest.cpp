// The number-choice dialog's logic: weights and their sign, value lists, the pool from weights, the random
// fill and the row editor.
#include <gtest/gtest.h>

#include <set>

#include "core/Errors.h"
#include "generation/NumberChoice.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

// The dialog as list mode leaves it for the pool 7 (weight 3) and 12 (weight 1).
NumberChoice sevenAndTwelve() { return listModeChoice({7, 12, 7, 7}); }

QString sentence(int n, const char* weight) {
    return QStringLiteral("Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein").arg(n).arg(weight);
}

}  // namespace

TEST(NumberChoice, ListModeShowsThePoolAsCheckedBoxesWithTheirCounts) {
    NumberChoice c = sevenAndTwelve();
    for (int n = 1; n <= 42; ++n) EXPECT_EQ(c.checked[n], n == 7 || n == 12) << n;
    EXPECT_EQ(c.weight[7], "3");
    EXPECT_EQ(c.weight[12], "1");
    EXPECT_EQ(c.weight[13], "0");
    EXPECT_TRUE(c.rechnenVisible);
    EXPECT_FALSE(c.zufallVisible);
}

TEST(NumberChoice, ClicksChangeTheWeightBySign) {
    NumberChoice c = sevenAndTwelve();
    c.weight[17] = QStringLiteral("2");
    c.setChecked(17, true);  // a left click checks, then its button is released
    c.CheckBox17MouseDown(17, false);
    EXPECT_TRUE(c.checked[17]);
    EXPECT_EQ(c.weight[17], "3");
    EXPECT_EQ(c.status, sentence(17, "3"));

    c.CheckBox17MouseDown(12, true);  // right click on a checked box of weight 1
    EXPECT_EQ(c.weight[12], "0");
    EXPECT_FALSE(c.checked[12]);

    c.weight[20] = QStringLiteral("5");
    c.CheckBox17MouseDown(20, true);  // right click on an unchecked box: nothing but the sign
    EXPECT_EQ(c.weight[20], "5");
    c.setChecked(20, true);  // the next left click subtracts
    EXPECT_EQ(c.weight[20], "4");
    c.CheckBox17MouseDown(20, false);
    c.setChecked(20, false);  // unchecking keeps the weight
    EXPECT_EQ(c.weight[20], "4");

    c.weight[30] = QStringLiteral("x");  // a loaded line that is no number
    c.setChecked(30, true);
    EXPECT_EQ(c.weight[30], "0");
    EXPECT_FALSE(c.checked[30]);
    c.CheckBox1MouseMove(7);
    EXPECT_EQ(c.status, sentence(7, "3"));
}

TEST(NumberChoice, RechnenBuildsThePoolFromTheWeights) {
    NumberChoice c = sevenAndTwelve();
    c.setChecked(1, true);  // weight 0 -> 1
    c.weight[1] = QStringLiteral("0");
    c.setChecked(2, true);
    c.weight[2] = QStringLiteral("-4");
    EXPECT_EQ(c.poolFromWeights(), (NumberPool{1, 7, 7, 7, 12}));

    c.weight[12] = QStringLiteral("zwölf");
    try {
        c.poolFromWeights();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("12")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("zwölf"));
    }
    c.weight[12] = QString::number(kMaxPoolEntries);
    EXPECT_THROW(c.poolFromWeights(), Error);
    c.weight[12] = QString::number(kMaxPoolEntries - 4);
    EXPECT_EQ(c.poolFromWeights().size(), size_t(kMaxPoolEntries));
}

TEST(NumberChoice, ValueListsRoundTripWithTheirEdgeCases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.hlw");
    NumberChoice c = sevenAndTwelve();
    c.SpeedButton1Save(path);
    QByteArray expected;
    for (int n = 1; n <= 42; ++n) expected += (n == 7 ? "3" : n == 12 ? "1" : "") + QByteArray("\r\n");
    EXPECT_EQ(kotest::readFile(path), expected);

    NumberChoice loaded;
    loaded.SpeedButton2Load(path);
    for (int n = 1; n <= 42; ++n) {
        EXPECT_EQ(loaded.checked[n], n == 7 || n == 12) << n;
        EXPECT_EQ(loaded.weight[n], n == 7 ? "3" : "1") << n;
    }
    // A right click leaves the next check subtracting; the loaded list still stands as the file says.
    NumberChoice afterRightClick = sevenAndTwelve();
    afterRightClick.CheckBox17MouseDown(12, true);
    afterRightClick.SpeedButton2Load(path);
    for (int n = 1; n <= 42; ++n) EXPECT_EQ(afterRightClick.checked[n], n == 7 || n == 12) << n;
    EXPECT_EQ(afterRightClick.weight[12], "1");

    NumberChoice none;  // every box unchecked: 42 empty lines
    for (int n = 1; n <= 42; ++n) none.setChecked(n, false);
    none.SpeedButton1Save(path);
    EXPECT_EQ(kotest::readFile(path), QByteArray(42 * 2, '\0').replace(QByteArray(2, '\0'), "\r\n"));

    NumberChoice created;  // checked with empty weights: written as 1
    created.SpeedButton1Save(path);
    EXPECT_EQ(created.weight[5], "1");
    EXPECT_TRUE(kotest::readFile(path).startsWith("1\r\n1\r\n"));

    // Ten lines: boxes 11 to 42 unchecked with weight 1. 49 lines: the first 42.
    kotest::writeFile(path, "2\n\n4\n\n\n\n\n\n\nabc\n");
    loaded.SpeedButton2Load(path);
    EXPECT_TRUE(loaded.checked[1] && !loaded.checked[2] && loaded.checked[3] && loaded.checked[10]);
    EXPECT_EQ(loaded.weight[10], "abc");  // kept as it stands, refused when the pool is rebuilt
    EXPECT_EQ(loaded.weight[2], "1");
    EXPECT_FALSE(loaded.checked[11] || loaded.checked[42]);
    EXPECT_THROW(loaded.poolFromWeights(), Error);
    QByteArray long49;
    for (int n = 1; n <= 49; ++n) long49 += QByteArray::number(n) + "\r\n";
    kotest::writeFile(path, long49);
    loaded.SpeedButton2Load(path);
    EXPECT_EQ(loaded.poolFromWeights().size(), size_t(42 * 43 / 2));

    EXPECT_THROW(loaded.SpeedButton2Load(dir.filePath("fehlt.hlw")), FileError);
    EXPECT_THROW(loaded.SpeedButton1Save(dir.filePath("kein/Ordner.hlw")), FileError);
    EXPECT_EQ(defaultValueListName(dayCount(QDate(2021, 6, 5))), "20210605.hlw");
}

TEST(NumberChoice, RandomFillFixesOnePositionPerClick) {
    NumberChoice c;
    c.zufallVisible = true;
    RandomGenerator random;
    random.seed(42);
    c.BitBtn4Click();
    ASSERT_TRUE(c.Timer1Enabled);
    for (int click = 1; click <= 6; ++click) {
        c.Timer1Timer(random);
        c.Timer1Timer(random);
        EXPECT_EQ(c.zufallCaption, QString::number(click) + " Stopp");
        std::array<int, 27> before = c.Tippreihe;
        c.Timer1Timer(random);
        for (int i = 1; i < click; ++i) EXPECT_EQ(c.Tippreihe[i], before[i]);  // fixed positions stay
        c.BitBtn4Click();
    }
    EXPECT_FALSE(c.Timer1Enabled);
    EXPECT_EQ(c.zufallCaption, "Zufall");
    std::set<int> chosen;
    for (int n = 1; n <= 42; ++n)
        if (c.checked[n]) {
            chosen.insert(n);
            EXPECT_EQ(c.colour[n], ChoiceColour::Yellow);
        }
    EXPECT_EQ(chosen.size(), 6u);
    EXPECT_EQ(chosen, std::set<int>(c.Tippreihe.begin() + 1, c.Tippreihe.begin() + 7));
}

TEST(RowEditor, WritesTheCheckedNumbersSmallestFirst) {
    kotest::Fixture f;
    QStringList lines;
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("M%1").arg(i);
    f.state.setMessageLines(lines);
    f.setRow(3, {"5", "11", "19", "28", "33", "40"});
    f.state.TippEditClick(3, [](NumberChoice& c) {
        EXPECT_EQ(c.caption, "4. M24");
        EXPECT_FALSE(c.rechnenVisible);
        EXPECT_TRUE(c.zufallVisible);
        EXPECT_TRUE(c.checked[11] && c.colour[11] == ChoiceColour::Yellow);
        EXPECT_FALSE(c.checked[1]);
        c.setChecked(11, false);
        c.setChecked(21, true);
        return true;
    });
    EXPECT_EQ(f.state.tips().rows[3].boxes, (std::array<QString, 6>{"5", "19", "21", "28", "33", "40"}));
    EXPECT_EQ(f.state.calculation().Form6.caption, "M36");
    EXPECT_TRUE(f.state.calculation().Form6.rechnenVisible);
    EXPECT_EQ(f.state.calculation().Form6.colour[21], ChoiceColour::Info);

    // Fewer checked: the later boxes keep their numbers.
    f.state.TippEditClick(3, [](NumberChoice& c) {
        c.setChecked(33, false);
        c.setChecked(40, false);
        return true;
    });
    EXPECT_EQ(f.state.tips().rows[3].boxes, (std::array<QString, 6>{"5", "19", "21", "28", "33", "40"}));

    // Not OK: unchanged. A gap ends the marking.
    f.setRow(12, {"7", "", "9", "10", "11", "12"});
    f.state.TippEditClick(12, [](NumberChoice& c) {
        EXPECT_TRUE(c.checked[7]);
        EXPECT_FALSE(c.checked[9]);
        c.setChecked(1, true);
        return false;
    });
    EXPECT_EQ(f.state.tips().rows[12].boxes[0], "7");
}
