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

QString formatPrice(int cents, const QLocale& locale) {
    const QString symbol = QStringLiteral("CHF");
    QString text = locale.toCurrencyString(cents / 100.0, symbol, 2);
    // Formats written for a sign such as "$" put it right against the digits.
    const qsizetype at = text.indexOf(symbol);
    if (at > 0 && text.at(at - 1).isDigit())
        text.insert(at, QChar(0x00A0));
    else if (at >= 0 && at + symbol.size() < text.size() && text.at(at + symbol.size()).isDigit())
        text.insert(at + symbol.size(), QChar(0x00A0));
    return text;
}

QString formatPricePlain(int cents) {
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace ko
