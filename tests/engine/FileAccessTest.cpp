// The program's files at their edges: something else than a regular file where one is expected, files far
// larger than the program's own ever are, long lines, and a disk that fills up while a file is written.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "app/SettingsStore.h"
#include "core/Errors.h"
#include "core/TextCodec.h"
#include "evaluation/Reports.h"
#include "formats/HistoryFile.h"
#include "formats/LanguageFiles.h"
#include "formats/MessageList.h"
#include "formats/Printout.h"
#include "formats/TipFile.h"
#include "generation/NumberChoice.h"
#include "support/FileFaults.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

using Reader = std::function<void(const QString& path)>;

struct NamedReader {
    const char* name;
    Reader read;
};

// The readers of the files the user names or the program folder holds.
std::vector<NamedReader> fileReaders() {
    return {
        {"readFileBytes", [](const QString& p) { readFileBytes(p); }},
        {"readTextLines", [](const QString& p) { readTextLines(p); }},
        {"readFirstTextLines", [](const QString& p) { readFirstTextLines(p, 14); }},
        {"tip file", [](const QString& p) { readTipFile(p); }},
        {"value list", [](const QString& p) { NumberChoice().SpeedButton2Load(p); }},
        {"message list", [](const QString& p) { MessageList().loadFile(p); }},
        {"master file",
         [](const QString& p) {
             LanguageTexts::load(LanguageFiles{p, QStringLiteral("de")});
         }},
        {"history", [](const QString& p) { HistoryFile(p).snapshot(); }},
    };
}

// The message of the FileError `read` throws for `path`; empty (and a failure) when it throws none.
QString refusal(const Reader& read, const QString& path) {
    try {
        read(path);
    } catch (const FileError& e) {
        return e.message();
    }
    ADD_FAILURE() << "read without an error";
    return {};
}

QStringList boxesAndLucky(const TipLine& line) {
    QStringList texts(line.boxes.begin(), line.boxes.end());
    return texts << line.lucky;
}

}  // namespace

// A pipe, a folder or a device in a file's place is reported as a file that cannot be read, at once: a pipe
// is never waited on (its writer here would answer only a reader that waits).
TEST(FileReading, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    kotest::PipeWithLateWriter writer(pipe, "1,2,3,4,5,6,7\r\n");
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {pipe, folder, QStringLiteral("/dev/null")}) {
        for (const NamedReader& reader : fileReaders()) {
            SCOPED_TRACE(reader.name + (": " + path.toStdString()));
            QString message = refusal(reader.read, path);
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("kann nicht gelesen werden")))
                << message.toStdString();
        }
    }
}

// The settings store treats a pipe in its place as a file it cannot read: no values, nothing written.
TEST(FileReading, ASettingsFileThatIsAPipeHoldsNoValues) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("OrakelCH.reg"));
    kotest::PipeWithLateWriter writer(pipe,
                                      "Windows Registry Editor Version 5.00\r\n\r\n"
                                      "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n"
                                      "\"Edit1\"=\"7\"\r\n");
    ASSERT_TRUE(
        loadSettingsFile(pipe).isEmpty());  // a store that read the pipe would also wait on it to save
    EXPECT_FALSE(saveSettingsFile(pipe, {{QStringLiteral("Edit1"), QStringLiteral("8")}}));
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

// A tip file, a value list or a language file holds a few kilobytes; one larger than 1 MiB is refused as a
// whole, whatever its first lines hold, and one of just 1 MiB is read.
TEST(FileReading, TextFilesOfTheProgramLargerThanOneMiBAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.txt"));
    QByteArray good;
    for (int n = 1; n <= 42; ++n) good += QByteArray::number(n) + "\r\n";
    const QByteArray atLimit = good + QByteArray(kMaxTextFileSize - good.size(), ' ');
    for (const NamedReader& reader : fileReaders()) {
        if (reader.name == std::string("history") || reader.name == std::string("readFileBytes") ||
            reader.name == std::string("readTextLines"))
            continue;  // limits of their own, or none by default
        SCOPED_TRACE(reader.name);
        kotest::writeFile(path, atLimit);
        EXPECT_NO_THROW(reader.read(path));
        kotest::writeFile(path, atLimit + "\n");
        QString message = refusal(reader.read, path);
        EXPECT_TRUE(message.contains(path) && message.contains(QStringLiteral("1 MiB")))
            << message.toStdString();
    }
    // The readers without a limit of their own read as much as there is.
    kotest::writeFile(path, atLimit + "x");
    EXPECT_EQ(readFileBytes(path).size(), kMaxTextFileSize + 1);
    EXPECT_TRUE(readTextLines(path).last().endsWith(u'x'));
}

