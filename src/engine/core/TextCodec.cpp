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
}  // namespace

QString decodeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto encoding = bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        QStringDecoder decoder(encoding);
        return decoder.decode(bytes.mid(2));
    }
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kHighControl[b - 0x80] : char16_t(b));
    }
    return text;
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

QStringList readTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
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

}  // namespace ko
