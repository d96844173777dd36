// --version and --help of both programs: printed on standard output, exit 0, with no display at all.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/RunTool.h"

namespace {

// Starts a program as a child process whose environment lacks the display variables, then compares
// its exit code and standard output with a table of cases. The helper hands back a filled result
// when the process ends within 30 seconds, and a default one otherwise. The test skips programs
// whose file is absent.
kotest::ToolResult runWithoutDisplay(const QString& tool, const QStringList& args) {
    QProcessEnvironment environment = kotest::toolEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kotest::toolPath(tool), args);
    kotest::ToolResult result;
    // False also when the program could not be started. After a timeout, the kill is followed by a
    // second wait so that the process has ended before its QProcess is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crashed process has no meaningful exit code, so -1 stands for it and cannot pass as the
    // expected 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

}  // namespace

TEST(ProgramVersion, BothProgramsTellTheirVersionAndUsageWithoutADisplay) {
    const QString version = QStringLiteral(KUGEL_VERSION);
    struct Case {
        QString tool;
        QStringList args;
        QString expected;  // the whole output, or its start for a usage
        bool whole;
    };
    const Case cases[] = {
        {"orakel", {"--version"}, "orakel " + version + "\n", true},
        {"kugelorakel", {"--version"}, "kugelorakel " + version + "\n", true},
        {"kugelorakel", {"--help"}, "usage: kugelorakel ", false},
        {"orakel", {"--help"}, "orakel - Kugelorakel from the command line\n", false},
    };
    for (const Case& c : cases) {
        if (!QFileInfo::exists(kotest::toolPath(c.tool))) continue;  // built without the window program
        SCOPED_TRACE((c.tool + " " + c.args.join(' ')).toStdString());
        kotest::ToolResult r = runWithoutDisplay(c.tool, c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        if (c.whole)
            EXPECT_EQ(r.out, c.expected);
        else
            EXPECT_TRUE(r.out.startsWith(c.expected)) << r.out.toStdString();
    }
}
