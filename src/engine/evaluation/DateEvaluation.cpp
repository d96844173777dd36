// SpeedButton5Click: show the first drawing on or after the chosen date and check the rows against it.
#include "core/Dates.h"
#include "app/MainState.h"

namespace ko {

void MainState::showEvaluated(const TZiehung& z, const char* blanks) {
    Datum1 = z.Datum;
    for (int i = 1; i <= 8; ++i) Zahl[i] = z.numberByte(i);
    QString joker;
    for (uint8_t digit : z.Joker) joker += QString::number(digit);
    Super6Zahl = joker;

    QString date = formatDddDdMmYy(z.Datum);
    Label77 = date + QStringLiteral("   ");
    for (uint8_t digit : z.Joker) Label77 += QString::number(digit) + u' ';
    Label29 = date + QString::fromLatin1(blanks);
    for (uint8_t n : z.Zahlen) Label29 += QStringLiteral("  ") + QString::number(n);
    Label13 = QStringLiteral("QS: ") + QString::number(z.sumOfNumbers());
    Label29 += QStringLiteral("     G:") + QString::number(z.Glueckszahl) + QStringLiteral("   R:") +
               QString::number(z.Replay);
    replay = z.Replay;
}

bool MainState::SpeedButton5Click() {
    HistoryFile& file = history();
    if (!file.exists()) {
        host.showMessage(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
        file.createEmpty();
        return false;
    }
    auto snapshot = file.snapshot();
    aktDatum = roundHalfEven(DateTimePicker1);
    const auto& records = snapshot->records;
    size_t count = records.size();

    if (count > 0) {
        // The first record on or after the date; when it is the newest record it is shown as the newest.
        size_t found = 0;
        while (found < count && records[found].Datum < aktDatum) ++found;
        bool newest = found >= count - 1;
        size_t shown = newest ? count - 1 : found;
        Position = static_cast<int>(shown);
        if (newest && records[shown].Datum > 0)
            showEvaluated(records[shown], count == 1 || found > 0 ? "  " : "   ");
        else if (!newest)
            showEvaluated(records[shown], found == 0 ? "   " : "  ");
        else
            Super6Zahl.clear();
    } else {
        Position = 0;
        Super6Zahl.clear();
    }
    setDateTimePicker1(Datum1);
    Label35 = Label29;
    Komplettcheck();
    return true;
}

}  // namespace ko
