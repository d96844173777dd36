// The row check.
#include "model/RowCheck.h"

#include <optional>

#include "core/IntConv.h"

namespace ko {

CheckDrawing checkDrawingOf(const TZiehung& z) {
    CheckDrawing Zahl{};
    for (int i = 1; i <= 8; ++i) Zahl[i] = z.numberByte(i);
    return Zahl;
}

RowCheckResult Zettelcheck(const std::array<QString, 6>& rowTexts, const QString& luckyText,
                           const CheckDrawing& Zahl) {
    RowCheckResult r;
    std::array<std::optional<int>, 6> row;
    for (int k = 0; k < 6; ++k) row[k] = toInt(rowTexts[k]);

    for (int i = 1; i <= 6; ++i)
        for (int k = 0; k < 6; ++k) {
            if (!row[k]) return r;
            if (*row[k] == Zahl[i]) {
                r.Treffer[k + 1] = 1;
                ++r.Gewinn;
            }
        }
    for (int k = 0; k < 6; ++k)
        if (*row[k] == Zahl[7]) {
            r.Treffer[k + 1] = 2;
            r.Zusatz = true;
        }
    if (auto lucky = toInt(luckyText); lucky && *lucky == Zahl[8]) r.Super = true;
    return r;
}

}  // namespace ko
