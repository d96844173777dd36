// The settings store file: the registry-export form of the program's key, registered with QSettings.
#include "app/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace ko {

namespace {

// Keeps the program's values in a registry-export text file under one fixed key path. Loading and
// saving go through the QSettings format that settingsFormat gives, while the two export functions
// work on an open device with the same path. Dates travel as raw bytes, converted by a pair of
// functions that undo each other.
constexpr char kKeyPath[] = "HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH";

}  // namespace

bool readRegistryExport(QIODevice& device, QSettings::SettingsMap& values) {
    return readRegistryKey(device, values, QString::fromLatin1(kKeyPath));
}

bool writeRegistryExport(QIODevice& device, const QSettings::SettingsMap& values) {
    return writeRegistryKey(device, values, QString::fromLatin1(kKeyPath));
}

QSettings::Format settingsFormat() { return registryFormat<kKeyPath>(); }

QString defaultSettingsFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Without an application name the first location has no folder of the program's own, so a
    // named folder under the general configuration location is used instead.
    if (folder.isEmpty() || QCoreApplication::applicationName().isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/Kugelorakel");
    return QDir(folder).filePath(QStringLiteral("OrakelCH.reg"));
}

SettingsValues loadSettingsFile(const QString& path) { return loadRegistryFile(path, settingsFormat()); }

bool saveSettingsFile(const QString& path, const SettingsValues& values) {
    return saveRegistryFile(path, settingsFormat(), values);
}

std::optional<QVariant> findSetting(const SettingsValues& values, const QString& name) {
    return findRegistryValue(values, name);
}

// Keeps the exact bit pattern, so no digits are lost to text: 1.0 becomes 00 00 00 00 00 00 F0 3F
// on any host.
QByteArray dateBytes(double days) {
    quint64 bits;
    std::memcpy(&bits, &days, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

std::optional<double> dateFromBytes(const QByteArray& bytes) {
    // The read below takes exactly 8 bytes, so any other length must stop here.
    if (bytes.size() != 8) return std::nullopt;
    quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double days;
    std::memcpy(&days, &bits, sizeof days);
    return days;
}

}  // namespace ko
