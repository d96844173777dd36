// The settings store: a per-user file in the text form of a registry export, read and written through
// QSettings.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

#include "formats/RegistryExport.h"

namespace ko {

// Stored values by name, each with its type; a date is the 8 bytes of its day count.
using SettingsValues = RegistryValues;

// The store's format for QSettings, registered on first use.
QSettings::Format settingsFormat();

// OrakelCH.reg in the per-user configuration folder.
QString defaultSettingsFile();

// Every value of the store file. A missing or unreadable file gives none, a damaged one what could be parsed;
// reading never changes the file.
SettingsValues loadSettingsFile(const QString& path);
// Writes these values into the store file in one atomic replacement; values it holds besides them stay.
// False when the file could not be written (an existing file that cannot be read is left alone).
bool saveSettingsFile(const QString& path, const SettingsValues& values);

// A value by name, the case of the letters aside as in the registry.
std::optional<QVariant> findSetting(const SettingsValues& values, const QString& name);

// The format itself: the values of the program's key "HKEY_CURRENT_USER\SOFTWARE\Brandlof\OrakelCH".
bool readRegistryExport(QIODevice& device, QSettings::SettingsMap& values);
bool writeRegistryExport(QIODevice& device, const QSettings::SettingsMap& values);

// A date as stored: the 8 bytes of its day count, little-endian; empty when the bytes are not 8.
QByteArray dateBytes(double days);
std::optional<double> dateFromBytes(const QByteArray& bytes);

}  // namespace ko
