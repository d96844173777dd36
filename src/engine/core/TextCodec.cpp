// Text decoding and encoding.
#include "core/TextCodec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>

#include "core/Errors.h"

namespace ko {

namespace {
// Windows-1252 at 0x80..0x9F; the other bytes are Latin-1. Undefined bytes map to themselves.
const char16_t kHighControl[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte becomes exactly one UTF-16 unit, so the text can be sized up front and left
// uninitialised until the loop fills it. Byte 0x80 takes kHighControl[0] and becomes U+20AC; byte
// 0xE4 is outside the table's range and becomes U+00E4.
QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the range test; the
        // cast prevents that.
        auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kHighControl[b - 0x80] : char16_t(b));
    }
    return text;
}
}  // namespace

QString decodeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto encoding = bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        QStringDecoder decoder(encoding);
        return decoder.decode(bytes.mid(2));
    }
    return decodeWindows1252(bytes);
}

// All or nothing: the first character without a byte ends the conversion and the bytes gathered so
// far are dropped. Callers choose the fallback: textFileBytes turns to UTF-8, writeTextLines puts
// "?".
std::optional<QByteArray> encodeWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        // U+0080 to U+009F must go through the table, because most of those bytes stand for other
        // characters: U+0081 is found at index 1 and gives byte 0x81, while U+0080 is not in the
        // table and fails.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(static_cast<char>(c));
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (kHighControl[i] == c) found = i;
        if (found < 0) return std::nullopt;
        out.append(static_cast<char>(0x80 + found));
    }
    return out;
}

// CR LF counts as one break, and empty lines are kept: "a\r\n\nb" gives "a", "" and "b".
// LineGatherer follows the same rules piece by piece, so a change here belongs there too.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // After a final break `start` equals the size, so no empty line is added; empty text gives an
    // empty list.
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

QString joinCrLf(const QStringList& lines) {
    QString out;
    for (const QString& line : lines) out += line + QStringLiteral("\r\n");
    return out;
}

// Goes by the Unicode category, so DEL and U+0080 to U+009F are escaped as well as the characters
// below the blank. U+001B becomes \x1b, padded to two digits. A backslash already in the text is
// passed on unchanged.
QString escapeControlCharacters(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch.category() != QChar::Other_Control) {
            out += ch;
            continue;
        }
        switch (ch.unicode()) {
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QChar(u'0'));
        }
    }
    return out;
}

namespace {

constexpr qint64 kChunkSize = 65536;

FileError unreadable(const QString& path, const QString& fileKind, const QString& reason) {
    return FileError(QStringLiteral("%1 \"%2\" kann nicht gelesen werden: %3").arg(fileKind, path, reason),
                     kNotReadMessage, QDir::toNativeSeparators(path), reason);
}

// Whole multiples of 1 MiB are named in MiB, others in bytes: 1048576 gives "1 MiB", 1500 gives
// "1500 Bytes".
FileError tooLarge(const QString& path, const QString& fileKind, qint64 maxSize) {
    QString limit = maxSize % (1 << 20) == 0 ? QStringLiteral("%1 MiB").arg(maxSize >> 20)
                                             : QStringLiteral("%1 Bytes").arg(maxSize);
    return FileError(
        QStringLiteral("%1 \"%2\" ist größer als %3 und wird nicht gelesen.").arg(fileKind, path, limit),
        kTooLargeMessage, QDir::toNativeSeparators(path), limit);
}

// A file opened for reading that is known to be a regular file of at most the allowed size. The name is
// opened without blocking, so a pipe without a writer is found out rather than waited on.
class CheckedReader {
public:
    // The checks run on the open descriptor, not on the name, so they hold for the very file that
    // is read later. Until `file_` takes the descriptor over, each failing path has to close it
    // itself, as a throwing constructor runs no destructor of its class.
    CheckedReader(const QString& path, qint64 maxSize, const QString& fileKind)
        : path_(path), kind_(fileKind), maxSize_(maxSize) {
        int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) throw unreadable(path, kind_, qt_error_string(errno));
        struct stat st {};
        QString refusal;
        // The chain stops at the first failure, so errno still belongs to the call that failed.
        // Its last step clears O_NONBLOCK again, which was wanted for the opening only.
        if (::fstat(fd, &st) != 0)
            refusal = qt_error_string(errno);
        else if (!S_ISREG(st.st_mode))
            refusal = QStringLiteral("keine gewöhnliche Datei");
        else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
            refusal = qt_error_string(errno);
        if (!refusal.isEmpty()) {
            ::close(fd);
            throw unreadable(path, kind_, refusal);
        }
        // A file of exactly maxSize_ bytes is still accepted.
        if (maxSize_ != kAnySize && st.st_size > maxSize_) {
            ::close(fd);
            throw tooLarge(path, kind_, maxSize_);
        }
        size_ = st.st_size;
        if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            throw unreadable(path, kind_, file_.errorString());
        }
    }

    qint64 size() const { return size_; }

    // The next piece of the file; empty at its end. A file that grew past the limit while it is read is
    // refused as one that was too large from the start.
    QByteArray next() {
        // An empty piece can mean the end or a failed read; the error check that follows tells
        // them apart, so a failure is not taken for the end of the file.
        QByteArray chunk = file_.read(kChunkSize);
        if (file_.error() != QFileDevice::NoError) throw unreadable(path_, kind_, file_.errorString());
        read_ += chunk.size();
        if (maxSize_ != kAnySize && read_ > maxSize_) throw tooLarge(path_, kind_, maxSize_);
        return chunk;
    }

