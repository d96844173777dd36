// Drawings entered and deleted by hand: the record entered, the merge, and what is written.
#include "history/ManualEntry.h"

#include <QDate>
#include <algorithm>
#include <iterator>

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"

namespace ko {

namespace {

// A Joker box holds one digit: a larger number would be stored as one byte that no Joker number can show.
uint8_t jokerDigit(const QString& text, int box) {
    auto value = toInt(text);
    if (!value)
        throw Error(QStringLiteral("'%1' ist kein gültiger Integerwert (Joker, Feld %2); "
                                   "die Ziehung wurde nicht gespeichert.")
                        .arg(text)
                        .arg(box),
                    kNoIntegerMessage, text, QStringLiteral("Joker %1").arg(box));
    // The range is checked before the cast, which would otherwise turn 256 into 0.
    if (*value < 0 || *value > 9)
        throw Error(QStringLiteral("'%1' ist keine Ziffer von 0 bis 9 (Joker, Feld %2); "
                                   "die Ziehung wurde nicht gespeichert.")
                        .arg(text)
                        .arg(box));
    return static_cast<uint8_t>(*value);
}

}  // namespace

// The merge compares with "<", so a drawing on this very day is kept.
double firstKeptWednesday() { return dayCount(QDate(1986, 6, 4)); }

TZiehung enteredRecord(const TZiehung& entryTemplate, const EntryValues& values) {
    TZiehung z;
    z.Datum = values.date;
    // The cast keeps only the low byte, so the caller must hold the values within the entry
    // ranges.
    for (int i = 0; i < 6; ++i) z.Zahlen[i] = static_cast<uint8_t>(values.numbers[i]);
    std::sort(z.Zahlen.begin(), z.Zahlen.end());
    // EntryValues has no field for this number, so it can only come from the template.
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
    // Expects the records in ascending date order. With dates 10, 20, 20, 30 and an entry for 20,
    // the entry goes in at the first 20, both old ones are left out, and the result is 10, 20, 30.
    for (const TZiehung& z : records) {
        // Dropped before the position is looked for; the entry itself is not put to this test.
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

HistoryWrite entryWrite(const HistorySnapshot& current, const TZiehung& entered) {
    // Emptiness is tested first because back() needs a record. An entry with the newest record's
    // own date is not later, so it goes through the merge and replaces that record.
    if (current.empty() || entered.Datum > current.records.back().Datum)
        return HistoryWrite::append({entered});
    return HistoryWrite::rewrite(mergeDrawing(current.records, entered));
}

HistoryWrite deletionWrite(const HistorySnapshot& current, double date) {
    std::vector<TZiehung> kept = withoutDate(current.records, date);
    // An unchanged count means no record had that date, and the file is left alone.
    if (kept.size() == current.size()) return HistoryWrite::nothing();
    return HistoryWrite::rewrite(std::move(kept));
}

}  // namespace ko
