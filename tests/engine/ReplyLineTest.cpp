// The reply-line parser: the lines of the drawing server's grammar, its edge cases and a bounded random run.
#include <gtest/gtest.h>

#include <random>

#include "history/ReplyLine.h"

namespace {

using Numbers = std::array<uint8_t, 6>;

struct LineCase {
    const char* line;
    Numbers numbers;
    uint8_t extra, lucky, replay;
    Numbers joker;
    const char* jokerText;
    bool jokerClosed;
};

TEST(ReplyLine, ParsesTheLinesOfTheGrammar) {
    const LineCase cases[] = {
        {"12345,3,11,19,24,35,41,0,4,7;041937;",
         {3, 11, 19, 24, 35, 41},
         0,
         4,
         7,
         {0, 4, 1, 9, 3, 7},
         "041937",
         true},
        // Without the closing ";" the digits still count.
        {"12345,3,11,19,24,35,41,0,4,7;041937",
         {3, 11, 19, 24, 35, 41},
         0,
         4,
         7,
         {0, 4, 1, 9, 3, 7},
         "041937",
         false},
        {"12345,3,11,19,24,35,41,0,4,7;04193;", {3, 11, 19, 24, 35, 41}, 0, 4, 7, {}, "04193", true},
        {"12345,3,11,19,24,35,41,0,4,7;04x937;", {3, 11, 19, 24, 35, 41}, 0, 4, 7, {}, "04x937", true},
        {"12345,3,11,19,24,35,41,0,4,7;", {3, 11, 19, 24, 35, 41}, 0, 4, 7, {}, "", false},
        // Only the first six characters are digits taken; the whole text is kept for the headers.
        {"1,1,2,3,4,5,6,7,8,9;1234567;", {1, 2, 3, 4, 5, 6}, 7, 8, 9, {1, 2, 3, 4, 5, 6}, "1234567", true},
        // What follows the Joker's ";" is ignored.
        {"1,1,2,3,4,5,6,7,8,9;123456;rest;more",
         {1, 2, 3, 4, 5, 6},
         7,
         8,
         9,
         {1, 2, 3, 4, 5, 6},
         "123456",
         true},
        // Each number is kept as its low byte; blanks around a number and a sign are part of the conversion.
        {"x,300,-1, 5 ,+6,256,42,1,2,3;000000;", {44, 255, 5, 6, 0, 42}, 1, 2, 3, {}, "000000", true},
        // A line without a leading field loses its first number to it.
        {"3,11,19,24,35,41,0,4,7,9;123456;",
         {11, 19, 24, 35, 41, 0},
         4,
         7,
         9,
         {1, 2, 3, 4, 5, 6},
         "123456",
         true},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        ko::ReplyLineParse parsed = ko::parseReplyLine(QString::fromLatin1(c.line));
        ASSERT_TRUE(parsed.line.has_value()) << parsed.unconsumed.toStdString();
        EXPECT_EQ(parsed.line->numbers, c.numbers);
        EXPECT_EQ(parsed.line->extra, c.extra);
        EXPECT_EQ(parsed.line->lucky, c.lucky);
        EXPECT_EQ(parsed.line->replay, c.replay);
        EXPECT_EQ(parsed.line->joker, c.joker);
        EXPECT_EQ(parsed.line->jokerText, QString::fromLatin1(c.jokerText));
        EXPECT_EQ(parsed.line->jokerClosed, c.jokerClosed);
    }
}

TEST(ReplyLine, AFieldThatDoesNotConvertLeavesTheRestUnconsumed) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345,3,11,19,24,35,41,0,4,7", "7"},  // no ";" after the Replay number
        {"Keine Ziehung an diesem Tag", "Keine Ziehung an diesem Tag"},
        {"", ""},
        {"12345,3,,19,24,35,41,0,4,7;041937;", ",19,24,35,41,0,4,7;041937;"},
        {"12345,3,11,19,24,35,41,0,4;041937;", "4;041937;"},  // only seven numbers before the Replay number
        {"12345,3,11,x9,24,35,41,0,4,7;041937;", "x9,24,35,41,0,4,7;041937;"},
        {"12345,3,11,19,24,35,41,0,4,;041937;", ";041937;"},  // an empty Replay number
        {"12345,3,11,19,24,35,41,0,4,99999999999;1;", "99999999999;1;"},
        {"a,3", "3"},
    };
    for (const auto& [line, rest] : cases) {
        SCOPED_TRACE(line);
        ko::ReplyLineParse parsed = ko::parseReplyLine(QString::fromLatin1(line));
        EXPECT_FALSE(parsed.line.has_value());
        EXPECT_EQ(parsed.unconsumed, QString::fromLatin1(rest));
    }
}

