// The history file: snapshot reading, appends at the last whole record, atomic rewrites, the writers' lock.
#include "formats/HistoryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/Errors.h"

namespace ko {

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// `number`: the message list's sentence for the windows, kNotReadMessage or kNotWrittenMessage.
FileError fileError(const QString& what, const QString& path, int error, int number = kNotReadMessage) {
    // The system's text goes in twice: inside the full message, and alone as the detail that
    // MessageList::failureText puts into a translated sentence. Callers pass errno as an argument
    // so that it is captured before later calls can change it.
    return FileError(QStringLiteral("%1 \"%2\": %3").arg(what, path, systemError(error)), number,
                     QDir::toNativeSeparators(path), systemError(error));
}

FileIdentity identityOf(const struct stat& st) {
    // Whole seconds and nanoseconds are joined into one count, so 2 s and 5 ns become 2000000005
    // and two changes within the same second can still differ.
    return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                        static_cast<int64_t>(st.st_size),
                        static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// Opens `path` as open(2) does, but only as a regular file: a pipe in the history's place would otherwise
// keep the program waiting for its other end. Throws FileError, beginning with `what`, when it cannot.
int openRegular(const QString& path, int flags, const QString& what) {
    // O_RDONLY has no bit of its own to test for, so a read is recognised by the absence of both
    // write flags.
    const int number = (flags & (O_WRONLY | O_RDWR)) ? kNotWrittenMessage : kNotReadMessage;
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray name = QFile::encodeName(path);
    const QString notRegular = QStringLiteral("keine gewöhnliche Datei");
    struct stat st {};
    // A failing stat is passed over on purpose: with O_CREAT the file may rightly be missing, and
    // for other causes the open below reports the error.
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw FileError(QStringLiteral("%1 \"%2\": %3").arg(what, path, notRegular), number, shown,
                        notRegular);
    // The path can change between stat and open, so O_NONBLOCK keeps even a pipe that has just
    // appeared from blocking here. The fstat below then checks what was really opened, and the
    // flag is taken off again before the descriptor is handed to the caller, who must close it.
    int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) throw fileError(what, path, errno, number);
    QString refusal;
    if (::fstat(fd, &st) != 0)
        refusal = systemError(errno);
    else if (!S_ISREG(st.st_mode))
        refusal = notRegular;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = systemError(errno);
    if (refusal.isEmpty()) return fd;
    ::close(fd);
    throw FileError(QStringLiteral("%1 \"%2\": %3").arg(what, path, refusal), number, shown, refusal);
}

}  // namespace

std::optional<FileIdentity> fileIdentityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return identityOf(st);
}

std::vector<TZiehung> recordsFromBytes(const uint8_t* bytes, size_t size) {
    // The division rounds down, which drops the fragment: with 24-byte records, 100 bytes give 4
    // records and the last 4 bytes are ignored.
    std::vector<TZiehung> records(size / TZiehung::kSize);
    for (size_t i = 0; i < records.size(); ++i) records[i] = TZiehung::fromBytes(bytes + i * TZiehung::kSize);
    return records;
}

namespace {

// The writers' lock: an exclusive flock(2) on the lock file beside the history. The kernel releases it when
// its holder ends, however it ends, so the file's mere presence or content means nothing and it is never
// deleted or replaced. flock(2) locks belong to the open file, so two writers in one process exclude each
// other too.
class WriterLock {
public:
    WriterLock(const QString& historyPath, std::chrono::milliseconds wait) {
        QString lockPath = historyPath + QStringLiteral(".lock");
        // The lock file is separate because a rewrite puts a new inode in the history's place; a
        // lock on the history itself would stay with the replaced file. O_CLOEXEC matters too: a
        // started program that inherited the descriptor would keep the lock held after this object
        // is gone.
        fd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0)
            throw fileError(QStringLiteral("Die Sperrdatei kann nicht geöffnet werden:"), lockPath, errno);
        // When a constructor throws, its destructor does not run, so the descriptor has to be
        // closed here by hand.
        if (!acquire(wait)) {
            ::close(fd_);
            throw FileError(QStringLiteral("Die Ziehungsdatei \"%1\" wird gerade von einem anderen Programm "
                                           "geschrieben; bitte später noch einmal versuchen.")
                                .arg(historyPath),
                            kHistoryBusyMessage, QDir::toNativeSeparators(historyPath));
        }
    }
    ~WriterLock() { ::close(fd_); }
    // A copy would hold the same descriptor number, and the first of the two destroyed would
    // release the lock under the other.
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

private:
    // Polls with LOCK_NB because a blocking flock(2) has no time limit. The pauses double from 1
    // ms (1, 2, 4 up to 32) and then stay at 50 ms. The lock is tried before the deadline is
    // looked at, so a wait of zero still makes one attempt.
    bool acquire(std::chrono::milliseconds wait) {
        auto deadline = std::chrono::steady_clock::now() + wait;
        auto pause = std::chrono::milliseconds(1);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
            if (errno != EWOULDBLOCK && errno != EINTR) return false;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
    }