private:
    QFile file_;
    QString path_, kind_;
    // `size_` is the size at opening, `read_` the bytes actually delivered; the limit is tested
    // against both.
    qint64 maxSize_, size_ = 0, read_ = 0;
};

// Decodes a file piece by piece as decodeText does the whole: the byte-order mark at its start decides, once;
// bytes that open a later piece are text like any other.
class ChunkDecoder {
public:
    QString decode(const QByteArray& chunk) {
        if (first_) {
            first_ = false;
            return start(chunk);
        }
        // The decoder stays invalid until begin() sets it, which marks the file as Windows-1252. A
        // valid one is kept between calls because it remembers a character cut by the end of a
        // piece.
        return decoder_.isValid() ? decoder_.decode(chunk) : decodeWindows1252(chunk);
    }

private:
    QString start(const QByteArray& chunk) {
        if (chunk.startsWith("\xEF\xBB\xBF")) return begin(QStringConverter::Utf8, chunk.mid(3));
        if (chunk.startsWith("\xFF\xFE")) return begin(QStringConverter::Utf16LE, chunk.mid(2));
        if (chunk.startsWith("\xFE\xFF")) return begin(QStringConverter::Utf16BE, chunk.mid(2));
        return decodeWindows1252(chunk);
    }
    QString begin(QStringConverter::Encoding encoding, const QByteArray& rest) {
        decoder_ = QStringDecoder(encoding);
        return decoder_.decode(rest);
    }

    bool first_ = true;
    QStringDecoder decoder_;
};

// Gathers whole lines from decoded text as splitLines does.
class LineGatherer {
public:
    // With a count of 0 the gatherer is full from the start and takes no text.
    explicit LineGatherer(int count) : count_(count) {}
    bool full() const { return lines_.size() >= count_; }
    void add(QStringView text) {
        for (QChar ch : text) {
            if (full()) return;
            // `afterCr_` outlives the call, so a CR ending one piece and the LF opening the next
            // still make one break.
            if (afterCr_ && ch == u'\n') {
                afterCr_ = false;
                continue;
            }
            afterCr_ = ch == u'\r';
            if (ch == u'\r' || ch == u'\n') {
                endLine();
            } else {
                // Set only by a character of the line itself, so finish() adds a last line without
                // a break but no empty one after a final break.
                started_ = true;
                line_ += ch;
            }
        }
    }
    QStringList finish() {
        if (started_ && !full()) endLine();
        return lines_;
    }

private:
    void endLine() {
        lines_ << line_;
        line_.clear();
        started_ = false;
    }

    int count_;
    QStringList lines_;
    QString line_;
    bool started_ = false, afterCr_ = false;
};

}  // namespace

QByteArray readFileBytes(const QString& path, qint64 maxSize, const QString& fileKind) {
    CheckedReader reader(path, maxSize, fileKind);
    QByteArray bytes;
    // The size only guides the reservation, capped at 64 MiB; a larger file still grows the array
    // as it is read.
    bytes.reserve(std::min(reader.size(), qint64(64) << 20));
    for (QByteArray chunk = reader.next(); !chunk.isEmpty(); chunk = reader.next()) bytes += chunk;
    return bytes;
}

QStringList readTextLines(const QString& path, qint64 maxSize) {
    return splitLines(decodeText(readFileBytes(path, maxSize)));
}

// The encoding is chosen for the whole file: one character without a Windows-1252 byte turns all
// lines to UTF-8.
QByteArray textFileBytes(const QStringList& lines) {
    QString text = joinCrLf(lines);
    if (auto bytes = encodeWindows1252(text)) return *bytes;
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

void writeTextLines(const QString& path, const QStringList& lines, const QString& fileKind) {
    QByteArray bytes;
    for (QChar ch : joinCrLf(lines)) bytes += encodeWindows1252(QString(ch)).value_or(QByteArrayLiteral("?"));
    writeFileBytes(path, bytes, fileKind);
}

void writeFileBytes(const QString& path, const QByteArray& bytes, const QString& fileKind) {
    QSaveFile file(path);
    // The write is buffered, and commit() would put the file in place even when writing the buffer out
    // failed: the flush is checked first. A file not committed is removed when `file` goes.
    bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    // commit() is reached only when opening, writing and flushing all succeeded; it then puts the
    // new file in the old one's place.
    if (!written || !file.commit())
        throw FileError(QStringLiteral("%1 \"%2\" kann nicht geschrieben werden: %3")
                            .arg(fileKind, path, file.errorString()),
                        kNotWrittenMessage, QDir::toNativeSeparators(path), file.errorString());
}

QStringList readFirstTextLines(const QString& path, int count, qint64 maxSize) {
    CheckedReader reader(path, maxSize, QStringLiteral("Die Datei"));
    ChunkDecoder decoder;
    LineGatherer lines(count);
    // Fullness is tested before each read, so no further piece is fetched once the lines are
    // complete. Even with a count of 0 the file has been opened and checked by then.
    while (!lines.full()) {
        QByteArray chunk = reader.next();
        if (chunk.isEmpty()) break;
        lines.add(decoder.decode(chunk));
    }
    return lines.finish();
}

}  // namespace ko
