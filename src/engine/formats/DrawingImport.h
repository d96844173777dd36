// Drawings from the tables and pages that circulate: the program's own CSV, the public long table, a table of
// one drawing a line, or text copied from a results page. One recogniser decides the form for the whole
// input; the comparison with the history tells new, identical and differing drawings apart; the import writes
// them under the writers' lock in one atomic rewrite.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Drawing.h"

namespace ko {

class HistoryFile;

// The forms, in the order they are tried.
enum class ImportFormat { None, Csv, Long, Table, Text };
// "csv", "long", "table", "text" or "none".
QString importFormatName(ImportFormat format);

// One drawing as the input gives it. A field the input lacks is empty and is neither compared nor written
// over.
struct ImportedDrawing {
    double Datum = 0;
    std::array<uint8_t, 6> Zahlen{};  // ascending, but for the program's CSV, whose order is kept
    std::optional<uint8_t> extra;     // only the program's CSV gives it
    std::optional<uint8_t> lucky;
    std::optional<uint8_t> replay;
    std::optional<std::array<uint8_t, 6>> joker;
    int line = 0;  // the first line it was read from, counting from 1

    // The record a new drawing becomes: what the input lacks is 0.
    TZiehung record() const;
    // The stored record with what the input gives written over it.
    TZiehung over(const TZiehung& stored) const;
    // The same drawing: the numbers as a set, and each of the other fields that both give.
    bool sameAs(const ImportedDrawing& other) const;
    bool matches(const TZiehung& stored) const;
};

// The reasons a line is not imported.
namespace refusal {
inline constexpr const char* kFewerNumbers = "fewer than six numbers";
inline constexpr const char* kOutOfRange = "number out of range";
inline constexpr const char* kNumberTwice = "number twice";
inline constexpr const char* kConflict = "conflicting drawing for this date";
inline constexpr const char* kAfterToday = "date after today";
inline constexpr const char* kInvalidDate = "invalid date";
}  // namespace refusal

struct UnreadableLine {
    int line = 0;
    QString reason;
    bool operator==(const UnreadableLine&) const = default;
};

// What the recogniser made of an input.
struct RecognisedDrawings {
    ImportFormat format = ImportFormat::None;
    // One drawing per date, ascending by date: a drawing repeated identically is there once, a date the input
    // gives conflicting drawings for is not.
    std::vector<ImportedDrawing> drawings;
    // Ascending by line.
    std::vector<UnreadableLine> unreadable;
};

// The text of the bytes: UTF-16 after its byte-order mark, UTF-8 when all of it is valid UTF-8 (a byte-order
// mark removed), else Windows-1252.
QString decodeImportText(const QByteArray& bytes);
// Recognises the drawings of a text (pasted, or a file's decoded); `today` is the last date taken.
RecognisedDrawings recogniseDrawings(const QString& text, const QDate& today);
RecognisedDrawings recogniseDrawingBytes(const QByteArray& bytes, const QDate& today);
// Reads a whole file; throws FileError when it cannot be read.
QByteArray readImportFile(const QString& path);

// How a recognised drawing stands against the history.
enum class ImportKind { New, Same, Different };

struct ComparedDrawing {
    ImportedDrawing incoming;
    ImportKind kind = ImportKind::New;
    TZiehung stored;  // the stored drawing of that date, unless New
};

struct ImportComparison {
    std::vector<ComparedDrawing> drawings;  // ascending by date
    int newCount = 0, sameCount = 0, differentCount = 0;
};

// Compares with the first stored record of each date.
ImportComparison compareWithHistory(const std::vector<ImportedDrawing>& drawings,
                                    const std::vector<TZiehung>& history);
// The history with the new drawings added and, with `replace`, the differing ones written over; ordered by
// date as mergeDrawings orders.
std::vector<TZiehung> importedHistory(const std::vector<TZiehung>& history,
                                      const ImportComparison& comparison, bool replace);

struct ImportResult {
    ImportComparison comparison;  // against the file as it was when written (or read, for a dry run)
    int added = 0;
    int replaced = 0;  // with a dry run, what would be replaced
};

// Imports the drawings: under the writers' lock the file is read as it is then, compared, and rewritten once
// when anything is added or replaced. A dry run compares with the file as it is and writes nothing; a missing
// file is then an empty history.
ImportResult importDrawings(HistoryFile& history, const std::vector<ImportedDrawing>& drawings, bool replace,
                            bool dryRun);

// "n n n n n n L R J" of a record, numbers ascending, the Joker as its digits.
QString describeStored(const TZiehung& z);
// The same of an input's drawing, "-" for a field it lacks.
QString describeImported(const ImportedDrawing& d);

}  // namespace ko
