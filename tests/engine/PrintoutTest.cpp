// The print-out Tipp.txt: header date, row layout, skipped rows, the stop on a gap, the character set.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/TextCodec.h"
#include "formats/Printout.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

// The rule is a fixed 46 characters, not sized to the header: "Brandlofs Kugelorakel Tipp für
// Mittwoch 09.06.21" has 48.
const QByteArray kTildes(46, '~');

struct PrintFolder : kotest::Fixture {
    explicit PrintFolder(const QString& rowWord = QStringLiteral("Tipp"))
        : kotest::Fixture(kotest::juneHistory()) {
        // The 24 filler lines take indices 0 to 23, so the row word lands at index 24 of the
        // message list; a different filler count would move it.
        QStringList lines(24, QStringLiteral("x"));
        state.setMessageLines(lines << rowWord);
        evaluate(QDate(2021, 6, 5));  // a Saturday
    }
    QString tippTxt() const { return dir.filePath(QStringLiteral("Tipp.txt")); }
};

}  // namespace

TEST(Printout, AllRowsEmptyGivesTheThreeHeaderLines) {
    PrintFolder f;
    QString path = f.state.BitBtn7Click();
    EXPECT_EQ(path, QFileInfo(f.tippTxt()).absoluteFilePath());
    // Raw bytes are compared, so the one-byte ü (FC), the CRLF line ends and the closing blank
    // line are all pinned.
    EXPECT_EQ(kotest::readFile(path),
              "Brandlofs Kugelorakel Tipp f\xFCr Mittwoch 09.06.21\r\n" + kTildes + "\r\n\r\n");
}

TEST(Printout, HeaderNamesTheNextDrawing) {
    struct Case {
        QDate shown;
        // With both flags on, the date goes to the other drawing day; with one or none, it moves
        // seven days, as from 2 June to 9 June.
        bool saturdays, wednesdays;
        const char* header;
    } cases[] = {
        {QDate(2021, 6, 5), true, true, "Mittwoch 09.06.21"},  // Saturday + 4
        {QDate(2021, 6, 2), true, true, "Samstag 05.06.21"},   // Wednesday + 3
        {QDate(2021, 6, 5), true, false, "Samstag 12.06.21"},  // one filter: a week later
        {QDate(2021, 6, 2), false, true, "Mittwoch 09.06.21"},
        {QDate(2021, 6, 2), false, false, "Mittwoch 09.06.21"},
    };
    for (const Case& c : cases) {
        QStringList lines =
            printoutLines({}, "Tipp", nextDrawingDate(dayCount(c.shown), c.saturdays, c.wednesdays));
        // value(0) yields an empty string for an empty list, so a missing header fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(lines.value(0), QStringLiteral("Brandlofs Kugelorakel Tipp für ") + c.header);
    }
}

TEST(Printout, RowLinesStandInFixedColumnsWithTheirOwnNumbers) {
    PrintFolder f;
    // setRow counts from 0 and the print-out from 1: index 9 prints as "10.", and lower numbers
    // are padded to the same width.
    f.setRow(0, {"1", "5", "7", "12", "33", "40"}, "4");
    f.setRow(2, {"2", "14", "21", "30", "38", "42"});
    f.setRow(9, {"9", "10", "11", "20", "21", "22"}, "6");
    f.setRow(3, {"", "5", "", "", "", ""});  // the first box empty: the row is skipped
    QStringList lines = decodeText(kotest::readFile(f.state.BitBtn7Click())).split(QStringLiteral("\r\n"));
    // mid(3) drops the header, tildes and blank line; the last "" is what split leaves after the
    // final CRLF.
    EXPECT_EQ(lines.mid(3), QStringList({" 1. Tipp:  1    5    7   12   33   40  Plus: 4",
                                         " 3. Tipp:  2   14   21   30   38   42  Plus: -",
                                         "10. Tipp:  9   10   11   20   21   22  Plus: 6", ""}));
}

TEST(Printout, RowWithAGapStopsAndLeavesTheOldFile) {
    PrintFolder f;
    kotest::writeFile(f.tippTxt(), "der alte Ausdruck\r\n");
    f.setRow(0, {"1", "5", "7", "12", "33", "40"}, "4");
    // The first box is filled, so this row is not skipped as empty; the blank third box makes it
    // an error.
    f.setRow(5, {"3", "4", "", "8", "9", "10"});
    try {
        f.state.BitBtn7Click();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("6. Tipp")) << e.message().toStdString();
    }
    EXPECT_EQ(kotest::readFile(f.tippTxt()), "der alte Ausdruck\r\n");
}

TEST(Printout, UsesUtf8WithAByteOrderMarkOnlyWhenWindows1252CannotHoldTheRowWord) {
    PrintFolder russian(QStringLiteral("Тираж"));
    russian.setRow(0, {"1", "2", "3", "4", "5", "6"}, "1");
    QByteArray bytes = kotest::readFile(russian.state.BitBtn7Click());
    // The literal is split because a hex escape takes every hex digit after it: the B of
    // "Brandlofs" would join \xBF.
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBF"
                         "Brandlofs Kugelorakel Tipp f\xC3\xBCr "))
        << bytes.left(40).toHex().toStdString();
    EXPECT_TRUE(decodeText(bytes).contains(QStringLiteral(" 1. Тираж:  1    2")));

    PrintFolder french(QStringLiteral("Grille n°"));
    french.setRow(0, {"1", "2", "3", "4", "5", "6"}, "1");
    EXPECT_TRUE(kotest::readFile(french.state.BitBtn7Click()).contains(" 1. Grille n\xB0: "));
}

TEST(Printout, UnwritableFolderIsAFileError) {
    PrintFolder f;
    ko::MainState missing(f.host, f.dir.filePath(QStringLiteral("fehlt/")));
    missing.setMessages(f.state.messages());
    EXPECT_THROW(missing.BitBtn7Click(), FileError);
}
