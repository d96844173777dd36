// Runs the built command-line tools for the end-to-end tests and collects what they print.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kotest {

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

inline QString toolPath(const QString& name) { return QStringLiteral(KUGEL_BIN_DIR "/") + name; }

inline ToolResult runTool(const QString& name, const QStringList& args, int timeoutMs = 60000) {
    QProcess process;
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

}  // namespace kotest