TEST(ReplyLine, TheRecordCarriesTheRequestedDateAndTheLowBytes) {
    auto parsed = ko::parseReplyLine(u"12345,3,11,19,24,35,41,0,4,7;041937;");
    ASSERT_TRUE(parsed.line);
    ko::TZiehung z = parsed.line->record(44356);
    EXPECT_EQ(z.Datum, 44356);
    EXPECT_EQ(z.Zahlen, (Numbers{3, 11, 19, 24, 35, 41}));
    EXPECT_EQ(z.Zusatzzahl, 0);
    EXPECT_EQ(z.Glueckszahl, 4);
    EXPECT_EQ(z.Replay, 7);
    EXPECT_EQ(z.Joker, (Numbers{0, 4, 1, 9, 3, 7}));
    EXPECT_EQ(z.reserved, 0);
    EXPECT_EQ(ko::formatReplyLine(z, u"20210609"), QStringLiteral("20210609,3,11,19,24,35,41,0,4,7;041937;"));
}

// --- a bounded random run: whatever the line, no crash and results that agree with the line ---

class RandomLines {
public:
    explicit RandomLines(uint32_t seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QString field() {
        switch (below(6)) {
            case 0:
                return QString::number(below(300));
            case 1:
                return QString::number(static_cast<int>(random_()));
            case 2:
                return QStringLiteral(" %1 ").arg(below(50));
            case 3:
                return QString();
            case 4:
                return noise(below(4));
            default:
                return QString::number(below(43));
        }
    }

    QString noise(int length) {
        static const char16_t alphabet[] = u"0123456789,;;,, +-xX\t\r\u00e4\u20ac\0";
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[below(static_cast<int>(std::size(alphabet)))]);
        return text;
    }

    // A line of the grammar, the Joker text chosen from well-formed, short, bad or missing.
    QString line() {
        QString text = QString::number(below(100000));
        for (int i = 0; i < 8; ++i) text += u',' + QString::number(below(256));
        text += u',' + QString::number(below(256)) + u';';
        static const char* jokers[] = {"041937;", "041937", "04193;", "04x937;", "", "1234567;x;y"};
        return text + QString::fromLatin1(jokers[below(6)]);
    }

    QString bytes(int length) {
        QString text;
        for (int i = 0; i < length; ++i) text += QChar(static_cast<char16_t>(below(256)));
        return text;
    }

private:
    std::mt19937 random_;
};

// What holds for every parse of `line`.
void expectConsistent(const QString& line) {
    ko::ReplyLineParse parsed = ko::parseReplyLine(line);
    if (!parsed.line) {
        ASSERT_TRUE(line.endsWith(parsed.unconsumed)) << line.toStdString();
        return;
    }
    const ko::ReplyLine& r = *parsed.line;
    ASSERT_TRUE(line.contains(u';'));
    ASSERT_TRUE(line.contains(r.jokerText));
    ASSERT_FALSE(r.jokerText.contains(u';'));
    EXPECT_EQ(r.joker, ko::jokerDigits(r.jokerText));
    for (uint8_t digit : r.joker) ASSERT_LE(digit, 9);
    // The record written back as a line parses to the same record.
    ko::TZiehung z = r.record(1000);
    auto again = ko::parseReplyLine(ko::formatReplyLine(z, u"1"));
    ASSERT_TRUE(again.line);
    EXPECT_EQ(again.line->record(1000), z);
}

TEST(ReplyLine, RandomLinesAndBytesGiveConsistentResults) {
    RandomLines random(20210609);
    for (int i = 0; i < 20000; ++i) {
        QString line;
        for (int f = random.below(14); f > 0; --f) line += random.field() + (random.below(3) ? u',' : u';');
        expectConsistent(line + random.noise(random.below(8)));
        expectConsistent(random.bytes(random.below(80)));
        expectConsistent(random.line());
    }
}

// Every cut of a line of the grammar either fails before the Replay number's ";" was read, or gives the
// numbers of the whole line and a Joker text that starts the whole line's.
TEST(ReplyLine, TruncatedLinesFailOrKeepTheNumbersOfTheWholeLine) {
    RandomLines random(42);
    for (int i = 0; i < 2000; ++i) {
        QString line = random.line();
        auto whole = ko::parseReplyLine(line);
        ASSERT_TRUE(whole.line) << line.toStdString();
        qsizetype replayEnd = line.indexOf(u';');
        for (qsizetype cut = 0; cut <= line.size(); ++cut) {
            auto part = ko::parseReplyLine(QStringView(line).left(cut));
            if (cut <= replayEnd) {
                ASSERT_FALSE(part.line) << line.left(cut).toStdString();
                ASSERT_TRUE(line.left(cut).endsWith(part.unconsumed));
                continue;
            }
            ASSERT_TRUE(part.line) << line.left(cut).toStdString();
            EXPECT_EQ(part.line->numbers, whole.line->numbers);
            EXPECT_EQ(part.line->replay, whole.line->replay);
            EXPECT_TRUE(whole.line->jokerText.startsWith(part.line->jokerText));
        }
    }
}

}  // namespace
