// Text decoding and encoding.
#include "core/TextCodec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/Errors.h"

namespace ko {

namespace {
// Windows-1252 at 0x80..0x9F; the other bytes are Latin-1. Undefined bytes map to themselves.
const char16_t kHighControl[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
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

std::optional<QByteArray> encodeWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        char16_t c = ch.unicode();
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

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

QString joinCrLf(const QStringList& lines) {
    QString out;
    for (const QString& line : lines) out += line + QStringLiteral("\r\n");
    return out;
}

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

FileError unreadable(const QFile& file) {
    return FileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                         .arg(file.fileName(), file.errorString()));
}

void openForReading(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) throw unreadable(file);
}

// Decodes a file piece by piece as decodeText does the whole: the byte-order mark at its start decides, once;
// bytes that open a later piece are text like any other.
class ChunkDecoder {
public:
    QString decode(const QByteArray& chunk) {
        if (first_) {
            first_ = false;
            return start(chunk);
        }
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

// Gathers lines from decoded text as splitLines does, keeping at most `maxLength` characters of each.
class LineGatherer {
public:
    LineGatherer(int count, int maxLength) : count_(count), maxLength_(maxLength) {}
    bool full() const { return lines_.size() >= count_; }
    void add(QStringView text) {
        for (QChar ch : text) {
            if (full()) return;
            if (afterCr_ && ch == u'\n') {
                afterCr_ = false;
                continue;
            }
            afterCr_ = ch == u'\r';
            if (ch == u'\r' || ch == u'\n') {
                endLine();
            } else {
                started_ = true;
                if (line_.size() < maxLength_) line_ += ch;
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

    int count_, maxLength_;
    QStringList lines_;
    QString line_;
    bool started_ = false, afterCr_ = false;
};

}  // namespace

QStringList readTextLines(const QString& path) {
    QFile file(path);
    openForReading(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw unreadable(file);
    return splitLines(decodeText(bytes));
}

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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(QStringLiteral("%1 \"%2\" kann nicht geschrieben werden: %3")
                            .arg(fileKind, path, file.errorString()));
}

QStringList readFirstTextLines(const QString& path, int count, int maxLength) {
    QFile file(path);
    openForReading(file);
    ChunkDecoder decoder;
    LineGatherer lines(count, maxLength);
    while (!lines.full()) {
        QByteArray chunk = file.read(65536);
        if (file.error() != QFileDevice::NoError) throw unreadable(file);
        if (chunk.isEmpty()) break;
        lines.add(decoder.decode(chunk));
    }
    return lines.finish();
}

}  // namespace ko
