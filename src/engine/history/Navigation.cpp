// SpeedButton6Click and SpeedButton7Click: step the shown drawing back and forth, skipping switched-off days.
#include "core/Dates.h"
#include "app/MainState.h"

namespace ko {

bool MainState::isDaySwitchedOff(double date) const {
    if (isSaturdayOrSunday(date)) return !params.CheckBox[16];
    if (isWednesday(date)) return !params.CheckBox[17];
    return false;
}

bool MainState::passesDayFilter(double date) const {
    bool saturday = params.CheckBox[16], wednesday = params.CheckBox[17];
    if (saturday && wednesday) return true;
    return (saturday && isSaturdayOrSunday(date)) || (wednesday && isWednesday(date));
}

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

void MainState::SpeedButton6Click() {
    aktDatum = DateTimePicker2;
    auto snapshot = history().snapshot();
    if (!snapshot->empty()) {
        int last = static_cast<int>(snapshot->size()) - 1;
        do {
            if (Position > 0) --Position;
            Position = std::min(Position, last);
            showDrawing(snapshot->records[Position]);
        } while (isDaySwitchedOff(Datum1) && Position > 0);
    }
    Komplettcheck();
}

void MainState::SpeedButton7Click() {
    aktDatum = DateTimePicker2;
    auto snapshot = history().snapshot();
    if (!snapshot->empty()) {
        int last = static_cast<int>(snapshot->size()) - 1;
        for (;;) {
            Position = std::min(std::max(Position, -1) + 1, last);
            showDrawing(snapshot->records[Position]);
            if (!isDaySwitchedOff(Datum1)) break;
            if (Position < last) continue;
            Position = std::max(last - 1, 0);
            showDrawing(snapshot->records[Position]);
            break;
        }
    }
    Komplettcheck();
}

}  // namespace ko
