// orakel import: what it prints, what it writes, its exit status.
#include <gtest/gtest.h>

#include <QProcess>

#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

// A program folder with the June history; orakel runs on it on 10 June 2021.
struct ImportHome : kotest::JuneHome {
    QString history() const { return home.filePath(QStringLiteral("ZahlenCH.dat")); }
    QString file(const QString& name, const QByteArray& text) const {
        QString path = home.filePath(name);
        kotest::writeFile(path, text);
        return path;
    }
};

// Stored: 2 June 1 2 3 10 11 12 lucky 3 Replay 5 Joker 123456, 5 June and 9 June.
const QByteArray kTable =
    "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Gl\xFC"
    "ckszahl;Replay\r\n"                   // Windows-1252
    "29.05.2021;12;11;10;9;8;7;2;1\r\n"    // new
    "02.06.2021;1;2;3;10;11;12;6;5\r\n"    // another lucky number
    "05.06.2021;3;11;19;24;35;41;4;7\r\n"  // stored
    "05.06.2021;3;11;19;24;35;41;4;7\r\n"  // the same again: once
    "09.06.2021;5;6;7;8;9;10;1;9\r\n"      // another Replay number
    "11.06.2021;5;6;7;8;9;10\r\n"
    "12.05.2021;5;6;7;8;9\r\n";

const char* const kReport =
    "Format: table\n"
    "New: 1\n"
    "Same: 1\n"
    "Different: 2\n"
    "Replaced: %1\n"
    "Unreadable: 2\n"
    "Line 7: date after today\n"
    "Line 8: fewer than six numbers\n"
    "Differs: 2021-06-02 stored 1 2 3 10 11 12 3 5 123456 new 1 2 3 10 11 12 6 5 -\n"
    "Differs: 2021-06-09 stored 5 6 7 8 9 10 1 2 123456 new 5 6 7 8 9 10 1 9 -\n";

// The three runs share one folder and build on each other: the dry run must leave the history as
// it was, the plain import adds 29 May, and the last run then finds that drawing stored.
TEST(OrakelImport, ReportsAndWritesAsAsked) {
    ImportHome h;
    QString in = h.file(QStringLiteral("table.csv"), kTable);
    QByteArray before = kotest::readFile(h.history());

    // With --dry-run the report still says Replaced: 2, what --replace would do, while the file
    // keeps its bytes.
    auto r = h.run({"import", "--dry-run", "--replace", in});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromLatin1(kReport).arg(2));
    EXPECT_EQ(kotest::readFile(h.history()), before);

    // Without --replace the two differing drawings are only reported; the new one is written all
    // the same.
    r = h.run({"import", in});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromLatin1(kReport).arg(0));
    // 29 May stands in the table as 12 11 10 9 8 7 and is stored in ascending order. Its extra
    // number and Joker, which the table does not give, become 0 and 000000.
    EXPECT_EQ(h.run({"export-csv"}).out,
              "2021-05-29;7;8;9;10;11;12;0;2;1;000000\n"
              "2021-06-02;1;2;3;10;11;12;4;3;5;123456\n"
              "2021-06-05;3;11;19;24;35;41;0;4;7;041937\n"
              "2021-06-09;5;6;7;8;9;10;0;1;2;123456\n");

    // 29 May now counts as Same beside 5 June, which makes New 0 and Same 2.
    r = h.run({"import", "--replace", in});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Format: table\nNew: 0\nSame: 2\nDifferent: 2\nReplaced: 2\n"))
        << r.out.toStdString();
    // What the table lacks (the extra number, the Joker) keeps its stored value.
    EXPECT_EQ(h.run({"export-csv"}).out,
              "2021-05-29;7;8;9;10;11;12;0;2;1;000000\n"
              "2021-06-02;1;2;3;10;11;12;4;6;5;123456\n"
              "2021-06-05;3;11;19;24;35;41;0;4;7;041937\n"
              "2021-06-09;5;6;7;8;9;10;0;1;9;123456\n");
}

