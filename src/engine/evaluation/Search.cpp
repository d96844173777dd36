// The search of the tip rows in the history.
#include "evaluation/Search.h"

#include "core/Dates.h"

namespace ko {

namespace {

// Walks the history in record order, checks fourteen rows against each drawing that passes the
// date range and day filter, and collects the rows that reach the threshold. One SearchState
// carries rows, last check, counters and stops through the run and goes to both callbacks. A
// refused question ends the search in the middle of a drawing, a refused drawing event only after
// all its rows.
bool inSearchRange(const TZiehung& z, const SearchInput& in) {
    return z.Datum >= in.startDate && z.Datum <= in.endDate &&
           searchTakesDay(z.Datum, in.saturdays, in.wednesdays);
}

// The hits label as the search writes it: no marks, no " + G", no tally.
void labelHits(TipRow& row, const RowCheckResult& check) {
    row.hitsLabel = QString::number(check.Gewinn);
    row.hitsColour = check.Gewinn > 2 ? TextColour::Red : TextColour::Black;
    if (check.Zusatz) row.hitsLabel += QStringLiteral(" + Z");
}

// Checks every row against the drawing; false when the search ends at a question.
bool checkRows(SearchState& s, const SearchInput& in, const CheckDrawing& Zahl, const SearchEvents& ev) {
    for (int r = 0; r < 14; ++r) {
        TipRow& row = s.rows[r];
        s.rowCheck = Zettelcheck(row.boxes, row.lucky, Zahl);
        labelHits(row, s.rowCheck);
        if (s.rowCheck.Gewinn < in.threshold) continue;
        // Copied before the complete check below replaces s.rowCheck, so the stop keeps this row's
        // own hits.
        SearchStop stop{*s.record, r + 1, s.rowCheck};
        if (in.sortieren) {
            s.completeCheck = checkAllRows(s.rows, Zahl, s.rowCheck);
            s.rowCheck = s.completeCheck->rowCheck;
        }
        s.stops.push_back(stop);
        if (ev.question && !ev.question(s, stop)) return false;
    }
    return true;
}

}  // namespace

bool searchTakesDay(double date, bool saturdays, bool wednesdays) {
    return (saturdays && isSaturdayOrSunday(date)) || (wednesdays && isWednesday(date));
}

SearchState searchRows(const HistorySnapshot& history, const SearchInput& in, const SearchEvents& ev) {
    SearchState s;
    s.rows = in.rows;
    s.rowCheck = in.rowCheck;
    s.rowCheck.Gewinn = 0;
    // Counted beforehand with the same filter as the loop, so examined cannot exceed total.
    for (const TZiehung& z : history.records) s.total += inSearchRange(z, in);
    for (size_t i = 0; i < history.size(); ++i) {
        if (!inSearchRange(history.records[i], in)) continue;
        // Must be set before checkRows, which dereferences it for each stop.
        s.record = i;
        ++s.examined;
        if (!checkRows(s, in, checkDrawingOf(history.records[i]), ev)) {
            s.answeredNo = true;
            break;
        }
        if (ev.drawing && !ev.drawing(s)) {
            s.stopped = true;
            break;
        }
    }
    return s;
}

}  // namespace ko
