// The play slip: mark positions of both layouts, slots, the print job around its dialog, price, lot numbers.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "printing/LotNumbers.h"
#include "printing/Price.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

// One value of the print settings dialog changed, as its control changes it.
void setPrintValue(MainState& state, int PrintSettings::*field, int value) {
    PrintSettings settings = state.slip().printSettings();
    settings.*field = value;
    state.slip().setPrintSettings(settings);
}

// Returns the first mark that agrees in row, kind and value, or nullopt if nothing was placed
// there. Rows count from 1 as on the slip; Joker marks carry row 0.
std::optional<UnitPoint> markAt(const std::vector<SlipMark>& marks, int row, MarkKind kind, int value) {
    for (const SlipMark& m : marks)
        if (m.row == row && m.kind == kind && m.value == value) return m.position;
    return std::nullopt;
}

struct Slip : kotest::Fixture {
    Slip() : kotest::Fixture(kotest::juneHistory()) {}
    // Every row holds 1 and 42; row 1 has the lucky number 5.
    void fillAllRows() {
        for (int r = 0; r < 14; ++r) setRow(r, {"1", "2", "3", "4", "5", "42"}, r == 0 ? "5" : "-");
    }
    std::vector<SlipMark> marks(SlipLayout layout, std::array<JokerLot, 3> jokers = {}) {
        return slipMarks(state.tips().rows, layout, 53, 32, jokers);
    }
};

// A position expected on the slip with the margins of Slip::marks() included, so it is the sum of
// margin, field origin and offset inside the field.
struct ExpectedMark {
    SlipLayout layout;
    int row;
    MarkKind kind;
    int value;
    UnitPoint at;
};

}  // namespace

TEST(SlipMarks, AllFourteenRowsAtTheDesignedOffsets) {
    const SlipLayout R = SlipLayout::Romande, S = SlipLayout::SwissLos;
    const MarkKind N = MarkKind::Number, L = MarkKind::Lucky;
    // Each position adds three parts. Romande row 14, number 42: x = 32 + 633 + 65 = 730 and y =
    // 53 + 132 + 96 = 281, from margin, seventh column or lower field, and the offset of 42 in its
    // field. SwissLos row 1, lucky 5: {32 + 29, 53 + 151} = {61, 204}.
    const ExpectedMark cases[] = {
        {R, 1, N, 1, {32, 53}},   {R, 1, N, 42, {97, 149}},   {R, 2, N, 1, {32, 185}},
        {R, 3, N, 1, {138, 53}},  {R, 14, N, 42, {730, 281}}, {R, 1, L, 5, {116, 137}},
        {R, 5, N, 1, {243, 53}},  {R, 7, N, 1, {348, 53}},    {R, 9, N, 1, {454, 53}},
        {R, 11, N, 1, {560, 53}}, {S, 1, N, 1, {32, 53}},     {S, 2, N, 1, {32, 239}},
        {S, 3, N, 1, {137, 53}},  {S, 1, L, 5, {61, 204}},    {S, 14, N, 42, {662 + 80, 239 + 114}},
    };
    Slip f;
    f.fillAllRows();
    for (const ExpectedMark& c : cases) {
        auto at = markAt(f.marks(c.layout), c.row, c.kind, c.value);
        ASSERT_TRUE(at) << slipLayoutName(c.layout).toStdString() << " row " << c.row;
        EXPECT_EQ(*at, c.at) << slipLayoutName(c.layout).toStdString() << " row " << c.row << " value "
                             << c.value;
    }
    // The count catches extra marks, which the lookups above would not notice: 85 in all, with
    // nothing for the thirteen "-" texts.
    EXPECT_EQ(f.marks(R).size(), 14u * 6 + 1);
}

