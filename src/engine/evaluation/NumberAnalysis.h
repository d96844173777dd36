// The drawing-number analysis: from a chosen date on, each drawing's own six numbers as tip row 1, counted
// by their hits in the earlier drawings and in the next three.
#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "evaluation/CompleteCheck.h"
#include "formats/HistoryFile.h"
#include "formats/MessageList.h"
#include "model/RowCheck.h"
#include "model/TipRows.h"

namespace ko {

// How often row 1 had 0 to 6 hits.
using HitTable = std::array<int, 7>;

// What the analysis starts from: the main window once the drawing of the chosen date is shown.
struct NumberAnalysisInput {
    std::array<TipRow, 14> rows;
    int position = 0;      // Position
    double picker = 0;     // DateTimePicker1, the shown drawing's date
    double aktDatum = 0;   // the chosen date, as the evaluation left it
    double Datum1 = 0;     // the shown drawing's date
    CheckDrawing Zahl{};   // and its numbers
    double startDate = 0;  // DateTimePicker2, which every step of the navigation makes aktDatum
    bool saturdays = true, wednesdays = true;  // the navigation's weekday switches
    int threshold = 6;
    RowCheckResult rowCheck;
};

// Where the analysis stands, and at its end what it leaves.
struct NumberAnalysisState {
    // Row 1 against the earlier drawings, then against the next, second-next and third-next drawing.
    std::array<HitTable, 4> tables{};
    std::array<TipRow, 14> rows;
    int position = 0;
    bool navigated = false;  // the navigation has shown the drawing at `position` since the start
    double picker = 0, aktDatum = 0, dfb = 0, Datum1 = 0;
    CheckDrawing Zahl{};
    double e = 0;  // the date the passes run up to
    RowCheckResult rowCheck;
    std::optional<CompleteCheckResult> completeCheck;  // the last one run
    int done = 0, total = 0;                           // drawings analysed, and in all
    bool answeredNo = false;
    bool stopped = false;
};

struct NumberAnalysisEvents {
    // Before each pass counts, with row 1 filled; false asks the analysis to stop.
    std::function<bool(const NumberAnalysisState&)> pass;
    // Row 1 reached the threshold in this earlier drawing; true goes on. Unset: yes.
    std::function<bool(const NumberAnalysisState&, size_t record)> question;
};

NumberAnalysisState analyseDrawingNumbers(const HistorySnapshot& history, const NumberAnalysisInput& input,
                                          const NumberAnalysisEvents& events);

// The report "Test.rtf" as lines: message 40 and table 1, " ", message 41 and table 2, and so on, each
// table as lines "<i>x    =><count>".
QStringList numberReportLines(const std::array<HitTable, 4>& tables, const MessageList& messages);

}  // namespace ko
