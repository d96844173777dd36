// Zettelcheck: the one hit-counting rule, one tip row against the check drawing.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "model/Drawing.h"

namespace ko {

// The check drawing Zahl, indexed 1 to 8: six numbers, extra number, lucky number (index 0 unused).
using CheckDrawing = std::array<int, 9>;

// The check drawing of a record: its number bytes 1 to 8.
CheckDrawing checkDrawingOf(const TZiehung& z);

struct RowCheckResult {
    uint8_t Gewinn = 0;                // hits
    std::array<uint8_t, 9> Treffer{};  // per row position 1..6: 0 none, 1 drawn number, 2 extra number
    bool Zusatz = false;               // a row number equals the extra number
    bool Super = false;                // the lucky number matches
};

// The texts are converted as the integer conversion reads them; the first one that fails ends the check and
// the result holds what was found before it.
RowCheckResult Zettelcheck(const std::array<QString, 6>& rowTexts, const QString& luckyText,
                           const CheckDrawing& Zahl);

}  // namespace ko
