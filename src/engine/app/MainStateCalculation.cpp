// The tip calculation's handlers: the run and its stop, the seed, the tip distribution, "Mögliche Reihen",
// the coupling of the spinners and the row editor.
#include <QLocale>

#include "app/MainState.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "generation/LineCount.h"
#include "generation/TipDistribution.h"

namespace ko {

namespace {

const QString kChartPage = QStringLiteral("TabSheet5");

// Message lines of the seed's input box and status text.
constexpr int kSeedTitle = 30;
constexpr int kSeedPrompt = 31;
constexpr int kSeedSet = 32;

// The controls the calculation changes for the rest of its budget, as they were before it.
struct TemporaryControls {
    bool CheckBox8;
    int UpDown4, UpDown5, UpDown6;

    // Copies the four controls out of whichever Parameters it is given, so the type works in both
    // directions: RunScope saves the main state's values with it, and mirroredEvents carries the
    // run's values into the main state.
    explicit TemporaryControls(const Parameters& p)
        : CheckBox8(p.CheckBox[box::kForcePair]),
          UpDown4(p.UpDown[spin::kLastDrawingMax]),
          UpDown5(p.UpDown[spin::kSecondLastDrawingMax]),
          UpDown6(p.UpDown[spin::kRangeHits]) {}
    void applyTo(Parameters& p) const {
        p.CheckBox[box::kForcePair] = CheckBox8;
        p.UpDown[spin::kLastDrawingMax] = UpDown4;
        p.UpDown[spin::kSecondLastDrawingMax] = UpDown5;
        p.UpDown[spin::kRangeHits] = UpDown6;
    }
};

// Whatever way a run ends, the main state is idle again: no run, the complete check enabled, the temporary
// controls back.
class RunScope {
public:
    // saved_ is filled before the run can report changed controls, so it holds the user's own
    // values. While sortieren is false, Komplettcheck clears Statistik and returns, so evaluating
    // a date during the run checks no rows. LaufMax counts single runs: a spinner at 5 gives 5000.
    RunScope(MainState& s, Calculation*& slot, const CalculationHooks& hooks)
        : s_(s), slot_(slot), hooks_(hooks), saved_(s.params) {
        s_.sortieren = false;
        s_.LaufMax = s_.params.UpDown[spin::kRunsInThousands] * 1000;
    }
    // Runs on normal return and when an exception leaves Label28Click. The slot is cleared first
    // because the Calculation it pointed to is a local declared after the scope and is already
    // destroyed by now. The hook comes last so that the repaint shows the restored controls.
    ~RunScope() {
        slot_ = nullptr;
        s_.sortieren = true;
        saved_.applyTo(s_.params);
        if (hooks_.changed) hooks_.changed();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    MainState& s_;
    Calculation*& slot_;
    const CalculationHooks& hooks_;
    TemporaryControls saved_;
};

// The run's events written into the main state, each followed by the window's repaint.
CalculationEvents mirroredEvents(MainState& s, const CalculationHooks& hooks) {
    // Holds the hooks by reference, as the handlers below hold the main state, so both must
    // outlive the returned events.
    const auto changed = [&hooks] {
        if (hooks.changed) hooks.changed();
    };
    CalculationEvents events;
    events.attempt = hooks.attempt;
    events.chooseNumbers = hooks.chooseNumbers;
    events.status = [&s, changed](const QString& text) {
        s.statusPanel1 = text;
        changed();
    };
    events.chart = [&s, changed](const ChartData& chart) {
        s.Chart1.show(chart);
        changed();
    };
    events.page = [&s, changed](const QString& page) {
        s.requestPage(page);
        changed();
    };
    events.rowsChanged = [&s, changed](const std::array<TipRow, 14>& rows) {
        s.rows = rows;
        changed();
    };
    // Takes only the four temporary controls from the run's parameters; the rest of s.params stays
    // as the user set it.
    events.parametersChanged = [&s, changed](const Parameters& p) {
        TemporaryControls(p).applyTo(s.params);
        changed();
    };
    return events;
}

}  // namespace

// Starts a run, or stops the one in progress: while calculation_ is set, a click only requests the
// stop and returns. The call that started the run then continues to its own end and stores the
// outcome.
void MainState::Label28Click(const CalculationHooks& hooks) {
    if (calculation_) {
        calculation_->requestStop();
        return;
    }
    // Checked before RunScope exists, so a faulty locked row raises the error with the main state
    // unchanged.
    if (QString error = lockedRowError(rows); !error.isEmpty()) throw Error(error);
    RunScope scope(*this, calculation_, hooks);
    SpeedButton5Click();  // the end date moves to its drawing; a missing history is created empty
    Calculation run({params, rows, DateTimePicker1, DateTimePicker2, history().snapshot(), messages}, random,
                    mirroredEvents(*this, hooks));
    // Points to a local object, so it may stay set only while run() is working. It is cleared
    // directly afterwards, and by RunScope if run() throws.
    calculation_ = &run;
    CalculationOutcome outcome = run.run();
    calculation_ = nullptr;
    // The rows are taken over from a cancelled run too, whereas the pool, attempts and
    // completeness below keep their earlier values in that case.
    rows = outcome.rows;
    if (outcome.rechnenPool) rechnenPool = outcome.rechnenPool;
    if (!outcome.cancelled) {
        calculationPool = outcome.pool;
        calculationAttempts = outcome.attempts;
        calculationComplete = outcome.allComputed;
    }
    // Must come before SpeedButton5Click, whose Komplettcheck would otherwise return without
    // checking the new rows.
    sortieren = true;
    setDateTimePicker1(outcome.endDate);
    SpeedButton5Click();
    if (!outcome.cancelled) Komplettcheck();
}

void MainState::stopCalculation() {
    if (calculation_) calculation_->requestStop();
}

void MainState::showProgress(const CalculationProgress& progress) { statusPanel1 = progress.statusText(); }

// Without an input box, or when the box returns nothing, the proposed text itself is the answer,
// so callers always have a text to convert.
QString MainState::askSeed(const InputBox& inputBox, const QString& proposed) const {
    auto answer = inputBox ? inputBox(messages.text(kSeedTitle) + QStringLiteral(" (1-99999999)?"),
                                      messages.text(kSeedPrompt), proposed)
                           : std::nullopt;
    return answer.value_or(proposed);
}

// The proposal is drawn from the same generator that is about to be seeded. Cancelling therefore
// seeds with the proposed number, and only text that is not a whole number leads to the clock.
void MainState::SpeedButton13Click(const InputBox& inputBox) {
    if (auto seed = toInt(askSeed(inputBox, QString::number(random.next(99999))))) {
        random.seed(static_cast<uint32_t>(*seed));
        statusPanel1 = messages.text(kSeedSet) + u' ' + QString::number(*seed);
    } else {
        seedRandomFromClock();
    }
}

void MainState::Button6Click() {
    Chart1.show(tipDistribution(rows, messages));
    requestPage(kChartPage);
}

int64_t MainState::MoeglicheReihenClick() {
    // Without a history file the count works on an empty snapshot, so asking for it neither warns
    // nor creates a file.
    auto snapshot = history().exists() ? history().snapshot() : HistorySnapshot::fromRecords({}, {});
    std::optional<NumberPool> pool;
    // The pool of the last calculation limits the count only while the number list is switched on.
    if (params.CheckBox[box::kShowNumberList]) pool = rechnenPool;
    int64_t count = possibleLines(params, snapshot, DateTimePicker2, DateTimePicker1, messages, pool);
    // The German locale is fixed so that the grouping does not depend on the system: 1234567
    // appears as 1.234.567.
    const QLocale german(QLocale::German, QLocale::Germany);
    statusPanel1 =
        QStringLiteral("Mögliche Reihen: %1 von %2").arg(german.toString(count), german.toString(kAllLines));
    return count;
}

void MainState::UpDown7Changing() { LaufMax = params.UpDown[spin::kRunsInThousands] * 1000; }

// std::clamp is undefined when its upper bound is below the lower one, hence the inner max. With
// min 4 and max 2 the value becomes 4, while the stored range stays 4 to 2.
void MainState::setSpinnerRange(int upDown, int min, int max) {
    spinners[upDown] = {min, max};
    params.UpDown[upDown] = std::clamp(params.UpDown[upDown], min, std::max(min, max));
}

// Keeps the minimum overlap from passing the maximum. With the minimum at 2 and the maximum at 4,
// the minimum may rise to 4, and the call below lets the maximum fall to 2.
void MainState::UpDown3MouseDown() {
    setSpinnerRange(spin::kMinOverlap, spinners[spin::kMinOverlap].Min, params.UpDown[spin::kMaxOverlap]);
    UpDown9MouseUp();
}

void MainState::UpDown9MouseUp() {
    setSpinnerRange(spin::kMaxOverlap, params.UpDown[spin::kMinOverlap], spinners[spin::kMaxOverlap].Max);
}

// A row has six numbers, so the two minimums may add up to 6 at most: with at least 2 odd numbers,
// the even minimum ends at 4. UpDown16MouseDown applies the same limit the other way round.
void MainState::UpDown15MouseDown() {
    setSpinnerRange(spin::kMinEven, spinners[spin::kMinEven].Min, 6 - params.UpDown[spin::kMinOdd]);
}
void MainState::UpDown15MouseUp() { UpDown15MouseDown(); }
void MainState::UpDown16MouseDown() {
    setSpinnerRange(spin::kMinOdd, spinners[spin::kMinOdd].Min, 6 - params.UpDown[spin::kMinEven]);
}
void MainState::UpDown16MouseUp() { UpDown16MouseDown(); }

void MainState::TippEditClick(int row, const RowEditorDialog& dialog) {
    beginRowEditor(Form6, rows[row], row + 1, messages);
    if (dialog && dialog(Form6)) {
        // All six texts are worked out from the row before the first box is set. A missing or
        // rejected dialog skips this block, but the editor is still closed and the rows are
        // checked again.
        std::array<QString, 6> boxes = rowEditorResult(Form6, rows[row]);
        for (int b = 0; b < 6; ++b) setBoxText(row, b, boxes[b]);
    }
    Form6.FormClose();
    endRowEditor(Form6, messages);
    Komplettcheck();
}

}  // namespace ko
