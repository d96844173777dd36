// The drawings file: lines read and written, bad lines, the merge into the history, the import.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "formats/DrawingCsv.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

namespace {

using kotest::drawing;

// The fields after the date are the six numbers, extra number, lucky number, Replay and Joker. The
// second line shows how lenient the reader is: blanks around a number are dropped, and 0 and 255
// pass, because the limit is what a byte holds and not what a lottery can draw.
TEST(DrawingCsv, ReadsALine) {
    auto z = ko::parseDrawingCsvLine(u"2021-06-09;3;11;19;24;35;41;0;4;7;041937");
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, drawing(QDate(2021, 6, 9), {3, 11, 19, 24, 35, 41}, 0, 4, 7, {0, 4, 1, 9, 3, 7}));
    // Numbers keep the given order; an empty Joker is 000000.
    z = ko::parseDrawingCsvLine(u"2021-06-09;41;3;255;0;35; 24 ;9;6;13;");
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, drawing(QDate(2021, 6, 9), {41, 3, 255, 0, 35, 24}, 9, 6, 13, {}));
}

QString badDate(const char* text) {
    return QStringLiteral("\"%1\" ist kein gültiges Datum yyyy-mm-dd vom 1800-01-01 bis 9999-12-31")
        .arg(text);
}

QString badJoker(const char* text) {
    return QStringLiteral(
               "Joker \"%1\" ist weder leer noch sechs Ziffern noch sechs Zahlen von 0 bis 255 mit \",\" "
               "dazwischen")
        .arg(text);
}

TEST(DrawingCsv, NamesWhatIsWrongWithABadLine) {
    // Each line has one fault, so the reason is unambiguous. A trailing semicolon counts as a
    // twelfth, empty field. A Joker in the comma form needs six numbers too, and 256 fails there
    // just as it does in a plain field.
    const std::pair<const char*, QString> cases[] = {
        {"2021-06-09;3;11;19;24;35;41;0;4;7", "11 Felder erwartet, 10 gefunden"},
        {"2021-06-09;3;11;19;24;35;41;0;4;7;041937;", "11 Felder erwartet, 12 gefunden"},
        {"2021-02-30;3;11;19;24;35;41;0;4;7;041937", badDate("2021-02-30")},
        {"09.06.2021;3;11;19;24;35;41;0;4;7;041937", badDate("09.06.2021")},
        {"1799-12-31;3;11;19;24;35;41;0;4;7;041937", badDate("1799-12-31")},
        {"2021-06-09;3;11;x;24;35;41;0;4;7;041937", "n3 \"x\" ist keine Zahl von 0 bis 255"},
        {"2021-06-09;3;11;19;24;35;41;0;4;256;041937", "replay \"256\" ist keine Zahl von 0 bis 255"},
        {"2021-06-09;3;11;19;24;35;41;-1;4;7;041937", "extra \"-1\" ist keine Zahl von 0 bis 255"},
        {"2021-06-09;3;11;19;24;35;41;0;;7;041937", "lucky \"\" ist keine Zahl von 0 bis 255"},
        {"2021-06-09;3;11;19;24;35;41;0;4;7;04193", badJoker("04193")},
        {"2021-06-09;3;11;19;24;35;41;0;4;7;04x937", badJoker("04x937")},
        {"2021-06-09;3;11;19;24;35;41;0;4;7;0,4,1,9,3", badJoker("0,4,1,9,3")},
        {"2021-06-09;3;11;19;24;35;41;0;4;7;0,4,1,9,3,256", badJoker("0,4,1,9,3,256")},
    };
    for (const auto& [line, cause] : cases) {
        QString reason;
        EXPECT_FALSE(ko::parseDrawingCsvLine(QString::fromLatin1(line), &reason)) << line;
        EXPECT_EQ(reason, cause) << line;
    }
}

// Header and empty line yield no record, so the drawing of 9 June comes out as the second of two.
TEST(DrawingCsv, AFirstLineThatStartsWithALetterIsAHeader) {
    QStringList lines{"date;n1;n2;n3;n4;n5;n6;extra;lucky;replay;joker", "2021-06-05;1;2;3;4;5;6;0;1;2;", "",
                      "2021-06-09;3;11;19;24;35;41;0;4;7;041937"};
    auto records = ko::parseDrawingCsv(lines, QStringLiteral("z.csv"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Datum, ko::dayCount(QDate(2021, 6, 9)));

    // A header anywhere else, and a first line that is a drawing with a fault, are bad lines.
    const std::pair<QStringList, int> bad[] = {
        {{lines[1], lines[2], lines[0]}, 3},
        {{"2021-06-12;1;2;3;4;5;6;0;1;2"}, 1},
        {{";2021-06-12;1;2;3;4;5;6;0;1;2"}, 1},
    };
    for (const auto& [file, lineNumber] : bad) {
        try {
            ko::parseDrawingCsv(file, QStringLiteral("z.csv"));
            // Reached only if the parser did not throw, which would mean that the bad file was
            // accepted.
            ADD_FAILURE() << file.join(u'|').toStdString() << " was taken";
        } catch (const ko::CsvLineError& e) {
            EXPECT_EQ(e.lineNumber(), lineNumber) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("z.csv, Zeile %1: ").arg(lineNumber)));
        }
    }
}

