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
    RunScope(TipRowsPart& tips, Parameters& params, Calculation*& slot, const CalculationHooks& hooks)
        : tips_(tips), params_(params), slot_(slot), hooks_(hooks), saved_(params) {
        tips_.sortieren = false;
    }
    ~RunScope() {
        slot_ = nullptr;
        tips_.sortieren = true;
        saved_.applyTo(params_);
        if (hooks_.changed) hooks_.changed();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    TipRowsPart& tips_;
    Parameters& params_;
    Calculation*& slot_;
    const CalculationHooks& hooks_;
    TemporaryControls saved_;
};

// The parts a running calculation shows its events in.
struct MirroredParts {
    MainState& state;
    Charts& charts;
    TipRowsPart& tips;
    Parameters& params;
};

// The run's events written into the main state, each followed by the window's repaint. The events keep the
// parts' references themselves: they outlive the call that makes them.
CalculationEvents mirroredEvents(MirroredParts s, const CalculationHooks& hooks) {
    const auto changed = [&hooks] {
        if (hooks.changed) hooks.changed();
    };
    CalculationEvents events;
    events.attempt = hooks.attempt;
    events.chooseNumbers = hooks.chooseNumbers;
    events.status = [s, changed](const QString& text) {
        s.state.statusBar().setPanel1(text);
        changed();
    };
    events.chart = [s, changed](const ChartData& chart) {
        s.charts.Chart1.show(chart);
        changed();
    };
    events.page = [s, changed](const QString& page) {
        s.state.requestPage(page);
        changed();
    };
    events.rowsChanged = [s, changed](const std::array<TipRow, 14>& rows) {
        s.tips.rows = rows;
        changed();
    };
    events.parametersChanged = [s, changed](const Parameters& p) {
        TemporaryControls(p).applyTo(s.params);
        changed();
    };
    return events;
}

}  // namespace

void MainState::Label28Click(const CalculationHooks& hooks) {
    if (running_.calculation) {
        running_.calculation->requestStop();
        return;
    }
    if (QString error = lockedRowError(tips_.rows); !error.isEmpty()) throw Error(error);
    RunScope scope(tips_, params_, running_.calculation, hooks);
    calculation_.LaufMax = params_.UpDown[spin::kRunsInThousands] * 1000;
    SpeedButton5Click();  // the end date moves to its drawing; a missing history is created empty
    Calculation run({params_, tips_.rows, dates_.DateTimePicker1, dates_.DateTimePicker2,
                     history().snapshot(), messages_},
                    random_, mirroredEvents({*this, charts_, tips_, params_}, hooks));
    running_.calculation = &run;
    CalculationOutcome outcome = run.run();
    running_.calculation = nullptr;
    tips_.rows = outcome.rows;
    if (outcome.rechnenPool) calculation_.rechnenPool = outcome.rechnenPool;
    if (!outcome.cancelled) {
        calculation_.calculationPool = outcome.pool;
        calculation_.calculationAttempts = outcome.attempts;
        calculation_.calculationComplete = outcome.allComputed;
    }
    tips_.sortieren = true;
    setDateTimePicker1(outcome.endDate);
    SpeedButton5Click();
    if (!outcome.cancelled) Komplettcheck();
}

void MainState::stopCalculation() {
    if (running_.calculation) running_.calculation->requestStop();
}

void MainState::showProgress(const CalculationProgress& progress) {
    statusBar_.setPanel1(progress.statusText());
}

QString MainState::askSeed(const InputBox& inputBox, const QString& proposed) const {
    auto answer = inputBox ? inputBox(messages_.text(kSeedTitle) + QStringLiteral(" (1-99999999)?"),
                                      messages_.text(kSeedPrompt), proposed)
                           : std::nullopt;
    return answer.value_or(proposed);
}

void MainState::SpeedButton13Click(const InputBox& inputBox) {
    if (auto seed = toInt(askSeed(inputBox, QString::number(random_.next(99999))))) {
        random_.seed(static_cast<uint32_t>(*seed));
        statusBar_.setPanel1(messages_.text(kSeedSet) + u' ' + QString::number(*seed));
    } else {
        seedRandomFromClock();
    }
}

void MainState::Button6Click() {
    charts_.Chart1.show(tipDistribution(tips_.rows, messages_));
    requestPage(kChartPage);
}

int64_t MainState::MoeglicheReihenClick() {
    auto snapshot = history().exists() ? history().snapshot() : HistorySnapshot::fromRecords({}, {});
    std::optional<NumberPool> pool;
    if (params_.CheckBox[box::kShowNumberList]) pool = calculation_.rechnenPool;
    int64_t count =
        possibleLines(params_, snapshot, dates_.DateTimePicker2, dates_.DateTimePicker1, messages_, pool);
    const QLocale german(QLocale::German, QLocale::Germany);
    statusBar_.setPanel1(
        QStringLiteral("Mögliche Reihen: %1 von %2").arg(german.toString(count), german.toString(kAllLines)));
    return count;
}

void MainState::UpDown7Changing() { calculation_.LaufMax = params_.UpDown[spin::kRunsInThousands] * 1000; }

void MainState::setSpinnerRange(int upDown, int min, int max) {
    calculation_.spinners[upDown] = {min, max};
    params_.UpDown[upDown] = std::clamp(params_.UpDown[upDown], min, std::max(min, max));
}

void MainState::UpDown3MouseDown() {
    setSpinnerRange(spin::kMinOverlap, calculation_.spinners[spin::kMinOverlap].Min,
                    params_.UpDown[spin::kMaxOverlap]);
    UpDown9MouseUp();
}

void MainState::UpDown9MouseUp() {
    setSpinnerRange(spin::kMaxOverlap, params_.UpDown[spin::kMinOverlap],
                    calculation_.spinners[spin::kMaxOverlap].Max);
}

void MainState::UpDown15MouseDown() {
    setSpinnerRange(spin::kMinEven, calculation_.spinners[spin::kMinEven].Min,
                    6 - params_.UpDown[spin::kMinOdd]);
}
void MainState::UpDown15MouseUp() { UpDown15MouseDown(); }
void MainState::UpDown16MouseDown() {
    setSpinnerRange(spin::kMinOdd, calculation_.spinners[spin::kMinOdd].Min,
                    6 - params_.UpDown[spin::kMinEven]);
}
void MainState::UpDown16MouseUp() { UpDown16MouseDown(); }

void MainState::TippEditClick(int row, const RowEditorDialog& dialog) {
    beginRowEditor(calculation_.Form6, tips_.rows[row], row + 1, messages_);
    if (dialog && dialog(calculation_.Form6)) {
        std::array<QString, 6> boxes = rowEditorResult(calculation_.Form6, tips_.rows[row]);
        for (int b = 0; b < 6; ++b) setBoxText(row, b, boxes[b]);
    }
    calculation_.Form6.FormClose();
    endRowEditor(calculation_.Form6, messages_);
    Komplettcheck();
}

}  // namespace ko
