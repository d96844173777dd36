// BitBtn8Click, BitBtn4Click and LosnummerClick: drawings entered, corrected and deleted; the Replay number.
#include "history/ManualEntry.h"

#include <QDate>
#include <algorithm>
#include <iterator>

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "app/MainState.h"

namespace ko {

namespace {

void refuseWhileUpdating(const MainState& s) {
    if (s.updateRunning)
        throw Error(
            QStringLiteral("Während die Ziehungen aktualisiert werden, können keine Ziehungen "
                           "eingegeben oder gelöscht werden."));
}

uint8_t jokerDigit(const QString& text, int box) {
    auto value = toInt(text);
    if (!value)
        throw Error(QStringLiteral("'%1' ist kein gültiger Integerwert (Joker, Feld %2); "
                                   "die Ziehung wurde nicht gespeichert.")
                        .arg(text)
                        .arg(box));
    return static_cast<uint8_t>(*value);
}

}  // namespace

double firstKeptWednesday() { return dayCount(QDate(1986, 6, 4)); }

TZiehung enteredRecord(const TZiehung& entryTemplate, const EntryValues& values) {
    TZiehung z;
    z.Datum = values.date;
    for (int i = 0; i < 6; ++i) z.Zahlen[i] = static_cast<uint8_t>(values.numbers[i]);
    std::sort(z.Zahlen.begin(), z.Zahlen.end());
    z.Zusatzzahl = entryTemplate.Zusatzzahl;
    z.Glueckszahl = static_cast<uint8_t>(values.lucky);
    z.Replay = static_cast<uint8_t>(values.replay);
    for (int i = 0; i < 6; ++i) z.Joker[i] = jokerDigit(values.jokerTexts[i], i + 1);
    return z;
}

std::vector<TZiehung> mergeDrawing(const std::vector<TZiehung>& records, const TZiehung& entered) {
    std::vector<TZiehung> merged;
    merged.reserve(records.size() + 1);
    bool written = false;
    for (const TZiehung& z : records) {
        if (z.Datum < firstKeptWednesday() && isWednesday(z.Datum)) continue;
        if (z.Datum >= entered.Datum && !written) {
            merged.push_back(entered);
            written = true;
        }
        if (z.Datum != entered.Datum) merged.push_back(z);
    }
    // Every later record may have been an early Wednesday that was dropped: the entry still goes in.
    if (!written) merged.push_back(entered);
    return merged;
}

std::vector<TZiehung> withoutDate(const std::vector<TZiehung>& records, double date) {
    std::vector<TZiehung> kept;
    kept.reserve(records.size());
    std::copy_if(records.begin(), records.end(), std::back_inserter(kept),
                 [date](const TZiehung& z) { return z.Datum != date; });
    return kept;
}

TZiehung MainState::entryTemplate() {
    refuseWhileUpdating(*this);
    auto snapshot = history().snapshot();
    if (snapshot->empty())
        throw Error(
            QStringLiteral("Die Ziehungsdatei \"%1\" enthält keine Ziehung, die als Vorlage dienen kann.")
                .arg(historyPath()));
    const auto& records = snapshot->records;
    auto match = std::find_if(records.begin(), records.end(),
                              [this](const TZiehung& z) { return z.Datum == DateTimePicker1; });
    TZiehung chosen = match != records.end() ? *match : records.back();
    aktDatum = chosen.Datum;
    return chosen;
}

void MainState::BitBtn8Click(const TZiehung& entryTemplate, const std::optional<EntryValues>& dialogValues) {
    if (dialogValues) {
        refuseWhileUpdating(*this);
        TZiehung entered = enteredRecord(entryTemplate, *dialogValues);
        HistoryFile& file = history();
        auto snapshot = file.snapshot();
        if (snapshot->empty() || entered.Datum > snapshot->records.back().Datum)
            file.append({entered});
        else
            file.rewriteWith(
                [&](const HistorySnapshot& current) { return mergeDrawing(current.records, entered); },
                ZahlenFile + u'~');
    }
    setDateTimePicker1(aktDatum);
    SpeedButton5Click();
}

int MainState::BitBtn4Click() {
    refuseWhileUpdating(*this);
    int removed = 0;
    history().rewriteWith(
        [&](const HistorySnapshot& current) -> std::optional<std::vector<TZiehung>> {
            std::vector<TZiehung> kept = withoutDate(current.records, Datum1);
            removed = static_cast<int>(current.size() - kept.size());
            if (removed == 0) return std::nullopt;
            return kept;
        },
        QStringLiteral("Zahlen.da~"));
    SpeedButton5Click();
    return removed;
}

void MainState::LosnummerClick(const std::optional<QString>& entered) {
    if (entered) LosNr = *entered;
    LosnummerCaption = messages.text(12) + QStringLiteral(": ") + LosNr;
}

}  // namespace ko
