// The search of the tip rows in the history: every drawing of the range checked against the fourteen rows,
// with a question at each row that reaches the threshold.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation/CompleteCheck.h"
#include "formats/HistoryFile.h"
#include "model/RowCheck.h"
#include "model/TipRows.h"

namespace ko {

struct SearchInput {
    std::array<TipRow, 14> rows;
    double startDate = 0;  // DateTimePicker2, counted
    double endDate = 0;    // DateTimePicker1
    bool saturdays = true, wednesdays = true;
    int threshold = 6;
    bool sortieren = true;    // whether the complete check at a stop may run
    RowCheckResult rowCheck;  // the row check before the search
};

// A row that reached the threshold, with its hits as the search counted them.
struct SearchStop {
    size_t record = 0;
    int row = 0;  // 1 to 14
    RowCheckResult check;
};

// Where the search stands, and at its end what it leaves.
struct SearchState {
    std::array<TipRow, 14> rows;
    std::optional<size_t> record;  // the drawing examined last
    int examined = 0;              // drawings whose header was shown, the current one included
    int total = 0;                 // drawings the range and the day filter take
    RowCheckResult rowCheck;
    std::optional<CompleteCheckResult> completeCheck;  // the one run at the last stop
    std::vector<SearchStop> stops;
    bool answeredNo = false;  // a question was answered with anything but yes
    bool stopped = false;     // a stop request ended it
};

struct SearchEvents {
    // After the rows were checked against a drawing; false asks the search to stop.
    std::function<bool(const SearchState&)> drawing;
    // A row reached the threshold and the rows were checked completely against the drawing; true goes on.
    // Unset: yes.
    std::function<bool(const SearchState&, const SearchStop&)> question;
};

// Whether the search takes a drawing of that date: Saturdays and Sundays with `saturdays`, Wednesdays with
// `wednesdays`, no other day.
bool searchTakesDay(double date, bool saturdays, bool wednesdays);

SearchState searchRows(const HistorySnapshot& history, const SearchInput& input, const SearchEvents& events);

}  // namespace ko
