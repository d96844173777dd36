// The history file: snapshot reading, appends at the last whole record, atomic rewrites, the writers' lock.
#include "history/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/Errors.h"

namespace ko {

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileError fileError(const QString& what, const QString& path, int error) {
    return FileError(QStringLiteral("%1 \"%2\": %3").arg(what, path, systemError(error)));
}

}  // namespace

// Device, inode, size and change time together tell whether the path still holds the same content:
// a file renamed over it brings another inode, an append another size. The time is in nanoseconds,
// so 5 s and 7 ns give 5000000007. On failure errno is left from stat, and snapshot() reports it.
std::optional<FileIdentity> fileIdentityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                        static_cast<int64_t>(st.st_size),
                        static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

std::vector<TZiehung> recordsFromBytes(const uint8_t* bytes, size_t size) {
    // The division drops an incomplete record at the end: with 24 bytes per record, 50 bytes give
    // 2 records and the last 2 bytes are ignored.
    std::vector<TZiehung> records(size / TZiehung::kSize);
    for (size_t i = 0; i < records.size(); ++i) records[i] = TZiehung::fromBytes(bytes + i * TZiehung::kSize);
    return records;
}

namespace {

// Holds the lock file beside the history, so two programs never write at once.
class WriterLock {
public:
    explicit WriterLock(const QString& historyPath) : lock_(historyPath + QStringLiteral(".lock")) {
        // Zero turns off expiry by age, so a writer that takes long keeps its lock. QLockFile can
        // still remove a lock whose process no longer runs.
        lock_.setStaleLockTime(0);
        // Waits up to three seconds for another writer before giving up.
        if (!lock_.tryLock(3000))
            throw FileError(QStringLiteral("Die Ziehungsdatei \"%1\" wird gerade von einem anderen Programm "
                                           "geschrieben; bitte später noch einmal versuchen.")
                                .arg(historyPath));
    }

private:
    // Released by its destructor, so the lock lasts to the end of the method that declares it,
    // also when an exception leaves it.
    QLockFile lock_;
};

// pwrite may take fewer bytes than asked, so the rest is written from where it stopped: of 48
// bytes at offset 240, a first call that takes 24 leaves 24 for offset 264. An interrupted call is
// repeated.
void writeAll(int fd, const std::vector<uint8_t>& bytes, off_t offset, const QString& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // A call that writes nothing sets no error; it is reported as a full disk, since repeating
        // it could loop forever.
        if (n <= 0)
            throw fileError(QStringLiteral("Fehler beim Schreiben von"), path, n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
}

std::vector<uint8_t> toBytes(const std::vector<TZiehung>& records) {
    std::vector<uint8_t> bytes(records.size() * TZiehung::kSize);
    for (size_t i = 0; i < records.size(); ++i) records[i].toBytes(bytes.data() + i * TZiehung::kSize);
    return bytes;
}

std::vector<uint8_t> readWhole(const QString& path) {
    int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw fileError(QStringLiteral("Die Datei kann nicht gelesen werden:"), path, errno);
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            int error = errno;
            ::close(fd);
            throw fileError(QStringLiteral("Die Datei kann nicht gelesen werden:"), path, error);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

// A new or renamed file survives a power failure only once its folder entry is on disk too.
// Failure here is ignored, as the file itself is already in place.
void syncFolderOf(const QString& path) {
    int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the bytes to `tempPath`, syncs them and moves the file over `target` in one step.
void replaceAtomically(const std::vector<uint8_t>& bytes, const QString& tempPath, const QString& target) {
    QByteArray temp = QFile::encodeName(tempPath);
    int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw fileError(QStringLiteral("Die temporäre Datei kann nicht angelegt werden:"), tempPath, errno);
    try {
        writeAll(fd, bytes, 0, tempPath);
        // The data must be on disk before the rename. Otherwise a crash could leave the target's
        // name on a file whose content was never written.
        if (::fsync(fd) != 0) throw fileError(QStringLiteral("Fehler beim Schreiben von"), tempPath, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.constData());
        // The target has not been touched up to here, so a failed write costs only the temporary
        // file.
        throw;
    }
    ::close(fd);
    std::error_code ec;
    // A rename replaces the target in one step only within one file system, so the temporary file
    // belongs in the target's folder. Readers find either the old file or the new one, and one
    // that has the old file open keeps reading it.
    std::filesystem::rename(temp.constData(), QFile::encodeName(target).constData(), ec);
    if (ec) {
        ::unlink(temp.constData());
        throw FileError(QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden: %2")
                            .arg(target, QString::fromLocal8Bit(ec.message().c_str())));
    }
    syncFolderOf(target);
}

}  // namespace

// Builds the masks beside the records: entry i of numberMasks and maskExact describes records[i],
// so the three must keep the same length and order.
std::shared_ptr<const HistorySnapshot> HistorySnapshot::fromRecords(std::vector<TZiehung> records,
                                                                    FileIdentity identity) {
    auto snapshot = std::make_shared<HistorySnapshot>();
    snapshot->numberMasks.reserve(records.size());
    snapshot->maskExact.reserve(records.size());
    for (const TZiehung& z : records) {
        uint64_t mask = 0;
        bool exact = true;
        for (uint8_t n : z.Zahlen) {
            // A number the mask cannot hold marks the record as inexact. For 3, 9, 9, 14, 20, 41
            // the second 9 finds its bit set, so the mask has five bits and counting them would
            // miss one number. Shifting by 64 or more would be undefined, hence the limit of 63.
            if (n == 0 || n > 63 || (mask & (uint64_t(1) << n))) {
                exact = false;
                continue;
            }
            mask |= uint64_t(1) << n;
        }
        snapshot->numberMasks.push_back(mask);
        snapshot->maskExact.push_back(exact);
    }
    snapshot->records = std::move(records);
    snapshot->identity = identity;
    return snapshot;
}

HistoryFile::HistoryFile(QString path) : path_(std::move(path)) {}

bool HistoryFile::exists() const { return QFileInfo(path_).isFile(); }

std::shared_ptr<const HistorySnapshot> HistoryFile::snapshot() {
    auto identity = fileIdentityOf(path_);
    if (!identity) throw fileError(QStringLiteral("Die Ziehungsdatei fehlt:"), path_, errno);
    // As long as the identity matches, callers share one snapshot without reading the file. A
    // replaced cache does not disturb earlier callers, whose shared pointers keep the old snapshot
    // alive.
    if (cached_ && cached_->identity == *identity) return cached_;
    std::vector<uint8_t> bytes = readWhole(path_);
    std::vector<TZiehung> records(bytes.size() / TZiehung::kSize);
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = TZiehung::fromBytes(bytes.data() + i * TZiehung::kSize);
    // A file that changed while it was read is read again at the next access.
    auto after = fileIdentityOf(path_);
    // The size is compared with all bytes read, an incomplete tail included. On a mismatch the
    // snapshot gets an empty identity, which makes the next call read again.
    cached_ = HistorySnapshot::fromRecords(
        std::move(records), after && after->size == int64_t(bytes.size()) ? *after : FileIdentity{});
    return cached_;
}

void HistoryFile::createEmpty() {
    if (exists()) return;
    // Opened without O_TRUNC, so a file that another program creates after the check above keeps
    // its content.
    int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw fileError(QStringLiteral("Die Ziehungsdatei kann nicht angelegt werden:"), path_, errno);
    ::close(fd);
    syncFolderOf(path_);
}

void HistoryFile::append(const std::vector<TZiehung>& records) {
    if (records.empty()) return;
    // Taken before the snapshot, so the write position counts the records of any writer that
    // finished just before.
    WriterLock lock(path_);
    createEmpty();
    auto before = snapshot();
    int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throw fileError(QStringLiteral("Die Ziehungsdatei kann nicht geschrieben werden:"), path_, errno);
    try {
        // Starts after the last whole record and so overwrites an incomplete tail: in a file of 50
        // bytes the new record goes to offset 48 and the file ends at 72.
        off_t offset = static_cast<off_t>(before->size() * TZiehung::kSize);
        writeAll(fd, toBytes(records), offset, path_);
        if (::fsync(fd) != 0) throw fileError(QStringLiteral("Fehler beim Schreiben von"), path_, errno);
    } catch (...) {
        ::close(fd);
        // Part of the records may have reached the file, so the next access has to read it again.
        cached_.reset();
        throw;
    }
    ::close(fd);
    std::vector<TZiehung> all = before->records;
    all.insert(all.end(), records.begin(), records.end());
    auto identity = fileIdentityOf(path_);
    // The snapshot is built from memory only if the file has exactly the expected size, such as 72
    // bytes for 2 old records and 1 new one. Otherwise the cache stays empty and the next access
    // reads the file.
    bool whole = identity && identity->size == int64_t(all.size() * TZiehung::kSize);
    cached_ = whole ? HistorySnapshot::fromRecords(std::move(all), *identity) : nullptr;
}

// Replaces the whole content regardless of what the file holds, under the same lock and by the
// same atomic step as rewriteWith.
void HistoryFile::rewrite(const std::vector<TZiehung>& records, const QString& tempName) {
    rewriteWith([&](const HistorySnapshot&) { return records; }, tempName);
}

bool HistoryFile::rewriteWith(
    const std::function<std::optional<std::vector<TZiehung>>(const HistorySnapshot&)>& change,
    const QString& tempName) {
    // Held from reading to replacing, so no append by another holder of the lock is lost in
    // between. For the same reason `change` must not append to or rewrite this file: the second
    // lock would wait three seconds and throw.
    WriterLock lock(path_);
    // A missing file counts as an empty history, so `change` can also supply the first content.
    auto current = exists() ? snapshot() : HistorySnapshot::fromRecords({}, {});
    std::optional<std::vector<TZiehung>> records = change(*current);
    // No value means no change: the file and its time stay as they are.
    if (!records) return false;
    QString tempPath = QFileInfo(path_).absoluteDir().filePath(tempName);
    replaceAtomically(toBytes(*records), tempPath, path_);
    auto identity = fileIdentityOf(path_);
    // The records are moved only now, after toBytes has read them for the file.
    cached_ = identity ? HistorySnapshot::fromRecords(std::move(*records), *identity) : nullptr;
    return true;
}

bool HistoryFile::convertOldFile(const QString& home) {
    QDir folder(home);
    QString target = folder.filePath(QString::fromLatin1(kFileName));
    QString old = folder.filePath(QString::fromLatin1(kOldFileName));
    // An existing new file is never overwritten, so the conversion takes place at most once and
    // the old file is left as it is.
    if (QFileInfo::exists(target) || !QFileInfo::exists(old)) return false;
    WriterLock lock(target);
    std::vector<uint8_t> in = readWhole(old);
    std::vector<uint8_t> out;
    out.reserve(in.size() / 16 * TZiehung::kSize);
    // Each old record of 16 bytes is copied and filled up with 8 zero bytes to the new size of 24.
    // An incomplete old record is dropped: 40 bytes hold 2 records, become 48 bytes, and the last
    // 8 are left out.
    for (size_t i = 0; i + 16 <= in.size(); i += 16) {
        out.insert(out.end(), in.begin() + i, in.begin() + i + 16);
        out.insert(out.end(), 8, 0);
    }
    replaceAtomically(out, target + QStringLiteral("~"), target);
    return true;
}

}  // namespace ko
