// The parameter analysis: from a chosen date to the newest drawing, tip rows computed from the history up to
// each drawing and checked against the next one, their hit classes added up for Saturdays and Wednesdays.
#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/Random.h"
#include "evaluation/CompleteCheck.h"
#include "formats/MessageList.h"
#include "generation/Calculation.h"

namespace ko {

// Per hit class 0 to 6, the rows without ([0]) and with ([1]) the extra number.
struct ParameterSums {
    HitTally saturday{};   // drawings on a Saturday or a Sunday
    HitTally wednesday{};  // drawings on any other day
};

struct ParameterAnalysisInput {
    Parameters params;  // as every calculation uses them; the number list (CheckBox20) is not asked
    std::array<TipRow, 14> rows;
    double chosenDate = 0;  // DateTimePicker1 as the user chose it
    double shownDate = 0;   // DateTimePicker1 once the drawing of that date is shown
    double startDate = 0;   // DateTimePicker2
    double today = 0;
    uint32_t seed = 0;  // every calculation starts from it
    std::shared_ptr<const HistorySnapshot> history;
    MessageList messages;
    RowCheckResult rowCheck;  // the row check before the run
};

// Where the analysis stands after a step, and at its end what it leaves.
struct ParameterAnalysisState {
    ParameterSums sums;
    int steps = 0;
    std::array<TipRow, 14> rows;  // checked against the shown drawing
    double picker = 0;            // DateTimePicker1
    std::optional<size_t> shown;  // the drawing the last step evaluated
    int done = 0, total = 0;      // drawings passed since the start, and up to the newest
    CompleteCheckResult check;    // of the last step
    bool stopped = false;
};

struct ParameterAnalysisEvents {
    // After each step; false asks the analysis to stop.
    std::function<bool(const ParameterAnalysisState&)> step;
    // What every calculation reports while it runs (its dialog is never asked).
    CalculationEvents calculation;
};

class ParameterAnalysis {
public:
    ParameterAnalysis(ParameterAnalysisInput input, RandomGenerator& random,
                      ParameterAnalysisEvents events = {});

    // Runs every step. Throws Error when a calculation fails (a locked row that is not six whole numbers).
    ParameterAnalysisState run();
    // Called from a hook: ends the run after the step under way, whose calculation stops as a click on its
    // button would stop it.
    void requestStop();

private:
    void computeRows(ParameterAnalysisState& s);
    bool evaluateNext(ParameterAnalysisState& s, int& gewinn);

    ParameterAnalysisInput in_;
    RandomGenerator& random_;
    ParameterAnalysisEvents events_;
    bool stop_ = false;
    Calculation* calculation_ = nullptr;  // the step's, while it computes
    RowCheckResult rowCheck_;
    size_t startRecord_ = 0;
};

// The report "Test.txt": message 33, the classes (Saturday and Wednesday sums, without and with the extra
// number), an empty line, then the step count and message 1.
QStringList parameterReport(const ParameterSums& sums, int steps, const MessageList& messages);

}  // namespace ko
