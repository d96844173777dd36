// The price of a tip as the print settings dialog shows it.
#pragma once

#include <QString>
#include <array>

#include "printing/PrintSettings.h"

namespace ko {

// In hundredths: 1.50 per tip, 1.00 per lucky number, 2.00 per Joker played, doubled for both drawing days,
// 0 when no day is ticked.
int priceCents(const PrintSettings& settings, const std::array<JokerLot, 3>& jokers);
// "12.00": two decimals and a point, whatever the locale (the amount is never negative).
QString formatPricePlain(int cents);

}  // namespace ko
