// Running the built tools and collecting what they print.
#include "support/RunTool.h"

#include <QDir>
#include <QProcess>
#include <csignal>

namespace kotest {

// Starts a built tool as a child process, waits for it to end and hands back its exit code and
// decoded output. JuneHome puts a history file into its own temporary folder and goes through
// runTool with that folder and a fixed day, so its results do not depend on the real date.
QString toolPath(const QString& name) { return QStringLiteral(KUGEL_BIN_DIR "/") + name; }

QProcessEnvironment toolEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QDir::tempPath() + QStringLiteral("/kugelorakel-tests-no-config"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_CH.UTF-8"));
    return environment;
}

ToolResult runTool(const QString& name, const QStringList& args, int timeoutMs,
                   const QProcessEnvironment& environment, std::optional<rlim_t> fileSizeLimit) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (fileSizeLimit)
        process.setChildProcessModifier([limit = *fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_IGN);
            // This runs in the child before the tool starts, so the test process keeps its own
            // limit. The present limits are read first because only the soft one is lowered.
            rlimit lowered{};
            ::getrlimit(RLIMIT_FSIZE, &lowered);
            lowered.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &lowered);
        });
    process.start(toolPath(name), args);
    ToolResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the killed process to be gone before its QProcess is destroyed; exitCode stays
        // -1 and out stays empty.
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    // A crashed tool has no exit code of its own, so it reports -1 as well.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

JuneHome::JuneHome() { writeFile(home.filePath("ZahlenCH.dat"), bytesOf(juneHistory())); }

ToolResult JuneHome::run(const QStringList& args, const QProcessEnvironment& environment) const {
    return runTool("orakel", QStringList{"--home", home.path(), "--today", "2021-06-10"} + args, 60000,
                   environment);
}

}  // namespace kotest
