// The tip calculation as an engine operation: its own copy of parameters, rows, dates and one history
// snapshot, the pool, the rows by attempts within the shared budget, and hooks for progress, stop and dialog.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "core/Random.h"
#include "formats/HistoryFile.h"
#include "formats/MessageList.h"
#include "generation/NumberChoice.h"
#include "generation/NumberPool.h"
#include "generation/Parameters.h"
#include "model/ChartData.h"
#include "model/TipRows.h"

namespace ko {

// What a calculation starts from; it never reads the main state while it runs.
struct CalculationInput {
    Parameters params;
    std::array<TipRow, 14> rows;
    double endDate = 0;    // DateTimePicker1 as chosen
    double startDate = 0;  // DateTimePicker2
    std::shared_ptr<const HistorySnapshot> history;
    MessageList messages;
};

// Where the calculation stands at an attempt; cheap to make, so the status text is built only when shown.
struct CalculationProgress {
    int row = 0;                     // 1 to 14
    std::array<int, 6> candidate{};  // the last candidate drawn, sorted; zeros before the row's first attempt
    int attempts = 0;                // the shared counter
    const MessageList* messages = nullptr;

    // Status panel 1 as the attempt shows it: "r.<line 24>:  c1 c2  c3  c4  c5  c6  QS: S".
    QString statusText() const;
};

// What the calculation tells and asks while it runs. Every hook may be left empty: no dialog then means OK.
struct CalculationEvents {
    // Once per attempt, before it draws; the window lets pending events run here (at most every 15 ms or so),
    // which is where a stop request arrives.
    std::function<void(const CalculationProgress&)> attempt;
    // Status panel 1 has a new text (the pool's statistics and bands, the end).
    std::function<void(const QString&)> status;
    // A statistic (or a history test, which empties it) left this chart on Chart1.
    std::function<void(const ChartData&)> chart;
    // A page should come to the front: "TabSheet5" (Diagramm) after a statistic, "TabSheet1" (Lottotipp)
    // for the dialog and once the pool is final.
    std::function<void(const QString& page)> page;
    // The rows changed (cleared, or one row finished).
    std::function<void(const std::array<TipRow, 14>&)> rowsChanged;
    // CheckBox8 or UpDown4 to UpDown6 were changed for the rest of the budget, or restored.
    std::function<void(const Parameters&)> parametersChanged;
    // The number-choice dialog in list mode (CheckBox20), filled from the pool; the dialog may change the
    // choice, load value lists into it and save them.
    std::function<NumberChoiceResult(NumberChoice&)> chooseNumbers;
};

// How a calculation ended.
struct CalculationOutcome {
    bool cancelled = false;     // the dialog was left without OK or "&Rechnen": no row was computed
    bool allComputed = false;   // every row asked for got its numbers
    bool poolTooSmall = false;  // fewer than six different numbers: no attempt was made
    bool stopped = false;       // a stop request ended the attempts
    int attempts = 0;
    NumberPool pool;                        // as final, after the dialog
    std::optional<NumberPool> rechnenPool;  // the pool "&Rechnen" made, if it did
    double endDate = 0;                     // the date of the last reference drawing (or the date chosen)
    std::array<TipRow, 14> rows;
};

// One run. Construct, then run() once; requestStop() may be called from a hook (or another thread).
class Calculation {
public:
    Calculation(CalculationInput input, RandomGenerator& random, CalculationEvents events = {});
    ~Calculation();

    // Runs the whole road. Throws Error (the parameters and rows passed in are untouched) when the pool
    // cannot be rebuilt from the dialog's weights; a locked row that is not six whole numbers is
    // lockedRowError's.
    CalculationOutcome run();
    void requestStop() { stop_ = true; }

private:
    struct Run;
    std::atomic<bool> stop_{false};
    std::unique_ptr<Run> run_;
};

// The message naming the first locked row whose six boxes do not all hold whole numbers; empty when every
// locked row does. The calculation must not start then.
QString lockedRowError(const std::array<TipRow, 14>& rows);

// The reference drawings and the end date of a run: the first drawing on or after `date` (else the newest)
// and the two shown before it by the previous-drawing button under the weekday switches. An empty history
// gives zeros and keeps `date`.
struct ReferencePoint {
    ReferenceDrawings drawings{};
    double endDate = 0;
};
ReferencePoint referenceDrawings(const HistorySnapshot& history, double date, bool saturdays,
                                 bool wednesdays);

}  // namespace ko
