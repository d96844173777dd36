// Program folders.
#include "core/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KUGEL_INSTALL_DATA_DIR
// Finds the folder the program writes to and searches a fixed order of folders for its own files,
// with this path as the last one unless the build defines another.
#define KUGEL_INSTALL_DATA_DIR "/usr/local/share/kugelorakel"
#endif

namespace ko {

QString normaliseFolder(const QString& folder) {
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // cleanPath drops a trailing slash except for the root, so the test keeps "/" from becoming
    // "//".
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

QString defaultHome() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.local/share/Kugelorakel");
    return normaliseFolder(folder);
}

QString findProgramFile(const QString& home, const QString& relativePath) {
    QStringList folders{home};
    // The program's folder is known only once an application object exists; before that, only Home
    // and the installed folder are searched.
    if (QCoreApplication::instance()) {
        QString programFolder = QCoreApplication::applicationDirPath();
        // An installed program's data folder, also where a package put it below another prefix.
        folders << programFolder << programFolder + QStringLiteral("/../share/kugelorakel");
    }
    folders << QStringLiteral(KUGEL_INSTALL_DATA_DIR);
    for (const QString& folder : folders) {
        QString candidate = QDir(folder).filePath(relativePath);
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return {};
}

}  // namespace ko
