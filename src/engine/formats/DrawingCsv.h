// The drawings file: one drawing a line, yyyy-mm-dd;n1;n2;n3;n4;n5;n6;extra;lucky;replay;joker.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/Errors.h"
#include "model/Drawing.h"

namespace ko {

class HistoryFile;

// A line of a drawings file that is not a drawing: the message names the file and the line.
class CsvLineError : public Error {
public:
    CsvLineError(const QString& source, int lineNumber, const QString& cause);
    int lineNumber() const { return lineNumber_; }

private:
    int lineNumber_;
};

// The drawing of one line, or nullopt with the reason in `cause`.
std::optional<TZiehung> parseDrawingCsvLine(QStringView line, QString* cause = nullptr);
// The drawings of a file's lines in file order. A first line that starts with a letter is a header; blank
// lines are skipped; any other line that is not a drawing throws CsvLineError (counting lines from 1).
std::vector<TZiehung> parseDrawingCsv(const QStringList& lines, const QString& source);
// Reads a drawings file (Windows-1252, or Unicode after a byte-order mark).
std::vector<TZiehung> readDrawingCsv(const QString& path);

// Whether the file can hold the date: a whole day from 1 January 1800 to 31 December 9999.
bool isCsvDate(double datum);
// One record as a line of the drawings file, without a line end; the Joker digits written together, or as
// six numbers with "," between them when one is not a digit. The date must be one isCsvDate takes.
QString drawingCsvLine(const TZiehung& z);

// The history with every date of `imported` replaced by the imported records of that date, in their order;
// the result is ordered by date.
std::vector<TZiehung> mergeDrawings(const std::vector<TZiehung>& history,
                                    const std::vector<TZiehung>& imported);

// Merges the drawings file into the history by one atomic rewrite. Nothing is written when a line is bad.
void importDrawingCsv(HistoryFile& history, const QString& path);

}  // namespace ko
