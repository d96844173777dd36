// orakel export-texts and check-texts, and --lang.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/TextCheck.h"
#include "support/RunTool.h"
#include "support/TestHistory.h"

using kotest::JuneHome;
using kotest::readFile;
using kotest::writeFile;

namespace {

// Ends every line with CR LF, the last one too. Latin-1 cannot hold Cyrillic, so the Russian files
// below are encoded as UTF-8 instead of going through here.
QByteArray linesOf(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

// German radio and message files beside a master, so that only the master can hold problems.
void writeGermanFiles(const QString& land) {
    // The check expects 3, 5 and 2 items in the three radio files and kMessageCount messages. The
    // letters are mere fillers: for these files the tests depend on the number of lines.
    writeFile(land + "/Radio1.txt.de", linesOf({"a", "b", "c"}));
    writeFile(land + "/Radio2.txt.de", linesOf({"a", "b", "c", "d", "e"}));
    writeFile(land + "/Radio3.txt.de", linesOf({"a", "b"}));
    QStringList messages;
    for (int n = 0; n < ko::kMessageCount; ++n) messages << QString("Meldung %1").arg(n);
    writeFile(land + "/meldungen.txt.de", linesOf(messages));
}

}  // namespace

TEST(OrakelTexts, ExportWritesTheMasterAndItsTemplate) {
    QTemporaryDir dir;
    QString path = dir.filePath("texte.txt");
    auto r = kotest::runTool("orakel", {"export-texts", path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 1);
    ASSERT_TRUE(lines[0].startsWith("Entries: "));
    // Skips the nine characters of "Entries: ".
    int entries = lines[0].mid(9).toInt();
    EXPECT_GT(entries, 50);
    QByteArray master = readFile(path);
    EXPECT_TRUE(master.startsWith("Form1\r\nForm1\r\nBrandlofs Kugelorakel  6 aus 42 Swiss\r\n\r\n1\r\n"));
    // An entry takes five lines. The first one, checked above, is the form, the control, the text,
    // an empty line and "1".
    EXPECT_EQ(master.count("\r\n"), 5 * entries);
    // The literal is split after \xDF because the e that follows is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_TRUE(
        master.contains("\r\nS&chlie\xDF"
                        "en\r\n"));  // Windows-1252
    QByteArray trans = readFile(path + ".trans");
    // FF FE is the byte-order mark of UTF-16 little-endian, so a line end takes four bytes below.
    // The explicit length keeps the zero bytes in the pattern, and the template has two lines per
    // entry.
    EXPECT_TRUE(trans.startsWith("\xFF\xFE"));
    EXPECT_EQ(trans.count(QByteArray("\r\0\n\0", 4)), 2 * entries);
}

TEST(OrakelTexts, CheckFindsNoProblemInAnExportedMaster) {
    JuneHome h;
    // check-texts reads the land folder of the program folder when there is one, so the files
    // written here are checked and not the shipped ones.
    QDir(h.home.path()).mkdir("land");
    QString land = h.home.filePath("land");
    ASSERT_EQ(h.run({"export-texts", land + "/bezeichch.txt"}).exitCode, 0);
    writeGermanFiles(land);
    auto r = h.run({"check-texts", "de"});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(r.lines(), QStringList{"Problems: 0"});
}

TEST(OrakelTexts, CheckNamesTheProblems) {
    JuneHome h;
    QDir(h.home.path()).mkdir("land");
    QString land = h.home.filePath("land");
    ASSERT_EQ(h.run({"export-texts", land + "/bezeichch.txt"}).exitCode, 0);
    // The first entry, the main window's title, moved to the end: it is reached no more.
    QStringList master = QString::fromLatin1(readFile(land + "/bezeichch.txt")).split("\r\n");
    // Splitting after the final CR LF leaves an empty last element. It has to go before the
    // rotation, or it would land between two entries and shift the moved one off its group of
    // five.
    master.removeLast();
    master = master.mid(5) + master.mid(0, 5);
    // Reading and writing as Latin-1 maps each byte to one character and back, so the Windows-1252
    // letters of the master survive unchanged.
    writeFile(land + "/bezeichch.txt", linesOf(master));
    writeGermanFiles(land);
    // Replaces the correct two-item file that writeGermanFiles has just written, so this must come
    // after that call.
    writeFile(land + "/Radio3.txt.de", linesOf({"a"}));
    writeFile(land + "/bezeichch.txt.en", linesOf({"x", "y"}));
    auto r = h.run({"check-texts", "de", "en"});
    EXPECT_EQ(r.exitCode, 1);
    QStringList lines = r.lines();
    // Entries are numbered from 0 in the report, so the moved one has the number entries - 1.
    int entries = master.size() / 5;
    EXPECT_TRUE(
        lines.contains(QString("bezeichch.txt: entry %1 (Form1 Form1) cannot be reached").arg(entries - 1)))
        << r.out.toStdString();
    EXPECT_TRUE(lines.contains("Radio3.txt.de: 1 items, 2 expected"));
    EXPECT_TRUE(lines.contains(
        QString("bezeichch.txt.en: 2 lines, %1 expected (two per entry of the master)").arg(2 * entries)));
    EXPECT_TRUE(lines.contains("meldungen.txt.en: missing"));
    // Each problem takes one line and the total comes last: with six lines in all it reads
    // "Problems: 5". This holds however many English files are reported missing.
    EXPECT_EQ(lines.last(), QString("Problems: %1").arg(lines.size() - 1));
}

TEST(OrakelTexts, CheckAndLangTakeOnlyTheTenCodes) {
    JuneHome h;
    // An unknown language code counts as wrong usage and gives 2, not the 1 that stands for
    // problems found. Leaving out the path of export-texts is treated the same way.
    EXPECT_EQ(h.run({"check-texts", "cs"}).exitCode, 2);
    EXPECT_EQ(h.run({"--lang", "xx", "stats", "numbers"}).exitCode, 2);
    EXPECT_EQ(kotest::runTool("orakel", {"export-texts"}).exitCode, 2);
}

TEST(OrakelTexts, LangTakesTheMessagesOfThatLanguage) {
    JuneHome h;
    QDir(h.home.path()).mkdir("land");
    QStringList messages;
    for (int n = 0; n < 58; ++n) messages << QString("message %1").arg(n);
    // Message 0 is the title of the number statistics and message 1 the word before the number of
    // drawings. The numbered filler text shows in the output which message was taken.
    messages[0] = "Distribution of the drawn numbers";
    writeFile(h.home.filePath("land/meldungen.txt.en"), linesOf(messages));
    auto r = h.run({"--lang", "en", "stats", "numbers"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines().value(0).startsWith("title: Distribution of the drawn numbers     message 1: 3"))
        << r.out.toStdString();
}

TEST(OrakelTexts, TheShippedFilesOfAllTenLanguagesHaveNoProblem) {
    JuneHome h;  // no language files of its own: those beside the program are checked
    auto r = h.run({"check-texts"});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(r.lines(), QStringList{"Problems: 0"});
}

TEST(OrakelTexts, TheShippedMasterIsWhatExportWrites) {
    QTemporaryDir dir;
    ASSERT_EQ(kotest::runTool("orakel", {"export-texts", dir.filePath("master.txt")}).exitCode, 0);
    // Compares byte for byte with the file in the land folder beside the program. A change to the
    // exported texts fails here until that file is exported again.
    EXPECT_EQ(readFile(dir.filePath("master.txt")), readFile(kotest::toolPath("land/bezeichch.txt")))
        << "land/bezeichch.txt is to be written by orakel export-texts";
}

// A Russian message list saved without its byte-order mark reads as Windows-1252 letters, and a master that
// lost a line shifts its entries: the check names both.
TEST(OrakelTexts, CheckNamesEncodingMistakesAndAMasterOfBrokenEntries) {
    JuneHome h;
    QDir(h.home.path()).mkdir("land");
    QString land = h.home.filePath("land");
    // One whole entry and two lines of a second one: 7 lines leave a remainder of 2 when divided
    // by 5.
    QStringList master = {"Form1", "Form1",  "Brandlofs Kugelorakel  6 aus 42 Swiss", "", "1",
                          "Form1", "Label13"};
    writeFile(land + "/bezeichch.txt", linesOf(master));
    // EF BB BF is the byte-order mark of UTF-8. The radio files carry it and have the expected 3,
    // 5 and 2 items, so no line about them may appear in the report.
    writeFile(land + "/Radio1.txt.ru", "\xEF\xBB\xBF" + QString::fromUtf8("а\r\nб\r\nв\r\n").toUtf8());
    writeFile(land + "/Radio2.txt.ru",
              "\xEF\xBB\xBF" + QString::fromUtf8("а\r\nб\r\nв\r\nг\r\nд\r\n").toUtf8());
    writeFile(land + "/Radio3.txt.ru",
              "\xEF\xBB\xBF" + QString::fromUtf8("как часто\r\nдавно не было\r\n").toUtf8());
    QStringList messages;
    for (int n = 0; n < 57; ++n) messages << QString::fromUtf8("Сообщение %1").arg(n);
    // Written without the mark on purpose. The first letter, the bytes D0 A1 in UTF-8, then reads
    // as the two Windows-1252 characters Ð and ¡, which Russian does not use.
    writeFile(land + "/meldungen.txt.ru", (messages.join("\r\n") + "\r\n").toUtf8());
    // Two lines, as for the single whole entry of the master.
    writeFile(land + "/bezeichch.txt.ru",
              "\xEF\xBB\xBF" + QString::fromUtf8("Кугелоракель\r\n\r\n").toUtf8());
    auto r = h.run({"check-texts", "ru"});
    EXPECT_EQ(r.exitCode, 1);
    QStringList lines = r.lines();
    EXPECT_TRUE(lines.contains("bezeichch.txt: 7 lines, not a multiple of 5 (5 per entry)"))
        << r.out.toStdString();
    EXPECT_EQ(lines
                  .filter(QRegularExpression(
                      "^meldungen\\.txt\\.ru: line 1 holds letters Russian does not use \\("))
                  .size(),
              1)
        << r.out.toStdString();
    EXPECT_TRUE(lines.filter(QRegularExpression("^Radio")).isEmpty()) << r.out.toStdString();
    EXPECT_EQ(lines.last(), QString("Problems: %1").arg(lines.size() - 1));
}
