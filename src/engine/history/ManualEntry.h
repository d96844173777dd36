// Drawings entered and deleted by hand: the values of the entry dialog and the rules of the rewrite.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "formats/HistoryFile.h"
#include "model/Drawing.h"

namespace ko {

// What the entry dialog TForm3 gives back.
struct EntryValues {
    double date = 0;
    std::array<int, 6> numbers{};
    int lucky = 0;
    int replay = 0;
    std::array<QString, 6> jokerTexts;  // the boxes SS_1 to SS_6 as typed
};

// What the dialog's spinners accept: every value a record of that field holds, so that a field the user
// leaves alone is written back unchanged (older records carry lucky number 0 and Replay 0).
struct EntryRange {
    int min, max;
    bool contains(int value) const { return value >= min && value <= max; }
};
inline constexpr EntryRange kEntryNumberRange{1, 45};
inline constexpr EntryRange kEntryLuckyRange{0, 255};
inline constexpr EntryRange kEntryReplayRange{0, 255};

// Wednesday drawings before this day (4 June 1986) are dropped by every merge.
double firstKeptWednesday();

// The record entered: the dialog's values with the numbers in ascending order and the template's extra
// number. Throws Error when a Joker text is not one digit 0 to 9.
TZiehung enteredRecord(const TZiehung& entryTemplate, const EntryValues& values);

// The history with `entered` merged in: early Wednesdays dropped, every record of its date replaced by it,
// placed before the first later record.
std::vector<TZiehung> mergeDrawing(const std::vector<TZiehung>& records, const TZiehung& entered);

// The history without the records of that date.
std::vector<TZiehung> withoutDate(const std::vector<TZiehung>& records, double date);

// What the entry writes, decided against the file as it is under the writers' lock: a drawing after the
// newest one is appended, any other is merged in by a rewrite.
HistoryWrite entryWrite(const HistorySnapshot& current, const TZiehung& entered);
// What the deletion writes: the history without the records of that date, or nothing when it has none.
HistoryWrite deletionWrite(const HistorySnapshot& current, double date);

}  // namespace ko