    int fd_ = -1;
};

// pwrite may take only part of the bytes, so the loop goes on from `done` until all are written.
// The offset is given with each call and the file position plays no part. A result of 0 sets no
// errno and is reported as a full disk, which also keeps the loop from spinning.
void writeAll(int fd, const std::vector<uint8_t>& bytes, off_t offset, const QString& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw fileError(QStringLiteral("Fehler beim Schreiben von"), path, n < 0 ? errno : ENOSPC,
                            kNotWrittenMessage);
        done += static_cast<size_t>(n);
    }
}

std::vector<uint8_t> toBytes(const std::vector<TZiehung>& records) {
    std::vector<uint8_t> bytes(records.size() * TZiehung::kSize);
    for (size_t i = 0; i < records.size(); ++i) records[i].toBytes(bytes.data() + i * TZiehung::kSize);
    return bytes;
}

FileError tooLarge(const QString& path, int64_t size) {
    const QString limit = QStringLiteral("%1 MiB").arg(HistoryFile::kMaxSize >> 20);
    return FileError(
        QStringLiteral("Die Datei \"%1\" ist %2 MiB groß und wird nicht gelesen: eine Ziehungsdatei "
                       "hat höchstens %3 (hundert Jahre Ziehungen sind 250 KB).")
            .arg(path)
            .arg((size + (1 << 20) - 1) >> 20)
            .arg(limit),
        kTooLargeMessage, QDir::toNativeSeparators(path), limit);
}

// Reads the file's whole `unit`-byte pieces in chunks, handing each chunk to `take`, so the file is never
// held twice; a trailing fragment is left out. Returns the identity of the file as read, or an empty identity
// when it changed while it was read (so the next access reads it again).
FileIdentity readInUnits(const QString& path, size_t unit,
                         const std::function<void(const uint8_t* units, size_t count)>& take) {
    int fd = openRegular(path, O_RDONLY, QStringLiteral("Die Datei kann nicht gelesen werden:"));
    // Closes the descriptor on each way out, including the exceptions thrown below and those
    // thrown by `take`.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        throw fileError(QStringLiteral("Die Datei kann nicht gelesen werden:"), path, errno);
    if (before.st_size > HistoryFile::kMaxSize) throw tooLarge(path, before.st_size);
    // Room for 2048 units, 49152 bytes for 24-byte records. Less than one unit is carried over
    // after each round, so there is space left for the next read and a result of 0 can only mean
    // the end of the file.
    std::vector<uint8_t> buffer(unit * 2048);
    size_t filled = 0;
    int64_t total = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fileError(QStringLiteral("Die Datei kann nicht gelesen werden:"), path, errno);
        if (n == 0) break;
        total += n;
        // The size was checked before reading, but the file can grow meanwhile; counting the bytes
        // really read keeps the limit in force.
        if (total > HistoryFile::kMaxSize) throw tooLarge(path, total);
        filled += static_cast<size_t>(n);
        size_t whole = filled / unit;
        take(buffer.data(), whole);
        // Moves the incomplete unit to the front so that the next read completes it. With 24-byte
        // units and 100 bytes filled, 4 units (96 bytes) are handed on and 4 bytes stay.
        std::memmove(buffer.data(), buffer.data() + whole * unit, filled - whole * unit);
        filled -= whole * unit;
    }
    struct stat after {};
    FileIdentity read = identityOf(before);
    bool unchanged = ::fstat(fd, &after) == 0 && identityOf(after) == read && total == before.st_size;
    // The empty identity has size -1, which no existing file has, so a snapshot carrying it fails
    // the comparison in snapshot() and is read again.
    return unchanged ? read : FileIdentity{};
}

