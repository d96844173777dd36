// The previous- and next-drawing buttons over a snapshot: which record they show from a position, skipping
// the drawings of switched-off weekdays.
#pragma once

#include "formats/HistoryFile.h"

namespace ko {

// Whether the buttons skip a drawing of that date: a Saturday or Sunday without `saturdays`, a Wednesday
// without `wednesdays`; other days are never skipped.
bool isDaySwitchedOff(double date, bool saturdays, bool wednesdays);

// The record the previous-drawing button shows from `position`: back until a drawing whose day is switched
// on, or the first record. The history must not be empty.
int previousShown(const HistorySnapshot& history, int position, bool saturdays, bool wednesdays);

// The record the next-drawing button shows from `position`: forward until a drawing whose day is switched
// on; at the newest record, when its day is switched off, the one before it. The history must not be empty.
int nextShown(const HistorySnapshot& history, int position, bool saturdays, bool wednesdays);

}  // namespace ko
