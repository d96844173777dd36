// The history file ZahlenCH.dat: the one store of drawings, read through a snapshot, written safely.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/Drawing.h"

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

// What a writer decided, under the writers' lock, against the file as it was then.
struct HistoryWrite {
    enum class Kind { Nothing, Append, Rewrite };
    Kind kind = Kind::Nothing;
    // The records appended, or the file's whole new content.
    std::vector<TZiehung> records;

    static HistoryWrite nothing() { return {}; }
    static HistoryWrite append(std::vector<TZiehung> records) { return {Kind::Append, std::move(records)}; }
    static HistoryWrite rewrite(std::vector<TZiehung> records) { return {Kind::Rewrite, std::move(records)}; }
};

class HistoryFile {
public:
    static constexpr const char* kFileName = "ZahlenCH.dat";
    static constexpr const char* kOldFileName = "Zahlen.dat";
    // A century of drawings is 250 KB: a larger file is not a history, and reading it could exhaust memory.
    static constexpr int64_t kMaxSize = int64_t(64) << 20;
    // How long a writer waits while another program holds the writers' lock.
    static constexpr std::chrono::milliseconds kLockWait{10000};

    using Decide = std::function<HistoryWrite(const HistorySnapshot& current)>;

    explicit HistoryFile(QString path);
    const QString& path() const { return path_; }
    bool exists() const;
    void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

    // The file's current content; re-read only when the file changed. Throws FileError when it cannot be read
    // (a missing file included) and when it is larger than kMaxSize.
    std::shared_ptr<const HistorySnapshot> snapshot();

    // Creates the file empty when it is missing.
    void createEmpty();
    // Creates the file with these records when it is missing; an existing file, even an empty one, stays as
    // it is (false).
    bool createWith(const std::vector<TZiehung>& records);
    // Takes the writers' lock, reads the file as it is then (a missing one is created empty) and writes what
    // `decide` makes of it: records appended after the last whole record (a trailing fragment is overwritten)
    // in one write and one sync, or the whole file replaced through the temporary file `tempName` in the same
    // folder and rename(2). Returns what was done.
    HistoryWrite::Kind write(const Decide& decide, const QString& tempName);
    // Appends the records whatever the file holds.
    void append(const std::vector<TZiehung>& records);
    // Replaces the whole file by these records.
    void rewrite(const std::vector<TZiehung>& records, const QString& tempName);

    // Converts the older 16-byte file Zahlen.dat in `home` when ZahlenCH.dat does not exist. True when
    // converted.
    static bool convertOldFile(const QString& home);

private:
    void appendLocked(const HistorySnapshot& current, std::vector<TZiehung> records);
    void rewriteLocked(std::vector<TZiehung> records, const QString& tempName);

    QString path_;
    std::chrono::milliseconds lockWait_ = kLockWait;
    std::shared_ptr<const HistorySnapshot> cached_;
};

}  // namespace ko
