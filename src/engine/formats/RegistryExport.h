// The text form of a registry export: the typed values of one key, and files holding one key in that form.
#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

class QIODevice;

namespace ko {

// Stored values by name. Each keeps the type it was written with: int (dword), QString (string) or
// QByteArray (binary).
using RegistryValues = QMap<QString, QVariant>;

// The values of the key `keyPath` ("HKEY_CURRENT_USER\SOFTWARE\...") as regedit exports them. The reader
// skips what it cannot parse and other keys, and never fails; the writer writes UTF-8 with CR LF.
bool readRegistryKey(QIODevice& device, QSettings::SettingsMap& values, const QString& keyPath);
bool writeRegistryKey(QIODevice& device, const QSettings::SettingsMap& values, const QString& keyPath);

// The QSettings format of the key `KeyPath`, registered on first use over the two functions above.
template <const char* KeyPath>
QSettings::Format registryFormat() {
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("reg"),
        [](QIODevice& device, QSettings::SettingsMap& values) {
            return readRegistryKey(device, values, QString::fromLatin1(KeyPath));
        },
        [](QIODevice& device, const QSettings::SettingsMap& values) {
            return writeRegistryKey(device, values, QString::fromLatin1(KeyPath));
        });
    return format;
}

// Every value of a file in such a format. A missing or unreadable file (a pipe, a device or a folder in its
// place included) gives none, a damaged one what could be parsed; reading never changes the file.
RegistryValues loadRegistryFile(const QString& path, QSettings::Format format);
// Writes these values into the file in one atomic replacement; values it holds besides them stay.
// False when the file could not be written, a full disk included; an existing file that cannot be read, or a
// pipe, device or folder in its place, is left alone, and so is the old file when writing fails.
bool saveRegistryFile(const QString& path, QSettings::Format format, const RegistryValues& values);

// A value by name, the case of the letters aside as in the registry.
std::optional<QVariant> findRegistryValue(const RegistryValues& values, const QString& name);

}  // namespace ko
