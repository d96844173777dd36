// Tip files (*.hlt): the fourteen rows as comma-separated lines, their default name, saving and loading.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/TipRows.h"

namespace ko {

// One line of a tip file taken apart: the six box texts and the lucky-number text, as they stand.
struct TipLine {
    std::array<QString, 6> boxes;
    QString lucky;
};

// The line of one row: each box text followed by ",", then the lucky-number text.
QString tipFileLine(const TipRow& row);
// Splits a line as the loader does; the older form without the lucky-number field gives "-".
TipLine splitTipLine(QString line);

// The name the save dialog proposes: the next drawing after the end date as "yyyymmdd.hlt"
// (Sunday and Wednesday + 3 days, Saturday + 4), today's date for an end date on another weekday.
QString defaultTipFileName(double endDate, double today);

// Writes the fourteen rows to `path` (CR LF, Windows-1252), replacing any file of that name.
// Throws FileError when the file cannot be written; an old file of that name then stays as it was.
void saveTipFile(const std::array<TipRow, 14>& rows, const QString& path);

// The first fourteen lines of the tip file at `path` taken apart; missing lines give empty rows. Throws
// FileError when the file cannot be read.
std::array<TipLine, 14> readTipFile(const QString& path);

}  // namespace ko
