// The history file ZahlenCH.dat: the one store of drawings, read through a snapshot, written safely.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "history/Drawing.h"

namespace ko {

// What tells a changed file from the one read: device, inode, size and modification time.
struct FileIdentity {
    uint64_t device = 0, inode = 0;
    int64_t size = -1, mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path`; empty when it cannot be examined (a missing file, say).
std::optional<FileIdentity> fileIdentityOf(const QString& path);
// The whole 24-byte records in `bytes`; a trailing fragment is not a drawing.
std::vector<TZiehung> recordsFromBytes(const uint8_t* bytes, size_t size);

// One immutable view of the history: the records in file order, with each drawing's numbers as a bit mask.
struct HistorySnapshot {
    std::vector<TZiehung> records;
    // Bit n set for each drawn number n (1..63).
    std::vector<uint64_t> numberMasks;
    // False for a record the mask cannot describe (a number twice, 0 or above 63): use the plain rule there.
    std::vector<bool> maskExact;
    FileIdentity identity;

    size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    static std::shared_ptr<const HistorySnapshot> fromRecords(std::vector<TZiehung> records,
                                                              FileIdentity identity);
};

class HistoryFile {
public:
    static constexpr const char* kFileName = "ZahlenCH.dat";
    static constexpr const char* kOldFileName = "Zahlen.dat";

    explicit HistoryFile(QString path);
    const QString& path() const { return path_; }
    bool exists() const;

    // The file's current content; re-read only when the file changed. Throws FileError when it cannot be read
    // (a missing file included).
    std::shared_ptr<const HistorySnapshot> snapshot();

    // Creates the file empty when it is missing.
    void createEmpty();
    // Writes the records after the last whole record (a trailing fragment is overwritten), then syncs.
    void append(const std::vector<TZiehung>& records);
    // Replaces the whole file through the temporary file `tempName` in the same folder and rename(2).
    void rewrite(const std::vector<TZiehung>& records, const QString& tempName);
    // Reads the current content and replaces it by what `change` makes of it, all under the writers' lock, so
    // nothing another writer appends in between is lost. Returns false (nothing written) when `change`
    // returns no records to write.
    bool rewriteWith(
        const std::function<std::optional<std::vector<TZiehung>>(const HistorySnapshot&)>& change,
        const QString& tempName);

    // Converts the older 16-byte file Zahlen.dat in `home` when ZahlenCH.dat does not exist. True when
    // converted.
    static bool convertOldFile(const QString& home);

private:
    QString path_;
    std::shared_ptr<const HistorySnapshot> cached_;
};

}  // namespace ko