// A new or renamed name is an entry of the folder, and syncing the file alone does not make that
// entry durable. Failures are ignored: the file's content is already in place by then.
void syncFolderOf(const QString& path) {
    int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the bytes to `tempPath`, syncs them and moves the file over `target` in one step.
void replaceAtomically(const std::vector<uint8_t>& bytes, const QString& tempPath, const QString& target) {
    // Both paths must lie on one file system, or the rename fails. The fsync has to come before
    // the rename: otherwise a crash could leave the target's name on a file whose content had not
    // reached the disk. Until the rename succeeds the target is untouched, and a failure removes
    // the temporary file.
    QByteArray temp = QFile::encodeName(tempPath);
    int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw fileError(QStringLiteral("Die temporäre Datei kann nicht angelegt werden:"), tempPath, errno,
                        kNotWrittenMessage);
    try {
        writeAll(fd, bytes, 0, tempPath);
        if (::fsync(fd) != 0)
            throw fileError(QStringLiteral("Fehler beim Schreiben von"), tempPath, errno, kNotWrittenMessage);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.constData());
        throw;
    }
    ::close(fd);
    std::error_code ec;
    std::filesystem::rename(temp.constData(), QFile::encodeName(target).constData(), ec);
    if (ec) {
        ::unlink(temp.constData());
        QString cause = QString::fromLocal8Bit(ec.message().c_str());
        throw FileError(QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden: %2").arg(target, cause),
                        kNotWrittenMessage, QDir::toNativeSeparators(target), cause);
    }
    syncFolderOf(target);
}

}  // namespace