TEST(SlipMarks, LuckyNumbersOfBothLayoutsFromTheFieldOrigin) {
    const UnitPoint romande[] = {{84, 4}, {84, 24}, {84, 44}, {84, 64}, {84, 84}, {84, 104}};
    const UnitPoint swissLos[] = {{3, 136}, {21, 136}, {39, 136}, {11, 151}, {29, 151}, {47, 151}};
    for (int lucky = 1; lucky <= 6; ++lucky) {
        EXPECT_EQ(luckyOffset(SlipLayout::Romande, lucky), romande[lucky - 1]) << lucky;
        EXPECT_EQ(luckyOffset(SlipLayout::SwissLos, lucky), swissLos[lucky - 1]) << lucky;
    }
    // The Romande columns are not evenly spaced, the steps being 105 or 106, so they are listed
    // one by one; SwissLos columns are exactly 105 apart.
    const int romandeColumns[] = {0, 106, 211, 316, 422, 528, 633};
    for (int k = 0; k < 7; ++k) {
        // Two slots share a column: even slots are the upper field, odd ones the lower. Romande is
        // checked on the upper fields here and SwissLos on the lower, where y is 186.
        EXPECT_EQ(slotOrigin(SlipLayout::Romande, 2 * k), (UnitPoint{romandeColumns[k], 0}));
        EXPECT_EQ(slotOrigin(SlipLayout::SwissLos, 2 * k + 1), (UnitPoint{105 * k, 186}));
    }
}

TEST(SlipMarks, EmptyRowsGiveTheirSlotToTheRowsAfterThem) {
    struct Case {
        const char* name;
        std::vector<int> filledRows;  // rows (1-based) with all six boxes
        std::array<int, 14> expectedSlots;
    };
    const Case cases[] = {
        {"all filled",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"row 3 empty", {1, 2, 4}, {0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"only row 2", {2}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"row 1 empty", {2, 3}, {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        Slip f;
        for (int row : c.filledRows) f.setRow(row - 1, {"7", "8", "9", "10", "11", "12"});
        EXPECT_EQ(rowSlots(f.state.tips().rows), c.expectedSlots) << c.name;
    }
    // Row 4 of "row 3 empty" goes to the upper field of the second column.
    Slip f;
    for (int row : {0, 1, 3}) f.setRow(row, {"1", "8", "9", "10", "11", "12"});
    EXPECT_EQ(markAt(f.marks(SlipLayout::Romande), 4, MarkKind::Number, 1), (UnitPoint{32 + 106, 53}));
}

TEST(SlipMarks, AStrayRowPrintsIntoTheSlotOfTheRowBeforeIt) {
    Slip f;
    f.setRow(0, {"1", "2", "3", "4", "5", "6"});
    // Only the first box decides whether a row takes a new slot, yet the other boxes and the lucky
    // number are still printed. Row 2 therefore stays in slot 0 and row 3 gets slot 1.
    f.setRow(1, {"", "20", "", "", "", ""}, "2");  // first box empty: no slot of its own
    f.setRow(2, {"1", "2", "3", "4", "5", "6"});
    auto marks = f.marks(SlipLayout::Romande);
    EXPECT_EQ(markAt(marks, 2, MarkKind::Number, 20), (UnitPoint{32 + 13, 53 + 48}));
    EXPECT_EQ(markAt(marks, 2, MarkKind::Lucky, 2), (UnitPoint{32 + 84, 53 + 24}));
    EXPECT_EQ(markAt(marks, 3, MarkKind::Number, 1), (UnitPoint{32, 53 + 132}));
    // The marks come in row order, the six boxes before the lucky number; an empty box places nothing.
    std::vector<int> rows;
    for (const SlipMark& m : marks) rows.push_back(m.row);
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3}));
}

TEST(SlipMarks, LuckyNumberTexts) {
    Slip f;
    // Lucky 7 continues the column of Romande: 4 + 6 * 20 = 124, which is 96 + 28. The range 1 to
    // 6 is not enforced when marks are placed.
    f.setRow(0, {"1", "2", "3", "4", "5", "6"}, "7");  // typed: placed by the formula, outside the boxes
    EXPECT_EQ(markAt(f.marks(SlipLayout::Romande), 1, MarkKind::Lucky, 7),
              (UnitPoint{32 + 84, 53 + 96 + 28}));
    // Index 4 is the fifth row, and the error text must name it as "5. Tipp". Row 1 is still valid
    // here, but the exception means the caller gets no marks at all, not a partial slip.
    f.setRow(4, {"1", "2", "3", "4", "5", "6"}, "x");
    try {
        f.marks(SlipLayout::Romande);
        FAIL() << "a lucky-number text that is not a number prints nothing";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("5. Tipp"))) << e.message().toStdString();
    }
}

