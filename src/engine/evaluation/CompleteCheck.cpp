// Komplettcheck: every row sorted, checked against the check drawing, marked and counted; Replay and Joker.
#include <algorithm>
#include <optional>

#include "core/IntConv.h"
#include "app/MainState.h"

namespace ko {

void MainState::Komplettcheck() {
    for (auto& entry : Statistik) entry = {0, 0};
    if (!sortieren) return;

    for (int r = 0; r < 14; ++r) {
        TipRow& row = rows[r];
        std::array<int, 6> numbers{};
        bool convertible = true;
        for (int b = 0; b < 6 && convertible; ++b) {
            auto value = toInt(row.boxes[b]);
            convertible = value.has_value();
            if (convertible) numbers[b] = static_cast<uint8_t>(*value);
        }
        if (!convertible) {
            row.marks.fill(BoxColour::Window);
            row.hitsLabel.clear();
            row.sumLabel.clear();
            row.lucky = QStringLiteral("-");
            if (r >= 10) rowCheck.Gewinn = 0, rowCheck.Zusatz = false;
            continue;
        }
        int sum = 0;
        for (int n : numbers) sum += n;
        row.sumLabel = QString::number(sum);
        for (int i = 0; i < 6; ++i)
            for (int j = i; j < 6; ++j)
                if (numbers[i] > numbers[j]) std::swap(numbers[i], numbers[j]);
        for (int b = 0; b < 6; ++b) row.boxes[b] = QString::number(numbers[b]);

        rowCheck = Zettelcheck(row.boxes, row.lucky, Zahl);
        for (int b = 0; b < 6; ++b) {
            uint8_t mark = rowCheck.Treffer[b + 1];
            row.marks[b] = mark == 1 ? BoxColour::Lime : mark == 2 ? BoxColour::Yellow : BoxColour::Window;
        }
        row.hitsLabel = QString::number(rowCheck.Gewinn);
        // A row holding a number twice can give more than six hits; the tally has no class for it.
        if (rowCheck.Gewinn <= 6) ++Statistik[rowCheck.Gewinn][rowCheck.Zusatz ? 1 : 0];
        row.hitsColour = rowCheck.Gewinn > 2 ? TextColour::Red : TextColour::Black;
        if (rowCheck.Gewinn >= 3) host.playSound(SoundName);
        if (rowCheck.Zusatz) row.hitsLabel += QStringLiteral(" + Z");
        if (rowCheck.Super) row.hitsLabel += QStringLiteral(" + G");
    }
    checkReplayAndJoker();
}

void MainState::checkReplayAndJoker() {
    if (!LosNr.isEmpty()) {
        auto value = toInt(LosNr);
        if (!value) return;
        LosnummerColour = *value == replay ? TextColour::Red : TextColour::Black;
        LosnummerCaption = messages.text(12) + QStringLiteral(": ") + LosNr;
    }
    for (int lot = 0; lot < 3; ++lot) {
        if (!jokerLots[lot].enabled) continue;
        if (Super6Zahl.size() < 6) return;
        QString copy = Super6Zahl;
        for (int p = 0; p < 6; ++p)
            if (QString(copy[p]) != QString::number(jokerLots[lot].digits[p])) copy[p] = u'-';
        if (copy[5] != u'-') {
            LosnummerCaption = QStringLiteral("Joker%1: ").arg(lot + 1) + copy;
            LosnummerColour = TextColour::Red;
        }
    }
}

}  // namespace ko
