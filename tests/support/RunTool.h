// Runs the built command-line tools for the end-to-end tests and collects what they print.
#pragma once

#include <sys/resource.h>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "support/TestHistory.h"

namespace kotest {

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// The built tool of that name.
QString toolPath(const QString& name);

// The tools read the user's settings file unless told otherwise; a configuration folder that does not exist
// keeps every test on the designed settings. The system locale is German as spoken in Switzerland, whose
// short weekday names ("Sa", "Mi") the drawing headers show.
QProcessEnvironment toolEnvironment();

// `environment`: the tool's environment. `fileSizeLimit`, when given, is the most any file the tool writes
// may grow to: a write past it fails as on a full disk (RLIMIT_FSIZE, with SIGXFSZ ignored).
ToolResult runTool(const QString& name, const QStringList& args, int timeoutMs = 60000,
                   const QProcessEnvironment& environment = toolEnvironment(),
                   std::optional<rlim_t> fileSizeLimit = std::nullopt);

// A program folder holding the June history, and orakel run on it on 10 June 2021.
struct JuneHome {
    QTemporaryDir home;
    JuneHome();
    ToolResult run(const QStringList& args, const QProcessEnvironment& environment = toolEnvironment()) const;
};

}  // namespace kotest
