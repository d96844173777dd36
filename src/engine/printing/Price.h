// The price of a tip as the print settings dialog shows it.
#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "model/PrintSettings.h"

namespace ko {

// In hundredths: 1.50 per tip, 1.00 per lucky number, 2.00 per Joker played, doubled for both drawing days,
// 0 when no day is ticked.
int priceCents(const PrintSettings& settings, const std::array<JokerLot, 3>& jokers);
// "12.00": two decimals and a point, whatever the locale (the amount is never negative).
QString formatPricePlain(int cents);
// The price in Swiss francs whatever the locale: "CHF" in the place, and with the separators, the currency
// format of `locale` gives it (the dialog shows it in the system's locale: "1’234.50 CHF", "1.234,50 CHF",
// "CHF 1,234.50"), the symbol always set off from the amount by a no-break space.
QString formatPrice(int cents, const QLocale& locale);

}  // namespace ko
