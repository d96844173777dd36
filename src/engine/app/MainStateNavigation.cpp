// SpeedButton6Click and SpeedButton7Click: step the shown drawing back and forth, skipping switched-off days.
#include "app/MainState.h"
#include "core/Dates.h"
#include "history/Navigation.h"

namespace ko {

void MainState::showDrawing(const TZiehung& z) {
    showEvaluated(z, "  ");
    // Stepping spaces the Joker digits out more widely than the evaluation does.
    shown_.Label77 = formatDddDdMmYy(z.Datum, systemLocale_) + QStringLiteral("  ");
    for (uint8_t digit : z.Joker) shown_.Label77 += QStringLiteral("  ") + QString::number(digit);
    shown_.Label35 = shown_.Label29;
    setDateTimePicker1(z.Datum);
}

// Both buttons count from the start picker's date, move Position by `step` and check the rows against the
// drawing shown.
void MainState::stepShown(int (*step)(const HistorySnapshot&, int, bool, bool)) {
    dates_.aktDatum = dates_.DateTimePicker2;
    auto snapshot = history().snapshot();
    if (!snapshot->empty()) {
        shown_.Position = step(*snapshot, shown_.Position, params_.CheckBox[box::kSaturdayDrawings],
                               params_.CheckBox[box::kWednesdayDrawings]);
        showDrawing(snapshot->records[shown_.Position]);
    }
    Komplettcheck();
}

void MainState::SpeedButton6Click() { stepShown(previousShown); }
void MainState::SpeedButton7Click() { stepShown(nextShown); }

}  // namespace ko
