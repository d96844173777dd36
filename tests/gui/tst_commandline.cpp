// The window program's command line: its own options, other words ignored, and the print mode "D", which
// ends by itself whatever happens and never waits for a message box.
#include <QTemporaryDir>
#include <QTest>

#include "CommandLine.h"
#include "app/SettingsStore.h"
#include "support/RunTool.h"
#include "support/TestHistory.h"

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheProgramsOwnOptionsAreTaken();
    void printModeLoadsTheTipsSavesAndEnds();
    void printModeEndsOnAFailureWithoutWaiting();
};

namespace {

// The window program on a temporary folder and settings file.
kotest::ToolResult runProgram(const QTemporaryDir& dir, const QStringList& args) {
    return kotest::runTool(
        QStringLiteral("kugelorakel"),
        QStringList{"--home", dir.path(), "--config=" + dir.filePath("OrakelCH.reg")} + args, 30000);
}

}  // namespace

void CommandLineTest::onlyTheProgramsOwnOptionsAreTaken() {
    CommandLine line = parseCommandLine({"-d", "--home", "/h", "D", "--config=/c.reg", "--x", "tips.hlt"});
    QCOMPARE(line.home, QStringLiteral("/h"));
    QCOMPARE(line.settingsFile, QStringLiteral("/c.reg"));
    QCOMPARE(line.arguments, QStringList({"-d", "D", "--x", "tips.hlt"}));
    QVERIFY(line.error.isEmpty());
    QVERIFY(!line.help);
    QVERIFY(parseCommandLine({"--help"}).help);
    QVERIFY(!parseCommandLine({"--home"}).error.isEmpty());
    CommandLine print = parseCommandLine({"D", "tips.hlt", "--pdf", "out.pdf", "--netz-config=n.reg", "-x"});
    QCOMPARE(print.pdf, QStringLiteral("out.pdf"));
    QCOMPARE(print.netzSettingsFile, QStringLiteral("n.reg"));
    QCOMPARE(print.arguments, QStringList({"D", "tips.hlt", "-x"}));
    QVERIFY(!parseCommandLine({"--pdf", "out.pdf"}).error.isEmpty());
}

void CommandLineTest::printModeLoadsTheTipsSavesAndEnds() {
    QTemporaryDir dir;
    kotest::writeFile(dir.filePath("ZahlenCH.dat"), kotest::bytesOf(kotest::juneHistory()));
    kotest::writeFile(dir.filePath("tipp.hlt"), "3,12,17,25,33,41,4\r\n");
    // Unknown words are ignored, not refused.
    kotest::ToolResult run = runProgram(
        dir, {"D", dir.filePath("tipp.hlt"), "-d", "--unknown", "--pdf", dir.filePath("slip.pdf")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath("slip.pdf")));
    ko::SettingsValues stored = ko::loadSettingsFile(dir.filePath("OrakelCH.reg"));
    QCOMPARE(ko::findSetting(stored, "Edit6").value_or(QVariant()).toString(), QStringLiteral("41"));
    QCOMPARE(ko::findSetting(stored, "Combobox1").value_or(QVariant()).toString(), QStringLiteral("4"));
}

void CommandLineTest::printModeEndsOnAFailureWithoutWaiting() {
    QTemporaryDir dir;
    kotest::writeFile(dir.filePath("ZahlenCH.dat"), kotest::bytesOf(kotest::juneHistory()));
    kotest::ToolResult run = runProgram(dir, {"D", dir.filePath("missing.hlt")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("missing.hlt"), qPrintable(run.err));
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
