// The tip print-out "Tipp.txt": a header with the next drawing's date and one line per filled row.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/TipRows.h"

namespace ko {

inline constexpr const char* kPrintoutFileName = "Tipp.txt";

// The drawing after the one shown: with both day filters ticked the next Saturday or Wednesday
// (+3 days from a Wednesday, +4 otherwise), else a week later.
double nextDrawingDate(double shownDate, bool saturdays, bool wednesdays);

// The lines of the print-out. Rows whose first box is empty are left out; throws Error when another box
// of a printed row is not a whole number, naming the row.
QStringList printoutLines(const std::array<TipRow, 14>& rows, const QString& rowWord, double nextDrawing);

// Writes the print-out into `folder` and returns its absolute path: CR LF after every line, Windows-1252, or
// UTF-8 with a byte-order mark when a text (the row word of the language, a typed lucky number) has no
// Windows-1252 byte. The old file stays as it was when that fails (FileError). Throws Error, writing nothing,
// when a printed row does not convert.
QString writePrintout(const QString& folder, const std::array<TipRow, 14>& rows, const QString& rowWord,
                      double nextDrawing);

}  // namespace ko