// The lines of a value list after the 42 it uses do not count; 42 good lines followed by a great many empty
// ones load as the 42 lines.
TEST(FileReading, AValueListIsItsFirstFortyTwoLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.hlw"));
    QByteArray bytes;
    for (int n = 1; n <= 42; ++n) bytes += (n % 2 ? QByteArray::number(n) : QByteArray()) + "\r\n";
    kotest::writeFile(path, bytes + QByteArray(900000, '\n'));
    NumberChoice choice;
    choice.SpeedButton2Load(path);
    EXPECT_TRUE(choice.checked[41] && !choice.checked[42] && choice.checked[1] && !choice.checked[2]);
    EXPECT_EQ(choice.weight[41], QStringLiteral("41"));
}

// A tip-file line is read whole: the sixth number and the lucky number stay what they are however far they
// stand from the line's start.
TEST(FileReading, TipFileLinesAreReadWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.hlt"));
    const QByteArray padding(5000, ' ');
    kotest::writeFile(path, "1,2,3,4,5," + padding + "6," + padding + "x\r\n7,8,9,10,11,12,3\r\n");
    std::array<TipLine, 14> rows = readTipFile(path);
    EXPECT_EQ(boxesAndLucky(rows[0]),
              (QStringList{"1", "2", "3", "4", "5", QString::fromLatin1(padding + "6"),
                           QString::fromLatin1(padding + "x")}));
    EXPECT_EQ(boxesAndLucky(rows[1]), (QStringList{"7", "8", "9", "10", "11", "12", "3"}));
}

// On a full disk every writer reports the failure and leaves the old file as it was, with no trace of the
// new one beside it. The disk is "full" beyond 16 bytes (256 for the settings): a write past them fails.
TEST(FileWriting, AFullDiskLeavesTheOldFileAndIsReported) {
    std::array<TipRow, 14> rows;
    rows[0].boxes = {"3", "12", "17", "25", "33", "41"};
    rows[0].lucky = QStringLiteral("4");
    rows[1].boxes = {"1", "2", "9", "20", "30", "40"};
    // Each writes the file named and says whether it reported a failure.
    auto throwsFileError = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const FileError&) {
            return true;
        }
        return false;
    };
    struct Case {
        const char* name;
        const char* file;
        std::function<bool(const QString& folder, const QString& path)> write;
    };
    const Case cases[] = {
        {"bytes", "datei.bin",
         [&](const QString&, const QString& p) {
             return throwsFileError(
                 [&] { writeFileBytes(p, QByteArray(100, 'x'), QStringLiteral("Die Datei")); });
         }},
        {"tip file", "tipp.hlt",
         [&](const QString&, const QString& p) { return throwsFileError([&] { saveTipFile(rows, p); }); }},
        {"value list", "liste.hlw",
         [&](const QString&, const QString& p) {
             return throwsFileError([&] { NumberChoice().SpeedButton1Save(p); });
         }},
        {"print-out", kPrintoutFileName,
         [&](const QString& folder, const QString&) {
             return throwsFileError([&] { writePrintout(folder, rows, QStringLiteral("Tipp"), 44000); });
         }},
        {"parameter report", kParameterReportFile,
         [&](const QString& folder, const QString&) {
             return throwsFileError([&] {
                 writeParameterReport(folder, {QString(40, u'a'), QString(40, u'b')});
             });
         }},
        {"number report", kNumberReportFile,
         [&](const QString& folder, const QString&) {
             return throwsFileError([&] { writeNumberReport(folder, {QString(40, u'a')}); });
         }},
        // The settings store writes its lock file first (less than 256 bytes), then the store.
        {"settings", "OrakelCH.reg",
         [&](const QString&, const QString& p) {
             return !saveSettingsFile(p, {{QStringLiteral("Edit1"), QString(600, u'3')},
                                          {QStringLiteral("Edit2"), QStringLiteral("12")}});
         }},
    };
    // A store of the settings' own form, as the settings store keeps what it holds; the others take any
    // bytes.
    const QByteArray old =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n"
        "\"Edit1\"=\"7\"\r\n\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        kotest::writeFile(path, old);
        bool reported;
        {
            kotest::FileSizeLimit fullDisk(QLatin1String(c.name) == QLatin1String("settings") ? 256 : 16);
            reported = c.write(dir.path(), path);
        }
        EXPECT_TRUE(reported);
        EXPECT_EQ(kotest::readFile(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(c.file)});
    }
}