// Whatever a record holds that the entry can store is written so that it reads back the same.
TEST(DrawingCsv, WritesEveryRecordSoThatItReadsBack) {
    auto records = kotest::juneHistory();
    // A Joker with values above 9, here 12 and 255, cannot be written as six digits, so it takes
    // the comma form. The two added dates lie at the early and the late end of the permitted
    // range.
    records.push_back(drawing(QDate(1800, 1, 4), {1, 2, 3, 4, 5, 6}, 0, 1, 2, {0, 4, 12, 9, 255, 7}));
    records.push_back(drawing(QDate(9999, 12, 31), {1, 2, 3, 4, 5, 6}));
    for (const ko::TZiehung& z : records) EXPECT_EQ(ko::parseDrawingCsvLine(ko::drawingCsvLine(z)), z);
    EXPECT_EQ(ko::drawingCsvLine(drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 0, 4, 7, {})),
              QStringLiteral("2021-06-05;3;11;19;24;35;41;0;4;7;000000"));
    // juneHistory() has three records, so index 3 is the drawing of 1800 added above.
    EXPECT_EQ(ko::drawingCsvLine(records[3]), QStringLiteral("1800-01-04;1;2;3;4;5;6;0;1;2;0,4,12,9,255,7"));
    // A date must be a whole day within the range: the day before the first permitted one, a half
    // day, NaN and a huge value are all turned down.
    for (double date : {ko::dayCount(QDate(1799, 12, 31)), 44352.5, std::nan(""), 1e300})
        EXPECT_FALSE(ko::isCsvDate(date)) << date;
    EXPECT_TRUE(ko::isCsvDate(ko::dayCount(QDate(1800, 1, 1))));
}

// Both stored records of 5 June give way to the two imported ones, which keep their order among
// themselves. The import itself comes unsorted, yet y lands before the oldest record and z after
// the newest.
TEST(DrawingCsv, ImportedDatesReplaceTheirRecordsAndTheOrderByDateIsKept) {
    auto a = drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6});
    auto b1 = drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 7});
    auto b2 = drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 8});
    auto c = drawing(QDate(2021, 6, 9), {1, 2, 3, 4, 5, 9});
    auto x1 = drawing(QDate(2021, 6, 5), {10, 11, 12, 13, 14, 15});
    auto x2 = drawing(QDate(2021, 6, 5), {20, 21, 22, 23, 24, 25});
    auto y = drawing(QDate(2021, 5, 29), {30, 31, 32, 33, 34, 35});
    auto z = drawing(QDate(2021, 6, 12), {36, 37, 38, 39, 40, 41});
    auto merged = ko::mergeDrawings({a, b1, b2, c}, {x1, z, y, x2});
    EXPECT_EQ(merged, (std::vector<ko::TZiehung>{y, a, x1, x2, c, z}));
}

struct ImportFixture : kotest::Fixture {
    using kotest::Fixture::Fixture;
    // Puts the text into the fixture's own folder under a fixed name, so a second call in the same
    // test overwrites the first file.
    QString csv(const QByteArray& text) {
        QString path = dir.filePath(QStringLiteral("drawings.csv"));
        kotest::writeFile(path, text);
        return path;
    }
};

TEST(DrawingCsv, ImportMergesIntoTheHistory) {
    ImportFixture f(kotest::juneHistory());
    // The file has a header and CRLF line ends. Its first drawing replaces the stored one of 5
    // June and the second is appended; the records before and after 5 June stay as they were.
    f.state.importDrawings(
        f.csv("date;numbers\r\n2021-06-05;6;5;4;3;2;1;0;1;2;\r\n2021-06-12;1;2;3;4;5;6;0;1;2;123456\r\n"));
    auto june = kotest::juneHistory();
    auto records = f.state.history().snapshot()->records;
    EXPECT_EQ(records, (std::vector<ko::TZiehung>{
                           june[0], drawing(QDate(2021, 6, 5), {6, 5, 4, 3, 2, 1}, 0, 1, 2), june[2],
                           drawing(QDate(2021, 6, 12), {1, 2, 3, 4, 5, 6}, 0, 1, 2, {1, 2, 3, 4, 5, 6})}));
    // Hidden files are listed too, so a leftover whose name starts with a dot would be noticed.
    QStringList files = QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    // No temporary file left; the lock file stays for the next writer.
    EXPECT_EQ(files, (QStringList{"ZahlenCH.dat", "ZahlenCH.dat.lock", "drawings.csv"}));
}

TEST(DrawingCsv, ImportWritesNothingForABadLineNorWhileAnUpdateRuns) {
    ImportFixture f(kotest::juneHistory());
    QByteArray before = kotest::readFile(f.state.historyPath());
    QString bad = f.csv("2021-06-12;1;2;3;4;5;6;0;1;2;\n2021-06-16;1;2;3;4;5;6;0;1;2;12345\n");
    EXPECT_THROW(f.state.importDrawings(bad), ko::CsvLineError);
    EXPECT_EQ(kotest::readFile(f.state.historyPath()), before);

    ko::StatePreset::updateRunning(f.state) = true;
    EXPECT_THROW(f.state.importDrawings(f.csv("2021-06-12;1;2;3;4;5;6;0;1;2;\n")), ko::Error);
    EXPECT_EQ(kotest::readFile(f.state.historyPath()), before);
}

TEST(DrawingCsv, ImportCreatesAMissingHistory) {
    // There are no stored drawings to merge with, so the snapshot afterwards holds just the
    // imported one.
    ImportFixture f({}, false);
    f.state.importDrawings(f.csv("2021-06-12;1;2;3;4;5;6;0;1;2;\n"));
    EXPECT_EQ(f.state.history().snapshot()->size(), 1u);
}

}  // namespace
