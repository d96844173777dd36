// SpeedButton6Click and SpeedButton7Click: step the shown drawing back and forth, skipping switched-off days.
#include "app/MainState.h"
#include "core/Dates.h"
#include "history/Navigation.h"

namespace ko {

void MainState::showDrawing(const TZiehung& z) {
    Datum1 = z.Datum;
    QString date = formatDddDdMmYy(z.Datum);
    Label77 = date + QStringLiteral("  ");
    Super6Zahl.clear();
    for (uint8_t digit : z.Joker) {
        Label77 += QStringLiteral("  ") + QString::number(digit);
        Super6Zahl += QString::number(digit);
    }
    for (int i = 1; i <= 8; ++i) Zahl[i] = z.numberByte(i);
    Label29 = date + QStringLiteral("  ");
    for (uint8_t n : z.Zahlen) Label29 += QStringLiteral("  ") + QString::number(n);
    Label29 += QStringLiteral("     G:") + QString::number(z.Glueckszahl) + QStringLiteral("   R:") +
               QString::number(z.Replay);
    Label35 = Label29;
    Label13 = QStringLiteral("QS: ") + QString::number(z.sumOfNumbers());
    replay = z.Replay;
    setDateTimePicker1(z.Datum);
}

// Both buttons count from the start picker's date, move Position by `step` and check the rows against the
// drawing shown.
void MainState::stepShown(int (*step)(const HistorySnapshot&, int, bool, bool)) {
    aktDatum = DateTimePicker2;
    auto snapshot = history().snapshot();
    if (!snapshot->empty()) {
        Position = step(*snapshot, Position, params.CheckBox[16], params.CheckBox[17]);
        showDrawing(snapshot->records[Position]);
    }
    Komplettcheck();
}

void MainState::SpeedButton6Click() { stepShown(previousShown); }
void MainState::SpeedButton7Click() { stepShown(nextShown); }

}  // namespace ko
