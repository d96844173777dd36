// Loading the server's drawings and noticing when their file changed.
#include "DrawingSource.h"

#include <QFile>
#include <algorithm>

#include "core/Errors.h"
#include "core/TextCodec.h"
#include "formats/DrawingCsv.h"

namespace orakelserver {

namespace {

// Keeps the parsed drawings of one file in memory and reads the file again when its identity
// changes. load fills the records first and lets errors reach the caller, while drawingsOn checks
// the file before it searches and turns a failed read into a log line. One mutex guards the
// records and is held during a reload, so other lookups wait for it.
ko::FileIdentity identityOf(const QString& path) {
    return ko::fileIdentityOf(path).value_or(ko::FileIdentity{});
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ko::FileError(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    // Nothing a drawing server answers from is this large; reading it could exhaust memory.
    if (file.size() > ko::HistoryFile::kMaxSize)
        throw ko::FileError(QStringLiteral("Die Datei \"%1\" ist größer als %2 MiB und wird nicht gelesen.")
                                .arg(path)
                                .arg(ko::HistoryFile::kMaxSize >> 20));
    // The shift by 20 above turns the byte limit into MiB for the message.
    return file.readAll();
}

// A byte-order mark announces text, whatever bytes follow (UTF-16 holds zero bytes).
bool startsWithByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

}  // namespace

std::vector<ko::TZiehung> parseDrawingData(const QByteArray& bytes, const QString& path) {
    // Tab (0x09), line feed (0x0A) and carriage return (0x0D) are not below 0x09, so ordinary text
    // passes as text, while a single zero byte makes the data binary.
    bool binary = bytes.isEmpty() ||
                  (!startsWithByteOrderMark(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) {
                      return static_cast<unsigned char>(c) < 0x09;
                  }));
    if (!binary) return ko::parseDrawingCsv(ko::splitLines(ko::decodeText(bytes)), path);
    return ko::recordsFromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                static_cast<size_t>(bytes.size()));
}

DrawingSource::DrawingSource(QString path, Log log) : path_(std::move(path)), log_(std::move(log)) {}

void DrawingSource::load() {
    std::lock_guard lock(mutex_);
    // Taken before the read: if the file changes in between, the older identity is stored and the
    // next lookup reads again.
    ko::FileIdentity identity = identityOf(path_);
    records_ = parseDrawingData(readAll(path_), path_);
    identity_ = identity;
}

// The caller must hold mutex_; locking it here again would be undefined for a std::mutex.
void DrawingSource::reloadIfChanged() {
    ko::FileIdentity identity = identityOf(path_);
    // Remembering the failed identity keeps an unchanged bad file from being parsed and logged at
    // every lookup; a further change gets a new try.
    if (identity == identity_ || identity == failedIdentity_) return;
    try {
        // Parsing finishes before the assignment, so an exception leaves the old records whole.
        records_ = parseDrawingData(readAll(path_), path_);
        identity_ = identity;
        log_(QStringLiteral("read %1 drawings from %2").arg(records_.size()).arg(path_));
    } catch (const ko::Error& e) {
        failedIdentity_ = identity;
        log_(e.message() + QStringLiteral(" (the drawings read before are kept)"));
    }
}

std::vector<ko::TZiehung> DrawingSource::drawingsOn(double day) {
    std::lock_guard lock(mutex_);
    reloadIfChanged();
    std::vector<ko::TZiehung> found;
    for (const ko::TZiehung& z : records_)
        if (z.Datum == day) found.push_back(z);
    return found;
}

size_t DrawingSource::size() {
    std::lock_guard lock(mutex_);
    return records_.size();
}

}  // namespace orakelserver
