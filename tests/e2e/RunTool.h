// Runs the built command-line tools for the end-to-end tests and collects what they print.
#pragma once

#include <sys/resource.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <csignal>
#include <optional>

#include "../engine/TestHistory.h"

namespace kotest {

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

inline QString toolPath(const QString& name) { return QStringLiteral(KUGEL_BIN_DIR "/") + name; }

// The tools read the user's settings file unless told otherwise; a configuration folder that does not exist
// keeps every test on the designed settings. The system locale is German as spoken in Switzerland, whose
// short weekday names ("Sa", "Mi") the drawing headers show.
inline QProcessEnvironment toolEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QDir::tempPath() + QStringLiteral("/kugelorakel-tests-no-config"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_CH.UTF-8"));
    return environment;
}

// `environment`: the tool's environment. `fileSizeLimit`, when given, is the most any file the tool writes may
// grow to: a write past it fails as on a full disk (RLIMIT_FSIZE, with SIGXFSZ ignored).
inline ToolResult runTool(const QString& name, const QStringList& args, int timeoutMs = 60000,
                          const QProcessEnvironment& environment = toolEnvironment(),
                          std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (fileSizeLimit)
        process.setChildProcessModifier([limit = *fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit lowered{};
            ::getrlimit(RLIMIT_FSIZE, &lowered);
            lowered.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &lowered);
        });
    process.start(toolPath(name), args);
    ToolResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A program folder holding the June history, and orakel run on it on 10 June 2021.
struct JuneHome {
    QTemporaryDir home;
    JuneHome() { writeFile(home.filePath("ZahlenCH.dat"), bytesOf(juneHistory())); }
    ToolResult run(const QStringList& args,
                   const QProcessEnvironment& environment = toolEnvironment()) const {
        return runTool("orakel", QStringList{"--home", home.path(), "--today", "2021-06-10"} + args, 60000,
                       environment);
    }
};

}  // namespace kotest
