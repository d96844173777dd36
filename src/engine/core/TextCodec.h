// Text files as the program reads and writes them: Windows-1252 unless a byte-order mark says otherwise.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace ko {

// UTF-8 / UTF-16 with a byte-order mark as announced, anything else as Windows-1252.
QString decodeText(const QByteArray& bytes);
// Empty when a character has no Windows-1252 byte.
std::optional<QByteArray> encodeWindows1252(const QString& text);

// Splits at CR LF, LF or CR; a final line break does not start another line.
QStringList splitLines(const QString& text);
// Each line followed by CR LF.
QString joinCrLf(const QStringList& lines);

// The bytes of a text file: each line followed by CR LF, in Windows-1252, or in UTF-8 with a byte-order mark
// when a text (of a language, say) has no Windows-1252 byte.
QByteArray textFileBytes(const QStringList& lines);
// Every control character written as an escape (\r, \n, \t, else \xNN), so the text stays on one line and
// cannot steer a terminal.
QString escapeControlCharacters(QStringView text);

// The most a tip file, a value list or a language file may hold: each needs a few kilobytes, and a larger one
// is refused rather than read.
inline constexpr qint64 kMaxTextFileSize = qint64(1) << 20;
// No limit but the memory's.
inline constexpr qint64 kAnySize = -1;

// The bytes of a whole file. Only a regular file is read: a pipe, a device or a folder is reported as a file
// that cannot be read, at once, without waiting for a writer; so is a file of more than `maxSize` bytes
// (unless it is kAnySize). Throws FileError naming `fileKind` ("Die Datei") when it cannot be read.
QByteArray readFileBytes(const QString& path, qint64 maxSize = kAnySize,
                         const QString& fileKind = QStringLiteral("Die Datei"));
// The lines of a whole file, read as readFileBytes reads it; throws FileError when it cannot be read.
QStringList readTextLines(const QString& path, qint64 maxSize = kAnySize);
// The first `count` lines of a file, whole, split as splitLines does; the file is read only as far as those
// lines reach. The file is checked as readFileBytes checks it. Throws FileError when it cannot be read.
QStringList readFirstTextLines(const QString& path, int count, qint64 maxSize = kMaxTextFileSize);

// Writes the lines with CR LF in Windows-1252 (a character the code page lacks becomes "?", as the system's
// conversion does), replacing any file of that name only once all is written. Throws FileError naming
// `fileKind` ("Die Tippdatei") when it cannot; an old file then stays as it was.
void writeTextLines(const QString& path, const QStringList& lines, const QString& fileKind);
// Writes the bytes, replacing any file of that name only once all of them are on the disk: every write and
// the flush are checked before the new file takes the old one's place. Throws FileError naming `fileKind`
// when it cannot (a full disk, say); an old file then stays as it was. Every file the program writes whole
// goes this way.
void writeFileBytes(const QString& path, const QByteArray& bytes, const QString& fileKind);

}  // namespace ko
