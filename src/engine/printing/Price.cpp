// The price rule of the print settings.
#include "printing/Price.h"

namespace ko {

int priceCents(const PrintSettings& s, const std::array<JokerLot, 3>& jokers) {
    if (!s.CheckBox1 && !s.CheckBox2) return 0;
    int cents = s.Tipp * 150 + s.plus * 100;
    for (const JokerLot& joker : jokers)
        if (joker.enabled) cents += 200;
    return s.CheckBox1 && s.CheckBox2 ? 2 * cents : cents;
}

QString formatPricePlain(int cents) {
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace ko
