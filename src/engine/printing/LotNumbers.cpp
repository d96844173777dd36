// Joker lot numbers: drawing one that no drawing carried, and looking one up in the history.
#include "printing/LotNumbers.h"

#include "core/Dates.h"

namespace ko {

// Draws Joker lot numbers and compares them with the drawn ones. drawnJokerNumbers extracts the
// digits from the history, avoidDrawnJokers redraws through drawLotDigits until lotClashes finds
// no match, and lotLookupMessage uses the same comparison to find the date of a given number.
LotDigits drawLotDigits(RandomGenerator& random) {
    LotDigits digits{};
    for (int& digit : digits) digit = static_cast<int>(random.next(10));
    return digits;
}

bool lotClashes(const LotDigits& lot, const DrawnJoker& drawn, int criterion) {
    // The criterion becomes the first position compared: with 2, 041937 clashes with 941937, since
    // only positions 1 to 5 count.
    const int first = criterion == 1 ? 0 : criterion == 2 ? 1 : criterion == 3 ? 2 : 3;
    for (int p = first; p < 6; ++p)
        if (lot[p] != drawn[p]) return false;
    return true;
}

NewLotNumber avoidDrawnJokers(RandomGenerator& random, const LotDigits& lot, int criterion,
                              const std::vector<DrawnJoker>& drawn) {
    NewLotNumber result{lot, criterion};
    int tries = 1;
    // The index moves on only without a clash, as a newly drawn number must also pass the drawings
    // already compared.
    for (size_t i = 0; i < drawn.size();) {
        if (lotClashes(result.digits, drawn[i], result.criterion)) {
            result.digits = drawLotDigits(random);
            ++tries;
            i = 0;
        } else {
            ++i;
        }
        // The count starts at 1, so this holds right after the 1000th clash, when i is already
        // back at 0 for the relaxed criterion.
        if (tries > kLotClashLimit) {
            --result.criterion;
            tries = 1;
            // Past all six digits nothing is left to relax.
            if (result.criterion <= 0) break;
        }
    }
    return result;
}

std::vector<DrawnJoker> drawnJokerNumbers(const HistorySnapshot& history) {
    std::vector<DrawnJoker> jokers;
    jokers.reserve(history.size());
    for (const TZiehung& z : history.records) jokers.push_back(z.Joker);
    return jokers;
}

QString lotLookupMessage(const HistorySnapshot& history, const LotDigits& lot, int joker) {
    for (const TZiehung& z : history.records) {
        if (!lotClashes(lot, z.Joker, 1)) continue;
        const char* ending = joker == 3 ? " aus Joker gezogen" : " als Joker gezogen";
        return QStringLiteral("LosNr. wurde am ") + formatDdMmYyyy(z.Datum) + QLatin1String(ending);
    }
    return QStringLiteral("Losnummer noch nie als Joker Gewinnzahl gezogen");
}

QString lotText(const LotDigits& lot) {
    QString text;
    for (int digit : lot) text += QString::number(digit);
    return text;
}

}  // namespace ko
