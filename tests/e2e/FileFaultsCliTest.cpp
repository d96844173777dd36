// The tools on files that are not what they seem: a full disk under every writer, a named pipe where a file
// is read, a tip file far larger than any.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/FileFaults.h"
#include "support/RunTool.h"

namespace {

const QByteArray kOld = "alt\r\n";

QString fileNamed(const kotest::JuneHome& h, const char* name) {
    return h.home.filePath(QString::fromUtf8(name));
}

}  // namespace

// On a full disk (files may not grow beyond 64 bytes, 256 for the settings) each writer says so and ends with
// 1; the old file stays as it was, and nothing of the new one is left beside it.
TEST(FullDisk, EveryWriterReportsItAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        const char* tool;
        const char* target;  // in the program folder
        QStringList args;    // %1 stands for the program folder
    };
    const Case cases[] = {
        {"save-tips", "orakel", "tipp.hlt", {"save-tips", "%1/tipp.hlt", "--row", "3 12 17 25 33 41 4"}},
        {"printout", "orakel", "Tipp.txt", {"printout", "--row", "3 12 17 25 33 41 4"}},
        {"export-csv", "orakel", "ziehungen.csv", {"export-csv", "%1/ziehungen.csv"}},
        {"slip", "orakel", "schein.pdf", {"slip", "--row", "3 12 17 25 33 41 4", "--pdf", "%1/schein.pdf"}},
        {"webscript",
         "orakel",
         "Tipps/20220105.hks",
         {"--netz-config", "%1/netz.reg", "webscript", "--template", "%1/Swiss.hks", "--row", "1 2 3 4 5 6 3",
          "--date", "2022-01-05"}},
        // Its lock file (less than 256 bytes) is written first: the disk is full beyond 256 bytes for it.
        {"settings",
         "orakel",
         "OrakelCH.reg",
         {"--config", "%1/OrakelCH.reg", "settings", "set", "Edit1", "string:" + QString(600, u'3')}},
        {"export-texts", "orakel", "texte.txt", {"export-texts", "%1/texte.txt"}},
        {"window program D --pdf",
         "kugelorakel",
         "schein.pdf",
         {"--config=%1/config.reg", "D", "%1/eingabe.hlt", "--pdf", "%1/schein.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!QFileInfo::exists(kotest::toolPath(c.tool))) continue;  // the window program is not built
        kotest::JuneHome h;
        QDir(h.home.path()).mkdir("Tipps");
        kotest::writeFile(fileNamed(h, "Swiss.hks"), QByteArray(80, '-') + "[Z1_1],[Z2_1],[PLUS1]\r\n");
        kotest::writeFile(fileNamed(h, "eingabe.hlt"), "3,12,17,25,33,41,4\r\n");
        const QString target = fileNamed(h, c.target);
        kotest::writeFile(target, kOld);
        QStringList args = {"--home", h.home.path(), "--today", "2021-06-10"};
        // The settings store keeps the values it holds: it starts from a store of its own form.
        if (QLatin1String(c.name) == QLatin1String("settings"))
            kotest::runTool("orakel",
                            args + QStringList{"--config", target, "settings", "set", "Edit2", "string:7"});
        const QByteArray old = kotest::readFile(target);
        if (QLatin1String(c.tool) == QLatin1String("kugelorakel")) args = {"--home", h.home.path()};
        for (const QString& arg : c.args) args << QString(arg).replace(QStringLiteral("%1"), h.home.path());

        const rlim_t limit = QLatin1String(c.name) == QLatin1String("settings") ? 256 : 64;
        kotest::ToolResult r = kotest::runTool(c.tool, args, 60000, kotest::toolEnvironment(), limit);

        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QFileInfo(target).fileName())) << r.err.toStdString();
        EXPECT_EQ(kotest::readFile(target), old);
        QDir folder = QFileInfo(target).dir();
        EXPECT_EQ(folder.entryList({QFileInfo(target).fileName() + "*"}, QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(target).fileName()});
    }
}

// A named pipe where a file is read is refused at once as no regular file; its writer here would
// answer a reader that waits on it, so a wrong read shows as a success rather than as a hang.
TEST(NamedPipe, EveryReaderRefusesItAtOnce) {
    struct Case {
        const char* name;
        const char* pipe;  // in the program folder
        QStringList args;  // %1 stands for the program folder
        int exitCode;
    };
    const Case cases[] = {
        {"tip file", "tipp.hlt", {"check", "--tips", "%1/tipp.hlt"}, 1},
        {"value list", "liste.hlw", {"tips", "--values", "%1/liste.hlw", "--seed", "1"}, 1},
        {"script template",
         "Swiss.hks",
         {"--netz-config", "%1/netz.reg", "webscript", "--template", "%1/Swiss.hks", "--date", "2022-01-05"},
         1},
        {"drawings to import", "neu.csv", {"import-csv", "%1/neu.csv"}, 1},
        {"history", "ZahlenCH.dat", {"show"}, 1},
        {"master file", "land/bezeichch.txt", {"check-texts", "de"}, 1},
        {"message list", "land/meldungen.txt.de", {"check-texts", "de"}, 1},
        // A settings file that cannot be read holds no values.
        {"settings", "OrakelCH.reg", {"--config", "%1/OrakelCH.reg", "settings", "list"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kotest::JuneHome h;
        if (QString(c.pipe).startsWith("land/")) {
            QDir(h.home.path()).mkdir("land");
            kotest::writeFile(fileNamed(h, "land/bezeichch.txt"), "Form1\r\nForm1\r\nx\r\n\r\n1\r\n");
        }
        const QString pipe = fileNamed(h, c.pipe);
        QFile::remove(pipe);
        kotest::PipeWithLateWriter writer(pipe, "2021-06-12;1;2;3;4;5;6;7;1;2;123456\r\n");
        QStringList args;
        for (const QString& arg : c.args) args << QString(arg).replace(QStringLiteral("%1"), h.home.path());

        kotest::ToolResult r = kotest::runTool(
            "orakel", QStringList{"--home", h.home.path(), "--today", "2021-06-10"} + args, 20000);

        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        } else {
            QString said = r.out + r.err;
            EXPECT_TRUE(said.contains(QFileInfo(pipe).fileName())) << said.toStdString();
            EXPECT_TRUE(said.contains("keine gewöhnliche Datei")) << said.toStdString();
        }
    }
}

// A tip file larger than 1 MiB is refused with a message on standard error, whatever its first lines hold.
TEST(LargeFiles, ATipFileOverOneMiBIsRefused) {
    kotest::JuneHome h;
    const QString tips = fileNamed(h, "gross.hlt");
    kotest::writeFile(tips, "3,12,17,25,33,41,4\r\n" + QByteArray(1 << 20, ' '));
    kotest::ToolResult r = h.run({"check", "--tips", tips});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(tips) && r.err.contains("1 MiB")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
}
