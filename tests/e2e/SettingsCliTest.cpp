// orakel settings, and the other commands starting from the stored settings.
#include <gtest/gtest.h>

#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

// Runs the built orakel as a separate process on a temporary folder, so the runs of one test share
// nothing but the June history and the settings file on disk. A test stores values with "settings
// set" and reads them back through later commands or from the bytes of the file. The date is
// pinned to 10 June 2021 and the settings file is named outright, which keeps the user's own
// settings out. The folder of that file is not created here, so the first successful set has to
// make it.
struct SettingsCli {
    QTemporaryDir dir;
    // Both paths are built from `dir`, which must stay declared before them because members are
    // initialised in that order.
    QString home = dir.filePath(QStringLiteral("home"));
    QString config = dir.filePath(QStringLiteral("config/OrakelCH.reg"));
    SettingsCli() {
        QDir().mkpath(home);
        kotest::writeFile(home + QStringLiteral("/ZahlenCH.dat"), kotest::bytesOf(kotest::juneHistory()));
    }
    kotest::ToolResult run(const QStringList& args) const {
        return kotest::runTool(
            QStringLiteral("orakel"),
            QStringList{"--home", home, "--today", "2021-06-10", "--config", config} + args);
    }
    // An ASSERT only leaves this helper: after a failed set the calling test is marked as failed
    // but runs on.
    void set(const QString& name, const QString& value) const {
        auto r = run({"settings", "set", name, value});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
};

}  // namespace

TEST(OrakelSettings, SetsGetsAndListsEachType) {
    SettingsCli cli;
    cli.set("Extra", "string:not ours");
    cli.set("Server", "string:http://127.0.0.1:8080/");
    cli.set("DateTimePicker2", "date:2021-02-01");
    cli.set("Blob", "binary:00e0e4,40");
    cli.set("Edit1", "string:C:\\a \"b\"");
    cli.set("UpDown7", "dword:-30");
    cli.set("Chekcbox3", "dword:0");

    auto r = cli.run({"settings", "list"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The order is not that of the set calls: Chekcbox3 was set last and comes first, Extra was
    // set first and comes last. A date given as 2021-02-01 is printed as 01.02.2021, and binary
    // digits lose their comma.
    EXPECT_EQ(r.out,
              "Chekcbox3 = dword:0\n"
              "UpDown7 = dword:-30\n"
              "Edit1 = string:C:\\a \"b\"\n"
              "DateTimePicker2 = date:01.02.2021\n"
              "Server = string:http://127.0.0.1:8080/\n"
              "Blob = binary:00e0e440\n"
              "Extra = string:not ours\n");
    EXPECT_EQ(cli.run({"settings", "get", "DateTimePicker2"}).out, "date:01.02.2021\n");
    EXPECT_EQ(cli.run({"settings", "get", "updown7"}).out, "dword:-30\n") << "names as in the registry";

    QByteArray file = kotest::readFile(cli.config);
    EXPECT_TRUE(
        file.startsWith("Windows Registry Editor Version 5.00\r\n\r\n"
                        "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n"));
    // A negative number is stored as its 32-bit two's complement: 2^32 - 30 is ffffffe2.
    EXPECT_TRUE(file.contains("\"UpDown7\"=dword:ffffffe2\r\n"));
    // A date is stored as a double counting days from 30 December 1899, low byte first; 1 February
    // 2021 is day 44228.
    EXPECT_TRUE(file.contains("\"DateTimePicker2\"=hex:00,00,00,00,80,98,e5,40\r\n"));
}

TEST(OrakelSettings, WrongUsageAndAbsentValues) {
    SettingsCli cli;
    for (const QStringList& args : {QStringList{"settings"}, QStringList{"settings", "set", "Edit1", "7"},
                                    QStringList{"settings", "set", "Edit1", "text:7"},
                                    QStringList{"settings", "set", "UpDown7", "dword:abc"},
                                    QStringList{"settings", "set", "DateTimePicker2", "date:2021-02-30"},
                                    QStringList{"settings", "set", "Blob", "binary:0g"},
                                    QStringList{"settings", "get"}, QStringList{"settings", "list", "extra"}})
        EXPECT_EQ(cli.run(args).exitCode, 2) << args.join(u' ').toStdString();
    // Four of the calls above name a value and then fail on its type or content, so a refused set
    // must stop before it creates the file.
    EXPECT_FALSE(QFile::exists(cli.config));

    // A well-formed question for a value that is not stored exits with 1, unlike the usage errors
    // above, which exit with 2.
    auto r = cli.run({"settings", "get", "Edit1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Edit1")) << r.err.toStdString();
    EXPECT_EQ(cli.run({"settings", "list"}).out, "");
}

TEST(OrakelSettings, CommandsStartFromTheStoreAndNeverWriteIt) {
    SettingsCli cli;
    // Stored in descending order to show that check sorts a row before printing it.
    const char* row1[] = {"7", "6", "5", "3", "2", "1"};
    // Six boxes make a row: Edit1 to Edit6 are row 1, Edit7 to Edit12 row 2, which gets 20 to 25.
    for (int b = 0; b < 6; ++b) {
        cli.set(QStringLiteral("Edit%1").arg(b + 1), QStringLiteral("string:") + row1[b]);
        cli.set(QStringLiteral("Edit%1").arg(b + 7), QStringLiteral("string:%1").arg(b + 20));
    }
    cli.set("Combobox1", "string:4");
    cli.set("Losnummer", "string:1234567");
    QByteArray stored = kotest::readFile(cli.config);

    auto r = cli.run({"check"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines().value(0).startsWith("1: 1 2 3 5 6 7 | 4 | sum 24 | hits 3 (red)"))
        << r.out.toStdString();
    EXPECT_TRUE(r.lines().value(1).startsWith("2: 20 21 22 23 24 25 | - |")) << r.out.toStdString();
    EXPECT_EQ(r.lines().value(15), "Losnummer: Replay: 1234567 (black)");

    r = cli.run({"check", "--row", "1 2 3 4 5 6"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines().value(0).startsWith("1: 1 2 3 4 5 6 | - |")) << r.out.toStdString();
    EXPECT_TRUE(r.lines().value(1).startsWith("2: _ _ _ _ _ _ | - |")) << "the stored rows are not mixed in";

    // The run still names the settings file, but --defaults leaves its rows and its Losnummer out.
    r = cli.run({"--defaults", "check"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.lines().value(0).startsWith("1: _ _ _ _ _ _ | - |")) << r.out.toStdString();
    EXPECT_EQ(r.lines().value(15), "Losnummer: Replay-Nummer eingeben (black)");

    EXPECT_EQ(kotest::readFile(cli.config), stored) << "only settings set writes the store";
}
