// orakel import-csv and orakel export-csv: the round trip, the line ends, bad lines.
#include <gtest/gtest.h>

#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

// Runs orakel as its own process on a temporary program folder and judges it from outside, by exit
// code, output and the bytes of ZahlenCH.dat. A test starts with its own CsvFixture, so the
// history is absent until the test writes it or an import creates it. file() puts an input into
// the folder and returns its path for the command line; run() sets --home before the command, so
// the tool works in that same folder.
struct CsvFixture {
    QTemporaryDir dir;
    QString history() const { return dir.filePath(QStringLiteral("ZahlenCH.dat")); }
    QString file(const QString& name, const QByteArray& text) const {
        QString path = dir.filePath(name);
        kotest::writeFile(path, text);
        return path;
    }
    kotest::ToolResult run(const QStringList& args) const {
        return kotest::runTool(QStringLiteral("orakel"),
                               QStringList{QStringLiteral("--home"), dir.path()} + args);
    }
};

// The form export-csv prints: date, six numbers, extra number, lucky number, Replay, Joker. The
// text must stay equal to kotest::juneHistory(), as an import of it is compared with those records
// byte for byte.
const QByteArray kDrawings =
    "2021-06-02;1;2;3;10;11;12;4;3;5;123456\n"
    "2021-06-05;3;11;19;24;35;41;0;4;7;041937\n"
    "2021-06-09;5;6;7;8;9;10;0;1;2;123456\n";

TEST(OrakelCsv, ImportThenExportGivesTheSameLines) {
    CsvFixture f;
    // The header and the CR LF ends must leave no trace in the history. replace() changes the
    // array it is called on, hence the copy.
    auto r = f.run(
        {"import-csv", f.file("in.csv", "Datum;Zahlen\r\n" + QByteArray(kDrawings).replace("\n", "\r\n"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(kotest::readFile(f.history()), kotest::bytesOf(kotest::juneHistory()));

    r = f.run({"export-csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toLatin1(), kDrawings);

    // Standard output gets LF ends, a named file CR LF.
    QString out = f.dir.filePath(QStringLiteral("out.csv"));
    ASSERT_EQ(f.run({"export-csv", out}).exitCode, 0);
    EXPECT_EQ(kotest::readFile(out), QByteArray(kDrawings).replace("\n", "\r\n"));
}

TEST(OrakelCsv, ImportReplacesTheDatesItHolds) {
    CsvFixture f;
    kotest::writeFile(f.history(), kotest::bytesOf(kotest::juneHistory()));
    // Both lines for 5 June take the place of the one stored drawing, in file order, and 29 May
    // goes to the front by date. The empty last field comes out as Joker 000000.
    auto r = f.run({"import-csv", f.file("in.csv",
                                         "2021-06-05;1;2;3;4;5;6;0;1;1;\n"
                                         "2021-05-29;7;8;9;10;11;12;0;2;2;\n"
                                         "2021-06-05;13;14;15;16;17;18;0;3;3;\n")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(f.run({"export-csv"}).out,
              "2021-05-29;7;8;9;10;11;12;0;2;2;000000\n"
              "2021-06-02;1;2;3;10;11;12;4;3;5;123456\n"
              "2021-06-05;1;2;3;4;5;6;0;1;1;000000\n"
              "2021-06-05;13;14;15;16;17;18;0;3;3;000000\n"
              "2021-06-09;5;6;7;8;9;10;0;1;2;123456\n");
}

TEST(OrakelCsv, ABadLineIsReportedAndNothingIsWritten) {
    CsvFixture f;
    kotest::writeFile(f.history(), kotest::bytesOf(kotest::juneHistory()));
    QByteArray before = kotest::readFile(f.history());
    // The fault is on the last line: a tool that wrote while reading would already have stored two
    // good drawings.
    QString in = f.file(
        "in.csv",
        "2021-06-12;1;2;3;4;5;6;0;1;1;\n2021-06-16;1;2;3;4;5;6;0;1;1;\n2021-06-19;1;2;3;4;5;300;0;1;1;\n");
    auto r = f.run({"import-csv", in});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              QStringLiteral("orakel: %1, Zeile 3: n6 \"300\" ist keine Zahl von 0 bis 255\n").arg(in));
    EXPECT_EQ(kotest::readFile(f.history()), before);

    EXPECT_EQ(f.run({"import-csv", f.dir.filePath(QStringLiteral("missing.csv"))}).exitCode, 1);
    EXPECT_EQ(f.run({"import-csv"}).exitCode, 2);
    EXPECT_EQ(kotest::readFile(f.history()), before);
}

// What the entry can store goes out and comes back: a date before 1900, a Joker byte above 9.
TEST(OrakelCsv, EverythingExportedImportsBack) {
    CsvFixture f;
    auto records = kotest::juneHistory();
    // Joker byte 12 is no single digit, so this Joker is exported with commas. The record goes in
    // first because the import stores by date.
    records.insert(records.begin(),
                   kotest::drawing(QDate(1800, 1, 4), {1, 2, 3, 4, 5, 6}, 0, 1, 2, {0, 4, 12, 9, 3, 7}));
    kotest::writeFile(f.history(), kotest::bytesOf(records));
    QString out = f.dir.filePath(QStringLiteral("out.csv"));
    ASSERT_EQ(f.run({"export-csv", out}).exitCode, 0);
    EXPECT_TRUE(kotest::readFile(out).startsWith("1800-01-04;1;2;3;4;5;6;0;1;2;0,4,12,9,3,7\r\n"));
    // Emptied, so that the records compared below can only come from the CSV file.
    kotest::writeFile(f.history(), {});
    auto r = f.run({"import-csv", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(kotest::readFile(f.history()), kotest::bytesOf(records));
}

// A first line that is a drawing with a fault is a bad line like any other, not a header.
TEST(OrakelCsv, AOneLineFileWithAFaultIsReported) {
    CsvFixture f;
    QString in = f.file("in.csv", "2021-06-12;1;2;3;4;5;6;0;1;1\n");
    auto r = f.run({"import-csv", in});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("orakel: %1, Zeile 1: 11 Felder erwartet, 10 gefunden\n").arg(in));
    EXPECT_FALSE(QFile::exists(f.history()));
}

// A record whose date no line can hold is told and left out; the others are written.
TEST(OrakelCsv, ARecordWithoutAWholeDayIsLeftOutOfTheExport) {
    CsvFixture f;
    auto records = kotest::juneHistory();
    // records[1] is 5 June, day 44352; the message counts records from 1 and so calls it 2.
    records[1].Datum += 0.5;
    kotest::writeFile(f.history(), kotest::bytesOf(records));
    auto r = f.run({"export-csv"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.lines(), (QStringList{"2021-06-02;1;2;3;10;11;12;4;3;5;123456",
                                      "2021-06-09;5;6;7;8;9;10;0;1;2;123456"}));
    EXPECT_TRUE(
        r.err.startsWith(QStringLiteral("orakel: Datensatz 2: das Datum 44352.5 ist kein ganzer Tag")))
        << r.err.toStdString();
}

}  // namespace