// Keeps masks and flags at the same index as their record. Numbers 3, 7, 3 give the mask 136 (bits
// 3 and 7), and the second 3 sets the flag to false.
std::shared_ptr<const HistorySnapshot> HistorySnapshot::fromRecords(std::vector<TZiehung> records,
                                                                    FileIdentity identity) {
    auto snapshot = std::make_shared<HistorySnapshot>();
    snapshot->numberMasks.reserve(records.size());
    snapshot->maskExact.reserve(records.size());
    for (const TZiehung& z : records) {
        uint64_t mask = 0;
        bool exact = true;
        for (uint8_t n : z.Zahlen) {
            // The range test must stand first: shifting a 64-bit value by 64 or more is undefined.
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
    // An unchanged file costs one stat. Earlier snapshots stay valid for their holders when the
    // cache is replaced, since each is shared and constant.
    if (cached_ && cached_->identity == *identity) return cached_;
    // Checked before the reserve below, which would otherwise request memory for whatever size the
    // file claims.
    if (identity->size > kMaxSize) throw tooLarge(path_, identity->size);
    std::vector<TZiehung> records;
    records.reserve(static_cast<size_t>(identity->size) / TZiehung::kSize);
    FileIdentity read = readInUnits(path_, TZiehung::kSize, [&](const uint8_t* units, size_t count) {
        for (size_t i = 0; i < count; ++i)
            records.push_back(TZiehung::fromBytes(units + i * TZiehung::kSize));
    });
    // Stores the identity found while reading, not the one from the stat above, because the file
    // may have been replaced between the two.
    cached_ = HistorySnapshot::fromRecords(std::move(records), read);
    return cached_;
}

void HistoryFile::createEmpty() {
    if (exists()) return;
    WriterLock lock(path_, lockWait_);
    // Without O_TRUNC, a history that another writer created before the lock was obtained keeps
    // its content.
    int fd = openRegular(path_, O_WRONLY | O_CREAT,
                         QStringLiteral("Die Ziehungsdatei kann nicht angelegt werden:"));
    ::close(fd);
    syncFolderOf(path_);
}

bool HistoryFile::createWith(const std::vector<TZiehung>& records) {
    if (exists()) return false;
    WriterLock lock(path_, lockWait_);
    // Asked again under the lock: another writer may have created the file while this one waited,
    // and the rewrite would replace it.
    if (exists()) return false;
    rewriteLocked(records, QFileInfo(path_).fileName() + u'~');
    return true;
}

// The lock is held from reading to writing, so `decide` judges the very content its records are
// added to. It must not call a writing method for the same path: that would open the lock file
// anew, wait out its time and throw. An exception from `decide` leaves the file unwritten and
// releases the lock.
HistoryWrite::Kind HistoryFile::write(const Decide& decide, const QString& tempName) {
    WriterLock lock(path_, lockWait_);
    // A missing file counts as an empty history; the file comes into being only when something is
    // written.
    auto current = exists() ? snapshot() : HistorySnapshot::fromRecords({}, {});
    HistoryWrite decision = decide(*current);
    if (decision.kind == HistoryWrite::Kind::Append && !decision.records.empty())
        appendLocked(*current, std::move(decision.records));
    else if (decision.kind == HistoryWrite::Kind::Rewrite)
        rewriteLocked(std::move(decision.records), tempName);
    return decision.kind;
}

void HistoryFile::append(const std::vector<TZiehung>& records) {
    write([&](const HistorySnapshot&) { return HistoryWrite::append(records); }, QString());
}

void HistoryFile::rewrite(const std::vector<TZiehung>& records, const QString& tempName) {
    write([&](const HistorySnapshot&) { return HistoryWrite::rewrite(records); }, tempName);
}

void HistoryFile::appendLocked(const HistorySnapshot& current, std::vector<TZiehung> records) {
    int fd = openRegular(path_, O_WRONLY | O_CREAT,
                         QStringLiteral("Die Ziehungsdatei kann nicht geschrieben werden:"));
    try {
        // The offset counts whole records only. A file of 100 bytes holds 4 of them, so writing
        // starts at byte 96 and a single new 24-byte record covers the 4-byte fragment, making 120
        // bytes.
        off_t offset = static_cast<off_t>(current.size() * TZiehung::kSize);
        writeAll(fd, toBytes(records), offset, path_);
        if (::fsync(fd) != 0)
            throw fileError(QStringLiteral("Fehler beim Schreiben von"), path_, errno, kNotWrittenMessage);
    } catch (...) {
        ::close(fd);
        // Part of the records may have reached the file, so the next access has to read it afresh.
        cached_.reset();
        throw;
    }
    ::close(fd);
    records.insert(records.begin(), current.records.begin(), current.records.end());
    auto identity = fileIdentityOf(path_);
    // The cache is built from memory without reading the file back, which is right only if the
    // size matches. Any other size means something else changed the file, and the next snapshot()
    // reads it.
    bool whole = identity && identity->size == int64_t(records.size() * TZiehung::kSize);
    cached_ = whole ? HistorySnapshot::fromRecords(std::move(records), *identity) : nullptr;
}

void HistoryFile::rewriteLocked(std::vector<TZiehung> records, const QString& tempName) {
    QString tempPath = QFileInfo(path_).absoluteDir().filePath(tempName);
    // The bytes are made before the records are moved into the new snapshot below. If the
    // replacement throws, the old cache stays, matching the old file.
    replaceAtomically(toBytes(records), tempPath, path_);
    auto identity = fileIdentityOf(path_);
    cached_ = identity ? HistorySnapshot::fromRecords(std::move(records), *identity) : nullptr;
}

bool HistoryFile::convertOldFile(const QString& home) {
    QDir folder(home);
    QString target = folder.filePath(QString::fromLatin1(kFileName));
    QString old = folder.filePath(QString::fromLatin1(kOldFileName));
    // Anything at the target's name, even a folder, prevents the conversion. Asking before the
    // lock avoids creating a lock file when there is nothing to convert.
    if (QFileInfo::exists(target) || !QFileInfo::exists(old)) return false;
    WriterLock lock(target, kLockWait);
    // Another program may have created the history meanwhile: it is never replaced.
    if (QFileInfo::exists(target)) return false;
    std::vector<uint8_t> out;
    // Each 16-byte record is copied and filled up with 8 zero bytes to the 24 of the new format.
    // An old file of 40 bytes gives 2 records, 48 bytes, and its last 8 bytes are dropped. The old
    // file itself stays.
    readInUnits(old, 16, [&](const uint8_t* units, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            out.insert(out.end(), units + i * 16, units + (i + 1) * 16);
            out.insert(out.end(), 8, 0);
        }
    });
    replaceAtomically(out, target + QStringLiteral("~"), target);
    return true;
}

}  // namespace ko
