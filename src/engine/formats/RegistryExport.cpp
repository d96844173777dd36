// The text form of a registry export: one key's typed values as regedit writes them, and files of that form.
#include "formats/RegistryExport.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QStringDecoder>

#include "core/TextCodec.h"

namespace ko {

namespace {

const QLatin1String kHeader("Windows Registry Editor Version 5.00");

int hexDigit(QChar c) {
    char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// Our own files are UTF-8; a file with a byte-order mark or one that is not UTF-8 (a hand-edited file, a
// regedit export in UTF-16) is decoded as the program decodes every text file.
QString decodeStoreText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return decodeText(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeText(bytes) : text;
}

// A quoted text at the start of `text`, with \\ and \" unescaped: the text and the length it took.
std::optional<std::pair<QString, qsizetype>> readQuoted(QStringView text) {
    if (!text.startsWith(u'"')) return std::nullopt;
    QString out;
    for (qsizetype i = 1; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'"') return std::pair{out, i + 1};
        if (c == u'\\' && i + 1 < text.size() && (text[i + 1] == u'\\' || text[i + 1] == u'"')) c = text[++i];
        out += c;
    }
    return std::nullopt;
}

// "00,1e,ff": every byte exactly two hex digits, so a line cut short is not taken for a shorter value.
std::optional<QByteArray> readHexBytes(QStringView text) {
    QByteArray bytes;
    if (text.trimmed().isEmpty()) return bytes;
    for (QStringView part : text.split(u',')) {
        part = part.trimmed();
        if (part.size() != 2 || hexDigit(part[0]) < 0 || hexDigit(part[1]) < 0) return std::nullopt;
        bytes.append(static_cast<char>(hexDigit(part[0]) * 16 + hexDigit(part[1])));
    }
    return bytes;
}

std::optional<QVariant> readDword(QStringView digits) {
    if (digits.size() != 8) return std::nullopt;
    quint32 value = 0;
    for (QChar c : digits) {
        if (hexDigit(c) < 0) return std::nullopt;
        value = value * 16 + static_cast<quint32>(hexDigit(c));
    }
    return QVariant(static_cast<qint32>(value));
}

// A string in its hex form: UTF-16LE ending in a null character.
std::optional<QVariant> readHexString(QStringView text) {
    auto bytes = readHexBytes(text);
    if (!bytes || bytes->size() % 2 != 0) return std::nullopt;
    QString value = QStringDecoder(QStringConverter::Utf16LE).decode(*bytes);
    if (value.endsWith(QChar(0))) value.chop(1);
    return QVariant(value);
}

std::optional<QVariant> readData(QStringView data) {
    const auto prefixed = [&](const char* prefix) {
        return data.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    };
    if (data.startsWith(u'"')) {
        auto quoted = readQuoted(data);
        if (!quoted || quoted->second != data.size()) return std::nullopt;
        return QVariant(quoted->first);
    }
    if (prefixed("dword:")) return readDword(data.mid(6));
    if (prefixed("hex(1):")) return readHexString(data.mid(7));
    if (prefixed("hex:")) {
        auto bytes = readHexBytes(data.mid(4));
        return bytes ? std::optional<QVariant>(QVariant(*bytes)) : std::nullopt;
    }
    return std::nullopt;
}

void readValueLine(QStringView line, QSettings::SettingsMap& values) {
    auto name = readQuoted(line);
    if (!name || name->first.isEmpty()) return;
    QStringView rest = line.mid(name->second).trimmed();
    if (!rest.startsWith(u'=')) return;
    if (auto value = readData(rest.mid(1).trimmed())) values.insert(name->first, *value);
}

// regedit wraps long hex values with a backslash at the end of the line.
bool continuesOnNextLine(const QString& line) {
    return line.endsWith(u'\\') && line.contains(QLatin1String("\"=hex"), Qt::CaseInsensitive);
}

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'\\' || c == u'"') out += u'\\';
        out += c;
    }
    return out + u'"';
}

QString hexList(const QByteArray& bytes) {
    QStringList parts;
    for (char b : bytes) parts << QString::asprintf("%02x", static_cast<unsigned char>(b));
    return parts.join(u',');
}

// A line break inside a quoted string would break the file, so such a string is written in its hex form.
bool needsHexForm(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20) return true;
    return false;
}

QString dataText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::Bool:
            return QString::asprintf("dword:%08x", static_cast<quint32>(value.toInt()));
        case QMetaType::UInt:
            return QString::asprintf("dword:%08x", value.toUInt());
        case QMetaType::QByteArray:
            return QStringLiteral("hex:") + hexList(value.toByteArray());
        default:
            break;
    }
    QString text = value.toString();
    if (!needsHexForm(text)) return quoted(text);
    QStringEncoder utf16(QStringConverter::Utf16LE);
    return QStringLiteral("hex(1):") + hexList(utf16.encode(text + QChar(0)));
}

// QSettings would open a pipe in the file's place and wait for its other end: a name that holds anything but
// a regular file is treated as a file that cannot be read.
bool holdsNoRegularFile(const QString& path) {
    QFileInfo info(path);
    return info.exists() && !info.isFile();
}

}  // namespace

bool readRegistryKey(QIODevice& device, QSettings::SettingsMap& values, const QString& keyPath) {
    const QString keyLine = u'[' + keyPath + u']';
    QStringList lines = splitLines(decodeStoreText(device.readAll()));
    bool inKey = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        while (continuesOnNextLine(line) && i + 1 < lines.size()) {
            line.chop(1);
            line += lines[++i].trimmed();
        }
        if (line.startsWith(u'[')) {
            inKey = line.compare(keyLine, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inKey) readValueLine(line, values);
    }
    return true;
}

bool writeRegistryKey(QIODevice& device, const QSettings::SettingsMap& values, const QString& keyPath) {
    QStringList lines{kHeader, QString(), u'[' + keyPath + u']'};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        lines << quoted(it.key()) + u'=' + dataText(it.value());
    lines << QString();
    QByteArray bytes = joinCrLf(lines).toUtf8();
    if (device.write(bytes) != bytes.size()) return false;
    // QSettings writes through a QSaveFile, whose commit() would put the file in place even when writing out
    // its buffer failed (a full disk): the buffer is written out here, where a failure can still be told.
    auto* file = qobject_cast<QFileDevice*>(&device);
    return file == nullptr || file->flush();
}

RegistryValues loadRegistryFile(const QString& path, QSettings::Format format) {
    if (holdsNoRegularFile(path)) return {};
    QSettings store(QFileInfo(path).absoluteFilePath(), format);
    RegistryValues values;
    for (const QString& name : store.allKeys()) values.insert(name, store.value(name));
    return values;
}

bool saveRegistryFile(const QString& path, QSettings::Format format, const RegistryValues& values) {
    if (holdsNoRegularFile(path)) return false;
    QSettings store(QFileInfo(path).absoluteFilePath(), format);
    if (store.status() == QSettings::AccessError) return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) store.setValue(it.key(), it.value());
    store.sync();
    return store.status() == QSettings::NoError;
}

std::optional<QVariant> findRegistryValue(const RegistryValues& values, const QString& name) {
    if (auto it = values.constFind(name); it != values.cend()) return it.value();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return std::nullopt;
}

}  // namespace ko
