// The complete check of the tip rows, and the Replay and Joker numbers.
#include "evaluation/CompleteCheck.h"

#include <algorithm>
#include <optional>

#include "core/IntConv.h"

namespace ko {

namespace {

// A row that cannot be checked: no marks, no labels, no lucky number.
void clearRowLabels(TipRow& row) {
    row.marks.fill(BoxColour::Window);
    row.hitsLabel.clear();
    row.sumLabel.clear();
    row.lucky = QStringLiteral("-");
}

// The six numbers of the row, or nullopt when a box does not convert.
std::optional<std::array<int, 6>> rowNumbers(const TipRow& row) {
    std::array<int, 6> numbers{};
    for (int b = 0; b < 6; ++b) {
        auto value = toInt(row.boxes[b]);
        if (!value) return std::nullopt;
        numbers[b] = static_cast<uint8_t>(*value);
    }
    return numbers;
}

void markRow(TipRow& row, const RowCheckResult& check) {
    for (int b = 0; b < 6; ++b) {
        uint8_t mark = check.Treffer[b + 1];
        row.marks[b] = mark == 1 ? BoxColour::Lime : mark == 2 ? BoxColour::Yellow : BoxColour::Window;
    }
    row.hitsLabel = QString::number(check.Gewinn);
    row.hitsColour = check.Gewinn > 2 ? TextColour::Red : TextColour::Black;
    if (check.Zusatz) row.hitsLabel += QStringLiteral(" + Z");
    if (check.Super) row.hitsLabel += QStringLiteral(" + G");
}

}  // namespace

CompleteCheckResult checkAllRows(std::array<TipRow, 14>& rows, const CheckDrawing& Zahl,
                                 const RowCheckResult& lastCheck) {
    CompleteCheckResult result;
    result.rowCheck = lastCheck;
    for (int r = 0; r < 14; ++r) {
        TipRow& row = rows[r];
        auto numbers = rowNumbers(row);
        if (!numbers) {
            clearRowLabels(row);
            if (r >= 10) result.rowCheck.Gewinn = 0, result.rowCheck.Zusatz = false;
            continue;
        }
        int sum = 0;
        for (int n : *numbers) sum += n;
        row.sumLabel = QString::number(sum);
        std::sort(numbers->begin(), numbers->end());
        for (int b = 0; b < 6; ++b) row.boxes[b] = QString::number((*numbers)[b]);

        const RowCheckResult& check = result.rowCheck = Zettelcheck(row.boxes, row.lucky, Zahl);
        markRow(row, check);
        // A row holding a number twice can give more than six hits; the tally has no class for it.
        if (check.Gewinn <= 6) ++result.Statistik[check.Gewinn][check.Zusatz ? 1 : 0];
        if (check.Gewinn >= 3) ++result.winningRows;
    }
    return result;
}

void checkReplayAndJoker(const LotCheck& lots, LotLabel& label) {
    if (!lots.LosNr.isEmpty()) {
        auto value = toInt(lots.LosNr);
        if (!value) return;
        label.colour = *value == lots.replay ? TextColour::Red : TextColour::Black;
        label.caption = lots.replayWord + QStringLiteral(": ") + lots.LosNr;
    }
    for (int lot = 0; lot < 3; ++lot) {
        if (!lots.jokerLots[lot].enabled) continue;
        if (lots.Super6Zahl.size() < 6) return;
        QString copy = lots.Super6Zahl;
        for (int p = 0; p < 6; ++p)
            if (QString(copy[p]) != QString::number(lots.jokerLots[lot].digits[p])) copy[p] = u'-';
        if (copy[5] != u'-') {
            label.caption = QStringLiteral("Joker%1: ").arg(lot + 1) + copy;
            label.colour = TextColour::Red;
        }
    }
}

}  // namespace ko