TEST(SlipMarks, JokerMarksOnlyForTickedBoxesAndAfterTheRows) {
    Slip f;
    f.setRow(0, {"1", "2", "3", "4", "5", "6"});
    std::array<JokerLot, 3> jokers{};
    jokers[0].enabled = jokers[2].enabled = true;
    auto romande = slipMarks(f.state.tips().rows, SlipLayout::Romande, 10, 20, jokers);
    EXPECT_EQ(romande.back(), (SlipMark{0, MarkKind::Joker, 3, {20 + 579, 10 + 300}}));
    EXPECT_EQ(markAt(romande, 0, MarkKind::Joker, 1), (UnitPoint{20 + 245, 10 + 300}));
    EXPECT_FALSE(markAt(romande, 0, MarkKind::Joker, 2));
    auto swissLos = slipMarks(f.state.tips().rows, SlipLayout::SwissLos, 100, 100, jokers);
    EXPECT_EQ(markAt(swissLos, 0, MarkKind::Joker, 1), (UnitPoint{285, 500}));
    // Any layout text other than "Romande" is the SwissLos slip.
    EXPECT_EQ(slipLayoutOf(QStringLiteral("romande")), SlipLayout::SwissLos);
}

TEST(SlipPrintJob, PreparesTheDialogAndTakesItsValuesOnOk) {
    Slip f;
    f.setRow(0, {"1", "2", "3", "4", "5", "6"}, "3");
    f.setRow(5, {"1", "2", "3", "4", "5", "6"});
    f.setRow(9, {"", "2", "", "", "", ""}, "4");  // counted as a lucky number, not as a tip
    f.state.slip().setTippTop(150);               // beyond the spinner
    f.state.slip().setPageformat(7);
    f.state.setRadioGroup2(2);
    f.state.setToday(QDate(2024, 5, 23));  // a Thursday
    f.state.SpeedButton12Prepare();
    const PrintSettings& p = f.state.slip().printSettings();
    EXPECT_TRUE(p.CheckBox1);
    EXPECT_FALSE(p.CheckBox2);
    EXPECT_EQ(p.Tipp, 2);
    EXPECT_EQ(p.plus, 2);
    EXPECT_EQ(p.UpDown1, 100);
    EXPECT_EQ(p.UpDown2, 32);
    EXPECT_EQ(p.ComboBox1, -1);
    EXPECT_EQ(p.SpielZahlTest, 2);
    EXPECT_EQ(f.state.price(), 500);

    setPrintValue(f.state, &PrintSettings::ComboBox1, 3);
    setPrintValue(f.state, &PrintSettings::UpDown2, 0);
    SlipPage page = f.state.SpeedButton12Print();
    EXPECT_EQ(f.state.slip().Pageformat(), 3);
    EXPECT_EQ(f.state.slip().TippTop(), 100);
    EXPECT_EQ(f.state.slip().TippLeft(), 0);
    ASSERT_TRUE(page.paper);
    EXPECT_EQ(page.paper->description(), QStringLiteral("180x106 mm landscape"));
    EXPECT_EQ(page.marks.front().position, (UnitPoint{0, 100}));

    for (auto [day, wednesday] :
         {std::pair{QDate(2024, 5, 19), true}, {QDate(2024, 5, 22), true}, {QDate(2024, 5, 25), false}}) {
        f.state.setToday(day);
        f.state.SpeedButton12Prepare();
        EXPECT_EQ(f.state.slip().printSettings().CheckBox2, wednesday) << day.toString().toStdString();
        EXPECT_NE(f.state.slip().printSettings().CheckBox1, wednesday);
    }
}

TEST(SlipPrintJob, PaperFormatsAsTheyLie) {
    // Width comes first as the paper lies, so A4 landscape reads 297x210.
    const char* expected[] = {"210x297 mm portrait", "297x210 mm landscape", "210x148 mm landscape",
                              "180x106 mm landscape"};
    for (int entry = 0; entry < 4; ++entry)
        EXPECT_EQ(paperFormat(entry)->description(), QLatin1String(expected[entry]));
    // An index outside 0 to 3 yields no paper rather than a default; -1 is what the dialog holds
    // when nothing is chosen.
    EXPECT_FALSE(paperFormat(-1));
    EXPECT_FALSE(paperFormat(4));
}

