// "Export": the texts of the controls written as a master file and its translation template.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "formats/LanguageFiles.h"

namespace ko {

// A text that converts as a decimal number with "," as the separator ("30", "0,50").
bool isNumberText(const QString& text);

// The entry "Export" writes for a control, or none when its kind's rule leaves it out.
std::optional<MasterEntry> exportEntry(const ControlTexts& control);

// The master file: five lines per entry, CR LF, Windows-1252; UTF-8 with a byte-order mark when a text has
// no Windows-1252 character, so no text is lost.
QByteArray masterFileBytes(const std::vector<MasterEntry>& entries);
// The translation template: caption and hint of each entry, CR LF, UTF-16 little-endian with a byte-order
// mark.
QByteArray templateFileBytes(const std::vector<MasterEntry>& entries);

// Writes `path` and `path` + ".trans"; throws FileError when either cannot be written.
void writeExport(const QString& path, const std::vector<MasterEntry>& entries);

}  // namespace ko
