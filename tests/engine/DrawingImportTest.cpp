// Drawings from the tables and pages that circulate: the four forms, the encodings, the refusals, the
// comparison with the history, the import under the writers' lock, and a recogniser fed with rubbish.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <random>

#include "core/TextCodec.h"
#include "formats/DrawingCsv.h"
#include "formats/DrawingImport.h"
#include "formats/HistoryFile.h"
#include "support/RealDrawings.h"
#include "support/TestHistory.h"

namespace {

using kotest::drawing;

// A fixed day in place of the clock keeps the results the same on any date. It decides which
// drawings lie in the future and which century a two-digit year belongs to.
const QDate kToday(2021, 6, 10);

// "yyyy-mm-dd n n n n n n L R J" of each drawing, "-" for what the input lacks.
QStringList described(const ko::RecognisedDrawings& read) {
    QStringList lines;
    for (const ko::ImportedDrawing& d : read.drawings)
        lines << ko::dateOf(d.Datum).toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ko::describeImported(d);
    return lines;
}

// Joins line and reason into one string, so a whole list of refusals can be compared at once and a
// mismatch is readable.
QStringList refused(const ko::RecognisedDrawings& read) {
    QStringList lines;
    for (const ko::UnreadableLine& u : read.unreadable)
        lines << QStringLiteral("%1: %2").arg(u.line).arg(u.reason);
    return lines;
}

// The byte-order mark is what tells the decoder that the bytes are UTF-16, and in which byte
// order.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

struct FormCase {
    const char* name;
    QByteArray input;
    const char* format;
    QStringList drawings;
    QStringList unreadable = {};
};

const char* const kLongTable =
    "type,number,date\n"
    "normal,41,2021-06-05\nnormal,3,2021-06-05\nnormal,11,2021-06-05\nnormal,19,2021-06-05\n"
    "normal,24,2021-06-05\nnormal,35,2021-06-05\nlucky,4,2021-06-05\nreplay,7,2021-06-05\n"
    "normal,1,2021-06-09\nnormal,2,2021-06-09\nnormal,3,2021-06-09\nnormal,4,2021-06-09\n"
    "normal,5,2021-06-09\nlucky,2,2021-06-09\nreplay,2,2021-06-09\n";

// The page mixes four languages and several traps. The six numbers after "Gewinnquoten" must not
// displace those already read for 5 June. A Joker may stand on the line after its word or be split
// as "123 456", and a lucky number may share the line with the date. The seventh number 13 of 2
// June is not taken as the lucky number or the Replay, because the lucky number has its own label
// and the Replay is missing.
const char* const kPastedPage =
    "Lotto - die Gewinnzahlen\n"
    "Stand heute, alle Angaben ohne Gewähr\n"
    "\n"
    "Ziehung vom Samstag, 05.06.2021\n"
    "Gewinnzahlen:\n"
    "41  3  11  19  24  35\n"
    "Glückszahl: 4\n"
    "Replay 7\n"
    "Joker\n"
    "041937\n"
    "Gewinnquoten 6 5 4 3 2 1 Richtige\n"
    "Mittwoch 09.06.21 - Lucky number 2\n"
    "Werbung\n"
    "1, 2, 3, 10, 11, 12\n"
    "Replay: 5\n"
    "Tirage du mercredi 02/06/2021\n"
    "1 2 3 10 11 12 13\n"
    "Numéro chance : 3  Joker: 123 456\n"
    "Estrazione di sabato 29.05.2021\n"
    "Numeri vincenti 7 8 9 10 11 12\n"
    "Numero fortunato 6\n";

// Each form, each header language, separator, quoting, date form and encoding, as the recogniser reads it.
TEST(DrawingImport, RecognisesEachForm) {
    // The row has a weekday in front of the date and CRLF line ends. The umlaut in the header is
    // what makes the encodings differ; the same text is used below in four of them.
    const QString germanHeader = QStringLiteral(
        "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Glückszahl;Replay;Joker\r\n"
        "Sa 05.06.2021;41;3;11;19;24;35;4;7;041937\r\n");
    // Results come sorted by date, with the numbers ascending. The own csv form turns an empty
    // Joker into 000000, while the other forms report a missing value as "-". Without a header the
    // position decides: six numbers, then lucky number, Replay and Joker. A value under an
    // extra-number header is dropped, not taken for the lucky number. With today at 10 June 2021,
    // 09.06.21 is in 2021, but 11.06.21 would be tomorrow and becomes 1921. The format can be
    // "none" although a refusal is reported.
    const FormCase cases[] = {
        {"own csv with header",
         "date;n1;n2;n3;n4;n5;n6;extra;lucky;replay;joker\n2021-06-02;1;2;3;10;11;12;4;3;5;123456\n"
         "2021-06-05;41;3;11;19;24;35;0;4;7;041937\n",
         "csv",
         {"2021-06-02 1 2 3 10 11 12 3 5 123456", "2021-06-05 3 11 19 24 35 41 4 7 041937"}},
        {"own csv without header",
         "2021-06-09;5;6;7;8;9;10;0;1;2;\n",
         "csv",
         {"2021-06-09 5 6 7 8 9 10 1 2 000000"}},
        {"long table",
         kLongTable,
         "long",
         {"2021-06-05 3 11 19 24 35 41 4 7 -"},
         {"10: fewer than six numbers"}},
        {"German header, semicolons, Windows-1252",
         germanHeader.toLatin1(),
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 7 041937"}},
        {"German header, UTF-8", germanHeader.toUtf8(), "table", {"2021-06-05 3 11 19 24 35 41 4 7 041937"}},
        {"German header, UTF-16 LE",
         utf16(germanHeader, QStringConverter::Utf16LE),
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 7 041937"}},
        {"German header, UTF-16 BE",
         utf16(germanHeader, QStringConverter::Utf16BE),
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 7 041937"}},
        {"English header in another order, commas",
         "Lucky,Draw date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Replay\n"
         "4,Saturday 2021-06-05,41,3,11,19,24,35,7\n",
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 7 -"}},
        {"French header, tabs, weekday column, six Joker columns",
         "Jour\tDate\tB1\tB2\tB3\tB4\tB5\tB6\tNum\xE9ro chance\tJoker 1\tJoker 2\tJoker 3\tJoker 4\tJoker "
         "5\tJoker 6\n"
         "samedi\t05/06/2021\t41\t3\t11\t19\t24\t35\t4\t0\t4\t1\t9\t3\t7\n",
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 - 041937"}},
        {"Italian header, blanks, two-digit year",
         "Data N1 N2 N3 N4 N5 N6 Numero fortunato Replay\nsabato 5.6.21 41 3 11 19 24 35 4 7\n",
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 7 -"}},
        {"header with an extra-number column",
         "Datum;Z1;Z2;Z3;Z4;Z5;Z6;Zusatzzahl\n05.06.2021;41;3;11;19;24;35;9\n",
         "table",
         {"2021-06-05 3 11 19 24 35 41 - - -"}},
        {"no header, quoted fields",
         "\"05.06.2021\",\"41\",\"3\",\"11\",\"19\",\"24\",\"35\",\"4\",\"7\",\"041937\"\n",
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 7 041937"}},
        {"no header, tabs, six Joker fields",
         "2021-06-05\t41\t3\t11\t19\t24\t35\t4\t7\t0\t4\t1\t9\t3\t7\n",
         "table",
         {"2021-06-05 3 11 19 24 35 41 4 7 041937"}},
        {"no header, each date form",
         "Mi 02.06.2021 1 2 3 10 11 12\n5.6.21 41 3 11 19 24 35 4\n2021-05-29 1 2 3 4 5 6\n"
         "26/05/2021 7 8 9 10 11 12\n22.5.2021 13 14 15 16 17 18 1 13\n",
         "table",
         {"2021-05-22 13 14 15 16 17 18 1 13 -", "2021-05-26 7 8 9 10 11 12 - - -",
          "2021-05-29 1 2 3 4 5 6 - - -", "2021-06-02 1 2 3 10 11 12 - - -",
          "2021-06-05 3 11 19 24 35 41 4 - -"}},
        {"two-digit years: 20yy unless after today",
         "01.01.50 1 2 3 4 5 6\n09.06.21 1 2 3 4 5 6\n11.06.21 1 2 3 4 5 6\n",
         "table",
         {"1921-06-11 1 2 3 4 5 6 - - -", "1950-01-01 1 2 3 4 5 6 - - -", "2021-06-09 1 2 3 4 5 6 - - -"}},
        {"pasted page, UTF-8",
         kPastedPage,
         "text",
         {"2021-05-29 7 8 9 10 11 12 6 - -", "2021-06-02 1 2 3 10 11 12 3 - 123456",
          "2021-06-05 3 11 19 24 35 41 4 7 041937", "2021-06-09 1 2 3 10 11 12 2 5 -"}},
        {"pasted page, Windows-1252",
         QString::fromUtf8(kPastedPage).toLatin1(),
         "text",
         {"2021-05-29 7 8 9 10 11 12 6 - -", "2021-06-02 1 2 3 10 11 12 3 - 123456",
          "2021-06-05 3 11 19 24 35 41 4 7 041937", "2021-06-09 1 2 3 10 11 12 2 5 -"}},
        {"empty", "", "none", {}},
        {"no drawing at all", "Datum;Zahlen\nnichts\n", "none", {}},
        {"only lines that are no drawing",
         "Ziehung vom 05.06.2021\n1 2 3\n",
         "none",
         {},
         {"1: fewer than six numbers"}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        ko::RecognisedDrawings read = ko::recogniseDrawingBytes(c.input, kToday);
        EXPECT_EQ(ko::importFormatName(read.format), QLatin1String(c.format));
        EXPECT_EQ(described(read), c.drawings);
        EXPECT_EQ(refused(read), c.unreadable);
    }
}

// A byte-order mark is not a line; text that is not valid UTF-8 is Windows-1252.
TEST(DrawingImport, DecodesByByteOrderMarkAndValidity) {
    // The literals are split because a hex escape takes in as many hex digits as follow: the "c"
    // of "ck" would otherwise become part of it.
    EXPECT_EQ(ko::decodeImportText("\xEF\xBB\xBFGl\xC3\xBC"
                                   "ck"),
              QStringLiteral("Glück"));
    EXPECT_EQ(ko::decodeImportText("Gl\xC3\xBC"
                                   "ck"),
              QStringLiteral("Glück"));
    // A lone FC byte is not valid UTF-8, so the whole text falls back to Windows-1252. The byte 80
    // tells that encoding from Latin-1, where it is a control character and not the euro sign.
    EXPECT_EQ(ko::decodeImportText("Gl\xFC"
                                   "ck \x80"),
              QStringLiteral("Glück €"));
    EXPECT_EQ(ko::decodeImportText(utf16(QStringLiteral("Glück"), QStringConverter::Utf16LE)),
              QStringLiteral("Glück"));
    auto read = ko::recogniseDrawingBytes(
        "\xEF\xBB\xBF"
        "05.06.2021;41;3;11;19;24;35\n05.06.2021;1;2;3\n",
        kToday);
    EXPECT_EQ(refused(read), QStringList{"2: fewer than six numbers"});
}

// What cannot be read is reported with its line and never guessed; the other lines are read.
TEST(DrawingImport, RefusesWhatItCannotRead) {
    const char* input =
        "Datum;Z1;Z2;Z3;Z4;Z5;Z6;Glückszahl;Replay;Joker\n"  // 1
        "29.05.2021;1;2;3;4;5;6;1;1;111111\n"                // 2 read
        "02.06.2021;3;11;19;24;35\n"                         // 3
        "05.06.2021;3;11;19;24;35;46\n"                      // 4
        "05.06.2021;3;11;19;24;35;35\n"                      // 5
        "05.06.2021;3;11;19;24;35;41;7\n"                    // 6 lucky 7
        "05.06.2021;3;11;19;24;35;41;6;14\n"                 // 7 Replay 14
        "05.06.2021;3;11;19;24;35;41;6;13;12345\n"           // 8 Joker of five digits
        "31.02.2021;3;11;19;24;35;41\n"                      // 9
        "11.06.2021;3;11;19;24;35;41\n"                      // 10
        "26.05.2021;1;2;3;4;5;6\n"                           // 11 conflicts with 14
        "22.05.2021;1;2;3;4;5;6\n"                           // 12 repeated identically in 13
        "22.05.2021;6;5;4;3;2;1\n"                           // 13
        "26.05.2021;1;2;3;4;5;7\n";                          // 14
    ko::RecognisedDrawings read = ko::recogniseDrawingBytes(input, kToday);
    EXPECT_EQ(read.format, ko::ImportFormat::Table);
    EXPECT_EQ(described(read),
              (QStringList{"2021-05-22 1 2 3 4 5 6 - - -", "2021-05-29 1 2 3 4 5 6 1 1 111111"}));
    EXPECT_EQ(refused(read),
              (QStringList{"3: fewer than six numbers", "4: number out of range", "5: number twice",
                           "6: number out of range", "7: number out of range", "8: number out of range",
                           "9: invalid date", "10: date after today", "11: conflicting drawing for this date",
                           "14: conflicting drawing for this date"}));
}

TEST(DrawingImport, RefusesInEveryForm) {
    const FormCase cases[] = {
        {"csv",
         "2021-06-02;1;2;3;10;11;12;4;3;5;123456\n2021-06-30;1;2;3;10;11;12;4;3;5;\n"
         "2021-02-30;1;2;3;10;11;12;4;3;5;\n2021-06-05;1;2;3;10;11;12;4;3\n2021-06-05;1;2;3;10;11;300;0;1;1;"
         "\n",
         "csv",
         {"2021-06-02 1 2 3 10 11 12 3 5 123456"},
         {"2: date after today", "3: invalid date", "4: fewer than six numbers", "5: number out of range"}},
        {"long",
         "normal,1,2021-06-02\nnormal,2,2021-06-02\nnormal,3,2021-06-02\nnormal,4,2021-06-02\n"
         "normal,5,2021-06-02\nnormal,6,2021-06-02\n"
         "normal,1,2021-06-05\nnormal,1,2021-06-05\nnormal,3,2021-06-05\nnormal,4,2021-06-05\n"
         "normal,5,2021-06-05\nnormal,6,2021-06-05\n"
         "normal,1,2021-06-09\nnormal,2,2021-06-09\nnormal,3,2021-06-09\nnormal,4,2021-06-09\n"
         "normal,5,2021-06-09\nnormal,6,2021-06-09\nlucky,9,2021-06-09\n",
         "long",
         {"2021-06-02 1 2 3 4 5 6 - - -"},
         {"7: number twice", "13: number out of range"}},
        {"text",
         "Ziehung 05.06.2021\nZahlen 1 2 3 4 5 6\nGlückszahl 8\nZiehung 09.06.2021\nnur 1 2 3\n"
         "Ziehung 02.06.2021\n1 2 3 4 5 6\n",
         "text",
         {"2021-06-02 1 2 3 4 5 6 - - -"},
         {"1: number out of range", "4: fewer than six numbers"}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        ko::RecognisedDrawings read = ko::recogniseDrawingBytes(c.input, kToday);
        EXPECT_EQ(ko::importFormatName(read.format), QLatin1String(c.format));
        EXPECT_EQ(described(read), c.drawings);
        EXPECT_EQ(refused(read), c.unreadable);
    }
}

// The real drawings of 2013 to 2019 are a long table; every one of them is read.
TEST(DrawingImport, ReadsTheRealLongTable) {
    QFile file(kotest::kNumbersFile);
    // The data lies outside the test itself, so its absence skips the test and does not fail it.
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the shared data folder is absent";
    // The day passed as today lies after the last of these drawings, so none is refused as a
    // future one.
    ko::RecognisedDrawings read = ko::recogniseDrawingBytes(file.readAll(), QDate(2020, 1, 1));
    std::vector<ko::TZiehung> real = kotest::realDrawings(kotest::kNumbersFile);
    EXPECT_EQ(read.format, ko::ImportFormat::Long);
    EXPECT_TRUE(read.unreadable.empty());
    ASSERT_EQ(read.drawings.size(), real.size());
    // Equal sizes alone would not show that the contents agree; the comparison must find each
    // drawing unchanged under its date.
    ko::ImportComparison c = ko::compareWithHistory(read.drawings, real);
    EXPECT_EQ(c.sameCount, static_cast<int>(real.size()));
}

// ---- the comparison and the import
// --------------------------------------------------------------------------

struct ImportFixture {
    // Members are initialised in the order of declaration, and each of these needs the one before
    // it: the path lies in the folder and the history is opened on the path. The constructor body
    // then fills the file.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("ZahlenCH.dat"));
    ko::HistoryFile history{path};
    ImportFixture() { kotest::writeFile(path, kotest::bytesOf(kotest::juneHistory())); }
    // Reads the bytes from disk instead of asking the history object, so the tests see what was
    // really written and not a snapshot held in memory.
    std::vector<ko::TZiehung> stored() {
        QByteArray bytes = kotest::readFile(path);
        return ko::recordsFromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                    static_cast<size_t>(bytes.size()));
    }
    // Takes the same route as a real import: recognise the text, then decide and write. The
    // refusals are not looked at here, so an input line that cannot be read would show up only in
    // the counts.
    ko::ImportResult run(const char* input, bool replace, bool dryRun = false) {
        ko::RecognisedDrawings read = ko::recogniseDrawingBytes(input, kToday);
        return ko::importDrawings(history, read.drawings, replace, dryRun);
    }
};

// Stored: 2 June 1 2 3 10 11 12 lucky 3 Replay 5 Joker 123456; 5 June 3 11 19 24 35 41 4 7 041937.
const char* const kThreeKinds =
    "29.05.2021 7 8 9 10 11 12 2\n"     // new
    "05.06.2021 41 35 24 19 11 3 4\n"   // the same numbers in another order, the same lucky number: Same
    "02.06.2021 1 2 3 10 11 12 6 5\n";  // another lucky number: Different

TEST(DrawingImport, TellsNewSameAndDifferent) {
    ImportFixture f;
    ko::ImportResult r = f.run(kThreeKinds, false, true);
    // The comparison is ordered by date, not by input line: 29 May, 2 June, 5 June. The different
    // drawing, last in the input, is therefore at index 1.
    const auto& d = r.comparison.drawings;
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].kind, ko::ImportKind::New);
    EXPECT_EQ(d[1].kind, ko::ImportKind::Different);
    EXPECT_EQ(d[1].stored, kotest::juneHistory()[0]);
    EXPECT_EQ(ko::describeStored(d[1].stored), QStringLiteral("1 2 3 10 11 12 3 5 123456"));
    EXPECT_EQ(ko::describeImported(d[1].incoming), QStringLiteral("1 2 3 10 11 12 6 5 -"));
    EXPECT_EQ(d[2].kind, ko::ImportKind::Same);
    EXPECT_EQ((std::tuple{r.comparison.newCount, r.comparison.sameCount, r.comparison.differentCount}),
              (std::tuple{1, 1, 1}));
    // One drawing differs, but without the wish to replace it nothing counts as replaced.
    EXPECT_EQ(r.replaced, 0);
    // Each field the input gives is compared: the Joker differs here, the Replay number there.
    EXPECT_EQ(f.run("05.06.2021 41 35 24 19 11 3 4 7 041938\n", false, true).comparison.differentCount, 1);
    // Here the Replay is 8 where 7 is stored; the missing Joker is not held against the drawing.
    EXPECT_EQ(f.run("05.06.2021 41 35 24 19 11 3 4 8\n", false, true).comparison.differentCount, 1);
    EXPECT_EQ(f.run("05.06.2021 41 35 24 19 11 3 4 7 041937\n", false, true).comparison.sameCount, 1);
    // A dry run writes nothing, and says what a replace would replace.
    EXPECT_EQ(f.run(kThreeKinds, true, true).replaced, 1);
    EXPECT_EQ(f.stored(), kotest::juneHistory());
}

TEST(DrawingImport, AddsNewDrawingsAndReplacesOnlyWhenAsked) {
    ImportFixture f;
    ko::ImportResult r = f.run(kThreeKinds, false);
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.replaced, 0);
    std::vector<ko::TZiehung> expected = kotest::juneHistory();
    // 29 May is older than the stored drawings and goes to the front. The input gives no extra
    // number, Replay or Joker, so a new record gets zeros for them.
    expected.insert(expected.begin(), drawing(QDate(2021, 5, 29), {7, 8, 9, 10, 11, 12}, 0, 2, 0, {}));
    EXPECT_EQ(f.stored(), expected);

    // Replacing writes what the input gives over the stored drawing; what it lacks keeps its stored value.
    r = f.run(kThreeKinds, true);
    // The first run has already stored 29 May, so this time it counts as the same and is not added
    // again.
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(r.replaced, 1);
    // Index 1 is 2 June, moved up by the inserted record. Its lucky number changes from 3 to 6;
    // the Joker 123456 survives because the input does not mention one.
    expected[1].Glueckszahl = 6;
    EXPECT_EQ(f.stored(), expected);

    // Nothing new: the file is not written at all.
    auto before = ko::fileIdentityOf(f.path);
    // After the replacement the drawing of 2 June agrees with the input as well, which makes three
    // the same and leaves nothing to write even though replacing is allowed.
    EXPECT_EQ(f.run(kThreeKinds, true).comparison.sameCount, 3);
    EXPECT_EQ(ko::fileIdentityOf(f.path), before);
}

// The import decides against the file as it is when it writes, not as it was last read.
TEST(DrawingImport, DecidesAgainstTheFileAsItIsUnderTheLock) {
    ImportFixture f;
    // Makes the history object read the old file first. A decision based on this snapshot would
    // take 29 May for new.
    ASSERT_EQ(f.history.snapshot()->size(), 3u);
    // Plays another writer that changes the file behind the object's back: it stores 29 May and
    // exchanges the last record for another one.
    std::vector<ko::TZiehung> meanwhile = kotest::juneHistory();
    meanwhile.push_back(drawing(QDate(2021, 6, 9), {1, 2, 3, 4, 5, 6}, 0, 1, 1, {}));
    meanwhile.erase(meanwhile.begin() + 2);
    meanwhile.insert(meanwhile.begin(), drawing(QDate(2021, 5, 29), {7, 8, 9, 10, 11, 12}, 0, 2, 1, {}));
    kotest::writeFile(f.path, kotest::bytesOf(meanwhile));
    ko::ImportResult r = f.run(kThreeKinds, false);
    EXPECT_EQ(r.added, 0);
    // 29 May and 5 June count as the same. The stored 29 May has a Replay number that the input
    // lacks, which is no difference. 2 June differs but stays, since replacing was not asked for.
    EXPECT_EQ(r.comparison.sameCount, 2);
    EXPECT_EQ(f.stored(), meanwhile);
}

// Everything the drawings file can hold, written as export-csv writes it, imports as Same.
TEST(DrawingImport, WhatExportCsvWritesImportsAsSame) {
    std::vector<ko::TZiehung> history = kotest::juneHistory();
    // These records break the rules of the other forms on purpose: numbers of 0 and 200, a 7
    // twice, a lucky number of 0, Joker values above 9. The csv form has to let them through, or
    // an exported history could not be read back.
    history.push_back(drawing(QDate(1850, 3, 1), {0, 45, 200, 7, 7, 255}, 9, 0, 0, {10, 0, 255, 1, 2, 3}));
    history.push_back(drawing(QDate(1970, 1, 3), {6, 5, 4, 3, 2, 1}, 45, 0, 0, {}));
    history.push_back(drawing(QDate(2019, 12, 4), {42, 1, 17, 8, 30, 25}, 0, 6, 13, {9, 9, 9, 9, 9, 9}));
    QString text;
    for (const ko::TZiehung& z : history) text += ko::drawingCsvLine(z) + u'\n';
    ko::RecognisedDrawings read = ko::recogniseDrawings(text, kToday);
    EXPECT_EQ(read.format, ko::ImportFormat::Csv);
    EXPECT_TRUE(read.unreadable.empty());
    ko::ImportComparison c = ko::compareWithHistory(read.drawings, history);
    EXPECT_EQ(c.sameCount, static_cast<int>(history.size()));
    // Imported into an empty history, they are the very records.
    std::vector<ko::TZiehung> fresh =
        ko::importedHistory({}, ko::compareWithHistory(read.drawings, {}), false);
    std::vector<ko::TZiehung> sorted = history;
    // The extra records were appended after June 2021 although they are older, while the import
    // returns its records by date; the expected list has to be put in that order too.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.Datum < b.Datum; });
    EXPECT_EQ(fresh, sorted);
}

// ---- rubbish in -----------------------------------------------------------------------------------------

// Whatever the input, the recogniser ends, and what it returns keeps its promises.
void expectSound(const QByteArray& input) {
    // A failed ASSERT leaves only this function, not the test that called it. The callers
    // therefore ask HasFatalFailure() after each input.
    ko::RecognisedDrawings read = ko::recogniseDrawingBytes(input, kToday);
    // Counted with the same decoding and splitting that the import offers, so the limit fits the
    // encoding of the input, whatever it turns out to be.
    int lineCount = static_cast<int>(ko::splitLines(ko::decodeImportText(input)).size());
    double last = ko::dayCount(kToday);
    for (size_t i = 0; i < read.drawings.size(); ++i) {
        const ko::ImportedDrawing& d = read.drawings[i];
        ASSERT_LE(d.Datum, last);
        // Strictly ascending dates also mean that no date appears twice.
        if (i > 0) {
            ASSERT_LT(read.drawings[i - 1].Datum, d.Datum);
        }
        ASSERT_TRUE(d.line >= 1 && d.line <= lineCount);
        // The csv form takes any byte values, repeated numbers included, so the limits below do
        // not hold for it.
        if (read.format == ko::ImportFormat::Csv) continue;
        for (int n = 0; n < 6; ++n) {
            ASSERT_TRUE(d.Zahlen[n] >= 1 && d.Zahlen[n] <= 45);
            // Strictly ascending numbers rule out duplicates as well as a wrong order.
            if (n > 0) {
                ASSERT_LT(d.Zahlen[n - 1], d.Zahlen[n]);
            }
        }
        // A missing value is allowed, a value outside the limits is not: a field that was not
        // understood must stay empty or lead to a refusal.
        ASSERT_TRUE(!d.lucky || (*d.lucky >= 1 && *d.lucky <= 6));
        ASSERT_TRUE(!d.replay || (*d.replay >= 1 && *d.replay <= 13));
    }
    for (size_t i = 0; i < read.unreadable.size(); ++i) {
        ASSERT_TRUE(read.unreadable[i].line >= 1 && read.unreadable[i].line <= lineCount);
        // Refusals come in the order of their lines; two on the same line would be tolerated.
        if (i > 0) {
            ASSERT_LE(read.unreadable[i - 1].line, read.unreadable[i].line);
        }
    }
    // Without a recognised form there must be no drawings, though there may be refusals, as with a
    // date followed by three numbers.
    ASSERT_TRUE(read.format != ko::ImportFormat::None || read.drawings.empty());
}

TEST(DrawingImportFuzz, RandomBytes) {
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(20210610);
    // Digits, separators and the words the recogniser looks for get random text further into it
    // than arbitrary bytes do. The FC, C3 and BC bytes yield both valid and invalid UTF-8.
    const QByteArray alphabet =
        "0123456789.-/;,\t \n\r\"abcJokerReplayGl\xFC\xC3\xBC"
        "ckszahl";
    for (int round = 0; round < 400; ++round) {
        // The length runs from 0 to 599, so an empty input can occur too.
        QByteArray input(static_cast<qsizetype>(random() % 600), '\0');
        // Even rounds draw from all 256 byte values, odd rounds from the alphabet.
        bool plain = round % 2 == 0;
        for (char& c : input)
            c = plain ? static_cast<char>(random() % 256)
                      : alphabet[static_cast<qsizetype>(random() % alphabet.size())];
        // Printed as hex, because the input may hold zero bytes, line breaks or broken characters;
        // the failing input can be rebuilt from it.
        SCOPED_TRACE(input.toHex().toStdString());
        expectSound(input);
        if (HasFatalFailure()) return;
    }
}

TEST(DrawingImportFuzz, MutatedFixtures) {
    // The starting points are valid inputs of the csv, long, table and text forms, so a few edits
    // leave most of the structure standing and reach the later checks. In the UTF-16 one, a single
    // byte added or removed shifts the pairs that follow.
    const QByteArray fixtures[] = {
        "2021-06-02;1;2;3;10;11;12;4;3;5;123456\n2021-06-05;41;3;11;19;24;35;0;4;7;041937\n",
        kLongTable,
        "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Gl\xFC"
        "ckszahl;Replay;Joker\r\nSa 05.06.2021;41;3;11;19;24;35;4;7;041937\r\n",
        "\"05.06.2021\",\"41\",\"3\",\"11\",\"19\",\"24\",\"35\",\"4\",\"7\",\"041937\"\n",
        kPastedPage,
        utf16(QStringLiteral("02.06.21\t1\t2\t3\t10\t11\t12\n"), QStringConverter::Utf16LE)};
    std::mt19937 random(45);
    for (const QByteArray& fixture : fixtures) {
        for (int round = 0; round < 300; ++round) {
            QByteArray input = fixture;
            int edits = 1 + static_cast<int>(random() % 8);
            // Removals can use up a short input. The loop must stop then, since the position below
            // is a remainder by the size, and a remainder by zero is undefined.
            for (int e = 0; e < edits && !input.isEmpty(); ++e) {
                auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(input.size()));
                switch (random() % 4) {
                    case 0:
                        input[at] = static_cast<char>(random() % 256);
                        break;
                    // Takes out one to five bytes, which can join two fields or cut a date short;
                    // near the end fewer are removed.
                    case 1:
                        input.remove(at, 1 + static_cast<qsizetype>(random() % 5));
                        break;
                    // Copies up to twelve bytes from one place to another, which produces doubled
                    // fields, dates and labels in plausible shapes.
                    case 2:
                        input.insert(
                            at,
                            input.mid(static_cast<qsizetype>(random() % static_cast<unsigned>(input.size())),
                                      12));
                        break;
                    // A line break in the middle of a row splits a drawing in two and moves the
                    // line numbers after it.
                    default:
                        input.insert(at, "\n");
                        break;
                }
            }
            SCOPED_TRACE(input.toHex().toStdString());
            expectSound(input);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