TEST(Price, TipsLuckyNumbersJokersAndDays) {
    struct Case {
        int tipp, plus;
        bool samstag, mittwoch;
        std::array<bool, 3> jokers;
        int cents;
    };
    // One day costs 150 per tip, 100 per lucky number and 200 per ticked Joker, times the number
    // of days. The first case: 300 + 100 + 200 = 600, for two days 1200. Without a day the price
    // is 0 whatever is filled in.
    const Case cases[] = {
        {2, 1, true, true, {true, false, false}, 1200},
        {2, 1, true, false, {true, false, false}, 600},
        {14, 14, false, true, {true, true, true}, 14 * 150 + 1400 + 600},
        {14, 14, false, false, {true, true, true}, 0},
        {0, 0, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        PrintSettings s;
        s.Tipp = c.tipp;
        s.plus = c.plus;
        s.CheckBox1 = c.samstag;
        s.CheckBox2 = c.mittwoch;
        std::array<JokerLot, 3> jokers{};
        for (int j = 0; j < 3; ++j) jokers[j].enabled = c.jokers[j];
        EXPECT_EQ(priceCents(s, jokers), c.cents);
    }
    EXPECT_EQ(formatPricePlain(1200), QStringLiteral("12.00"));
    // Cents are padded to two digits, so 5 does not turn into "0.5".
    EXPECT_EQ(formatPricePlain(5), QStringLiteral("0.05"));
}

// Swiss francs in any locale, with that locale's separators and currency format; the symbol never touches the
// amount.
TEST(Price, ShownInFrancsInTheFormatOfTheLocale) {
    struct Case {
        QLocale locale;
        int cents;
        const char* text;  // UTF-8; "_" stands for a no-break space
    };
    const Case cases[] = {
        {kotest::swissGerman(), 123450, "1’234.50_CHF"},
        {kotest::swissGerman(), 0, "0.00_CHF"},
        {QLocale(QLocale::German, QLocale::Germany), 123450, "1.234,50_CHF"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1200, "CHF_12.00"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 123405, "CHF_1,234.05"},
        {QLocale(QLocale::French, QLocale::Switzerland), 1250, "12,50_CHF"},
        {QLocale(QLocale::Italian, QLocale::Switzerland), 1250, "12.50_CHF"},
        {QLocale::c(), 350, "3.50_CHF"},
    };
    // The underscore is swapped for U+00A0 before comparing, so an ordinary space in the result
    // would fail.
    for (const Case& c : cases)
        EXPECT_EQ(formatPrice(c.cents, c.locale), QString::fromUtf8(c.text).replace(u'_', QChar(0x00A0)))
            << c.text << " / " << c.locale.name().toStdString();
}

namespace {

// A history whose Joker numbers are 000000 to 000999: every last three digits were drawn.
std::vector<TZiehung> everyLastThreeDigits() {
    std::vector<TZiehung> records;
    for (int i = 0; i < 1000; ++i) {
        // The digits of i fill the last three places: 537 gives 0, 0, 0, 5, 3, 7. The fourth-last
        // digit stays 0 in every record, which decides what happens once four digits count.
        std::array<uint8_t, 6> joker{0, 0, 0, uint8_t(i / 100), uint8_t(i / 10 % 10), uint8_t(i % 10)};
        records.push_back(kotest::drawing(QDate(2000, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6}, 0, 1, 1, joker));
    }
    return records;
}

}  // namespace

TEST(LotNumbers, CriterionZeroDrawsSixDigitsAndNeverOpensTheHistory) {
    kotest::Fixture f({}, false);  // no history file at all
    f.state.random().seed(42);
    setPrintValue(f.state, &PrintSettings::SpielZahlTest, 0);
    f.state.newJokerLot(2);
    RandomGenerator replica;
    replica.seed(42);
    EXPECT_EQ(f.state.slip().jokerLots()[1].digits, drawLotDigits(replica));
    EXPECT_EQ(f.state.random().state(), replica.state());
}

TEST(LotNumbers, AMissingHistoryKeepsTheFirstDraw) {
    kotest::Fixture f({}, false);
    f.state.random().seed(7);
    setPrintValue(f.state, &PrintSettings::SpielZahlTest, 3);
    EXPECT_THROW(f.state.newJokerLot(1), FileError);
    RandomGenerator replica;
    replica.seed(7);
    EXPECT_EQ(f.state.slip().jokerLots()[0].digits, drawLotDigits(replica));
}

TEST(LotNumbers, AfterAThousandClashesTheCriterionRelaxesByOneDigit) {
    kotest::Fixture f(everyLastThreeDigits());
    f.state.random().seed(1234);
    setPrintValue(f.state, &PrintSettings::SpielZahlTest, 4);
    f.state.newJokerLot(3);

    // Every number clashes in its last three digits: the first and 1000 more are drawn, then four digits
    // count, and the first number from the last one drawn on whose fourth-last digit is not 0 stays.
    RandomGenerator replica;
    replica.seed(1234);
    for (int i = 0; i < 1000; ++i) drawLotDigits(replica);
    LotDigits expected = drawLotDigits(replica);
    while (expected[2] == 0) expected = drawLotDigits(replica);
    EXPECT_EQ(f.state.slip().printSettings().SpielZahlTest, 3);
    EXPECT_EQ(f.state.random().state(), replica.state());
    EXPECT_EQ(f.state.slip().jokerLots()[2].digits, expected);
}

TEST(LotNumbers, ClashesAreDrawnAgainByTheCriterion) {
    const DrawnJoker drawn{0, 4, 1, 9, 3, 7};
    EXPECT_TRUE(lotClashes({0, 4, 1, 9, 3, 7}, drawn, 1));
    EXPECT_FALSE(lotClashes({1, 4, 1, 9, 3, 7}, drawn, 1));
    EXPECT_TRUE(lotClashes({1, 4, 1, 9, 3, 7}, drawn, 2));
    EXPECT_FALSE(lotClashes({1, 5, 1, 9, 3, 7}, drawn, 2));
    EXPECT_TRUE(lotClashes({1, 5, 1, 9, 3, 7}, drawn, 3));
    EXPECT_TRUE(lotClashes({1, 5, 2, 9, 3, 7}, drawn, 4));
    EXPECT_FALSE(lotClashes({1, 5, 2, 8, 3, 7}, drawn, 4));

    // With a few drawn numbers the kept number never clashes under the criterion.
    kotest::Fixture f(kotest::juneHistory());
    for (uint32_t seed = 0; seed < 200; ++seed) {
        f.state.random().seed(seed);
        setPrintValue(f.state, &PrintSettings::SpielZahlTest, 4);
        f.state.newJokerLot(1);
        for (const TZiehung& z : kotest::juneHistory())
            EXPECT_FALSE(lotClashes(f.state.slip().jokerLots()[0].digits, z.Joker, 4)) << seed;
        EXPECT_EQ(f.state.slip().printSettings().SpielZahlTest, 4);
    }
}

TEST(LotNumbers, LookUp) {
    auto records = kotest::juneHistory();
    records.insert(records.begin() + 1, kotest::drawing(QDate(2021, 6, 3), {1, 2, 3, 4, 5, 6}));  // no Joker
    kotest::Fixture f(records);
    f.state.slip().setJokerLot(0, {false, {0, 4, 1, 9, 3, 7}});
    EXPECT_EQ(f.state.lookUpJokerLot(1), QStringLiteral("LosNr. wurde am 05.06.2021 als Joker gezogen"));
    f.state.slip().setJokerLot(2, {false, {0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(f.state.lookUpJokerLot(3), QStringLiteral("LosNr. wurde am 03.06.2021 aus Joker gezogen"));
    f.state.slip().setJokerLot(1, {false, {0, 4, 1, 9, 3, 8}});
    EXPECT_EQ(f.state.lookUpJokerLot(2), QStringLiteral("Losnummer noch nie als Joker Gewinnzahl gezogen"));

    kotest::Fixture empty;
    EXPECT_EQ(empty.state.lookUpJokerLot(1),
              QStringLiteral("Losnummer noch nie als Joker Gewinnzahl gezogen"));
}
