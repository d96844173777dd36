// The previous- and next-drawing buttons over a snapshot.
#include "history/Navigation.h"

#include <algorithm>

#include "core/Dates.h"

namespace ko {

bool isDaySwitchedOff(double date, bool saturdays, bool wednesdays) {
    if (isSaturdayOrSunday(date)) return !saturdays;
    if (isWednesday(date)) return !wednesdays;
    return false;
}

int previousShown(const HistorySnapshot& history, int position, bool saturdays, bool wednesdays) {
    const int last = static_cast<int>(history.size()) - 1;
    // Steps back at least once unless already at 0, where the search ends even if that day is
    // switched off. A position past the end lands on the newest record.
    do {
        if (position > 0) --position;
        position = std::min(position, last);
    } while (isDaySwitchedOff(history.records[position].Datum, saturdays, wednesdays) && position > 0);
    return position;
}

int nextShown(const HistorySnapshot& history, int position, bool saturdays, bool wednesdays) {
    const int last = static_cast<int>(history.size()) - 1;
    for (;;) {
        // Any negative position starts at record 0, and the newest record is never passed.
        position = std::min(std::max(position, -1) + 1, last);
        if (!isDaySwitchedOff(history.records[position].Datum, saturdays, wednesdays)) return position;
        // This record is returned without testing its own day; a history of one record gives 0.
        if (position == last) return std::max(last - 1, 0);
    }
}

}  // namespace ko
