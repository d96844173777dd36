// The drawings the server answers from: a history file or a drawings file, read again when it changes.
#pragma once

#include <QString>
#include <functional>
#include <mutex>
#include <vector>

#include "formats/HistoryFile.h"
#include "model/Drawing.h"

namespace orakelserver {

class DrawingSource {
public:
    using Log = std::function<void(const QString&)>;
    DrawingSource(QString path, Log log);

    // Reads the file; throws ko::Error when it cannot be read or holds a bad line.
    void load();
    // The records of that day count, in file order, from the file as it is now. When a changed file cannot
    // be read, the drawings read before stay and the failure is logged once.
    std::vector<ko::TZiehung> drawingsOn(double day);
    size_t size();

private:
    void reloadIfChanged();

    QString path_;
    Log log_;
    std::mutex mutex_;
    std::vector<ko::TZiehung> records_;
    ko::FileIdentity identity_;
    ko::FileIdentity failedIdentity_;
};

// A file that starts with a byte-order mark is a drawings file; otherwise one holding a byte below the tab,
// or none at all, is a history file, and any other a drawings file.
std::vector<ko::TZiehung> parseDrawingData(const QByteArray& bytes, const QString& path);

}  // namespace orakelserver
