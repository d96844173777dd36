// Dates, the integer conversion, the random generator, text files and the message list.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Dates.h"
#include "core/IntConv.h"
#include "core/Random.h"
#include "core/TextCodec.h"
#include "formats/MessageList.h"
#include "support/TestHistory.h"

using namespace ko;

// Checks the basic conversions the rest of the engine builds on: day counts to dates and texts,
// text to integers, bytes to lines, and the random sequence. The tests are independent of one
// another and mostly compare fixed inputs with fixed results. Those that need a file write it into
// a temporary folder first, so nothing depends on the machine's own files or, where weekday names
// are concerned, on its locale.
TEST(Dates, DayCountsAndWeekdays) {
    // Fixes the origin of the count: 1 January 1900 is day 2, so day 0 is 30 December 1899.
    EXPECT_EQ(dayCount(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(dayCount(QDate(2021, 6, 2)), 44349);
    EXPECT_EQ(dayCount(QDate(2021, 6, 5)), 44352);
    // The fraction is a time of day and is dropped, not rounded: 44352.75 is still 5 June.
    EXPECT_EQ(dateOf(44352.75), QDate(2021, 6, 5));
    EXPECT_TRUE(isSaturdayOrSunday(dayCount(QDate(2021, 6, 6))));
    EXPECT_TRUE(isWednesday(44349));
    EXPECT_EQ(formatDdddDdMmYy(44352), "Samstag 05.06.21");
    EXPECT_EQ(formatYyyymmdd(44352), "20210605");
    EXPECT_EQ(formatDdMmYyyy(44352), "05.06.2021");
}

TEST(Dates, TheShortWeekdayIsTheLocalesAndTheDateStaysFixed) {
    struct Case {
        QLocale locale;
        QDate date;
        const char* text;
    };
    const Case cases[] = {
        {kotest::swissGerman(), QDate(2021, 6, 5), "Sa 05.06.21"},
        {kotest::swissGerman(), QDate(2021, 6, 9), "Mi 09.06.21"},
        {QLocale(QLocale::German, QLocale::Germany), QDate(2021, 6, 6), "So 06.06.21"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QDate(2021, 6, 5), "Sat 05.06.21"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QDate(2021, 6, 9), "Wed 09.06.21"},
        {QLocale(QLocale::French, QLocale::Switzerland), QDate(2021, 6, 5), "sam. 05.06.21"},
        {QLocale(QLocale::Italian, QLocale::Switzerland), QDate(2021, 6, 9), "mer 09.06.21"},
        {QLocale::c(), QDate(1999, 12, 31), "Fri 31.12.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDddDdMmYy(dayCount(c.date), c.locale), QString::fromUtf8(c.text)) << c.text;
    // Weekdays run from 1 to 7; the numbers just outside give an empty text.
    EXPECT_EQ(shortWeekdayName(0, kotest::swissGerman()), QString());
    EXPECT_EQ(shortWeekdayName(8, kotest::swissGerman()), QString());
}

TEST(Dates, RoundsHalvesToEven) {
    struct Case {
        // A half goes to its even neighbour, so 1.5 and 2.5 both become 2, and 44352.5 stays at
        // 44352 where ordinary rounding would move to the next day.
        double in, out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.4, 2}, {2.6, 3}, {-0.5, 0}, {-1.5, -2}, {44352.5, 44352}};
    for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(Dates, ParsesBothForms) {
    EXPECT_EQ(parseDate("2021-06-05"), QDate(2021, 6, 5));
    EXPECT_EQ(parseDate("5.6.2021"), QDate(2021, 6, 5));
    EXPECT_EQ(parseDate("05.06.2021"), QDate(2021, 6, 5));
    // Well formed, but there is no such day: it gives no date and does not roll over into March.
    EXPECT_FALSE(parseDate("2021-02-30"));
    EXPECT_FALSE(parseDate("yesterday"));
}

TEST(IntConv, ReadsAsTheToolkitDoes) {
    struct Case {
        // No value is distinct from zero, so empty or unreadable text cannot pass as a number. The
        // limits are those of 32 bits: 2147483647 is read, one more is refused.
        const char* text;
        std::optional<int> value;
    } cases[] = {{"7", 7},
                 {"07", 7},
                 {" 12 ", 12},
                 {"-3", -3},
                 {"+4", 4},
                 {"", {}},
                 {"-", {}},
                 {"abc", {}},
                 {"1a", {}},
                 {"4 2", {}},
                 {"2147483647", 2147483647},
                 {"2147483648", {}},
                 {"-2147483648", INT32_MIN},
                 {"1,5", {}}};
    for (const Case& c : cases) EXPECT_EQ(toInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Random, FollowsTheLinearCongruence) {
    RandomGenerator random;
    random.seed(0);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(random.next(100));
    EXPECT_EQ(draws, (std::vector<uint32_t>{0, 3, 86, 20, 27}));
    random.seed(12345);
    EXPECT_EQ(random.next(42), 16u);
    // The state is compared as well as the draw, since many different states give the same number
    // below 42.
    EXPECT_EQ(random.state(), 1655067934u);
}

TEST(TextCodec, ReadsWindows1252AndByteOrderMarks) {
    EXPECT_EQ(decodeText("Gr\xFC\xDF \x80"), QString::fromUtf8("Grüß €"));
    EXPECT_EQ(decodeText("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"), QString::fromUtf8("Grüß"));
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end.
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFEG\0r\0", 6)), "Gr");
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("für €")), QByteArray("f\xFCr \x80"));
    // Cyrillic letters have no Windows-1252 code; the result is no value instead of text with
    // substitutes.
    EXPECT_FALSE(encodeWindows1252(QString::fromUtf8("Привет")));
}

TEST(TextCodec, SplitsEveryLineEnd) {
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    // A line end closes its line and opens no further one, so two line ends give two lines, not
    // three.
    EXPECT_EQ(splitLines("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(splitLines(""), QStringList());
    EXPECT_EQ(joinCrLf({"a", "b"}), "a\r\nb\r\n");
}

// Read piece by piece, the first lines are those of the whole file, whatever a piece starts with.
TEST(TextCodec, FirstLinesAreThoseOfTheWholeFileAcrossItsPieces) {
    // With CR LF the filler fills exactly 65536 bytes, so the mark's bytes open the second piece
    // and must be read as ordinary text. With "b" before it, CR is the last byte of the first
    // piece and LF the first of the second; they must still count as one line end.
    const QByteArray filler(65534, 'a');  // pieces are 64 KiB: the next bytes start the second one
    const std::pair<const char*, QByteArray> cases[] = {
        {"Windows-1252, a piece starting with the bytes of a mark", filler + "\r\n\xEF\xBB\xBFx\r\ny"},
        {"CR LF across the pieces", filler + "b\r\nc"},
        {"UTF-8 after a mark, a character across the pieces",
         "\xEF\xBB\xBF" + filler.left(65531) + "\xC3\xBC\r\nd"},
    };
    QTemporaryDir dir;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        QString path = dir.filePath(QStringLiteral("lines.txt"));
        kotest::writeFile(path, bytes);
        // Decoding the whole file at once is the reference. The files have at most three lines,
        // fewer than the 14 asked for, so the complete list has to match.
        EXPECT_EQ(readFirstTextLines(path, 14, 1 << 20), splitLines(decodeText(bytes)));
    }
}

TEST(MessageList, StartsAsMemo2AndReadsPastTheEndAsEmpty) {
    MessageList list;
    EXPECT_EQ(list.text(0), "Memo2");
    EXPECT_EQ(list.text(1), "");
    EXPECT_EQ(list.text(-1), "");

    QTemporaryDir dir;
    QString path = dir.filePath("meldungen.txt.de");
    QByteArray content;
    for (int i = 0; i < 40; ++i) content += "Zeile " + QByteArray::number(i) + "\r\n";
    content += QByteArray(5000, 'x') + "\r\n";
    kotest::writeFile(path, content);
    EXPECT_TRUE(list.loadFile(path));
    EXPECT_EQ(list.text(12), "Zeile 12");
    EXPECT_EQ(list.text(40).size(), 4096);
    EXPECT_EQ(list.text(54), "");
    // A failed load leaves the lines loaded before in place.
    EXPECT_FALSE(list.loadFile(dir.filePath("missing")));
    EXPECT_EQ(list.text(12), "Zeile 12");
}