// Standard input is read like a file; a history that does not exist yet is created.
TEST(OrakelImport, ReadsStandardInputIntoANewHistory) {
    QTemporaryDir home;
    // The process is driven by hand here because the test has to write to its standard input.
    QProcess process;
    process.setProcessEnvironment(kotest::toolEnvironment());
    process.start(kotest::toolPath(QStringLiteral("orakel")),
                  {"--home", home.path(), "--today", "2021-06-10", "import", "-"});
    process.write(
        "Ziehung vom Samstag, 05.06.2021\nGewinnzahlen: 41 3 11 19 24 35\nGlückszahl: 4\n"
        "Replay 7\nJoker 041937\n");
    // Ends the input. A tool that reads up to the end would otherwise go on waiting until the 60
    // seconds below are over.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              "Format: text\nNew: 1\nSame: 0\nDifferent: 0\nReplaced: 0\nUnreadable: 0\n");
    // A second process reads the history back, which shows that the first one stored the drawing.
    // 41 came first in the text and is now last.
    auto r = kotest::runTool("orakel", {"--home", home.path(), "export-csv"});
    EXPECT_EQ(r.out, "2021-06-05;3;11;19;24;35;41;0;4;7;041937\n");
}

// Everything export-csv writes imports as Same.
TEST(OrakelImport, WhatExportCsvWritesImportsAsSame) {
    ImportHome h;
    auto exported = h.run({"export-csv", h.home.filePath(QStringLiteral("all.csv"))});
    ASSERT_EQ(exported.exitCode, 0);
    // No format is named on the command line; the tool finds out by itself that this is csv.
    auto r = h.run({"import", h.home.filePath(QStringLiteral("all.csv"))});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Format: csv\nNew: 0\nSame: 3\nDifferent: 0\nReplaced: 0\nUnreadable: 0\n");
}

TEST(OrakelImport, ExitStatus) {
    ImportHome h;
    QByteArray before = kotest::readFile(h.history());
    struct Case {
        QStringList args;
        int exitCode;
        const char* out;
    };
    const QString none = h.file(QStringLiteral("none.txt"), "Lotto\nnothing here\n");
    // 46 is out of range for this command, although import-csv takes 0 to 255. As the only drawing
    // is unreadable, the format stays none despite the table header.
    const QString bad =
        h.file(QStringLiteral("bad.txt"), "Datum;N1;N2;N3;N4;N5;N6\n05.06.2021;1;2;3;4;5;46\n");
    const QString empty = h.file(QStringLiteral("empty.txt"), "");
    // 1 means that no drawing could be read, 2 that the command line is wrong. A file that was
    // opened gets its report even when it holds nothing; a missing file and wrong usage leave
    // standard output empty.
    const Case cases[] = {
        {{"import", empty}, 1, "Format: none\nNew: 0\nSame: 0\nDifferent: 0\nReplaced: 0\nUnreadable: 0\n"},
        {{"import", none}, 1, "Format: none\nNew: 0\nSame: 0\nDifferent: 0\nReplaced: 0\nUnreadable: 0\n"},
        {{"import", bad},
         1,
         "Format: none\nNew: 0\nSame: 0\nDifferent: 0\nReplaced: 0\nUnreadable: 1\nLine 2: number out of "
         "range\n"},
        {{"import", h.home.filePath(QStringLiteral("missing.txt"))}, 1, ""},
        {{"import"}, 2, ""},
        {{"import", none, bad}, 2, ""},
        {{"import", "--merge", none}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        auto r = h.run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_EQ(r.out, QLatin1String(c.out));
    }
    // One comparison after the loop is enough, as no case may change the history.
    EXPECT_EQ(kotest::readFile(h.history()), before);
    // import-csv keeps its strict behaviour: a table is not its format.
    EXPECT_EQ(h.run({"import-csv", h.file(QStringLiteral("t.csv"), kTable)}).exitCode, 1);
    EXPECT_EQ(kotest::readFile(h.history()), before);
}

}  // namespace
