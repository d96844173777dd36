// The reply-line grammar: leading field, eight numbers by ",", the Replay number by ";", the Joker text.
#include "history/ReplyLine.h"

#include <algorithm>

#include "core/IntConv.h"

namespace ko {

namespace {

// Converts the text before the delimiter and consumes it with the delimiter. Without the delimiter the text
// taken is empty, so the conversion fails and nothing is consumed.
std::optional<uint8_t> takeNumber(QStringView& rest, QChar delimiter) {
    qsizetype at = rest.indexOf(delimiter);
    if (at < 0) return std::nullopt;
    auto value = toInt(rest.left(at));
    if (!value) return std::nullopt;
    rest = rest.mid(at + 1);
    return static_cast<uint8_t>(*value);
}

}  // namespace

std::array<uint8_t, 6> jokerDigits(QStringView jokerText) {
    std::array<uint8_t, 6> digits{};
    if (jokerText.size() < 6) return {};
    for (int i = 0; i < 6; ++i) {
        char16_t c = jokerText[i].unicode();
        if (c < u'0' || c > u'9') return {};
        digits[i] = static_cast<uint8_t>(c - u'0');
    }
    return digits;
}

ReplyLineParse parseReplyLine(QStringView rest) {
    if (qsizetype comma = rest.indexOf(u','); comma >= 0) rest = rest.mid(comma + 1);

    std::array<uint8_t, 8> eight{};
    for (uint8_t& value : eight) {
        auto number = takeNumber(rest, u',');
        if (!number) return {std::nullopt, rest.toString()};
        value = *number;
    }
    auto replay = takeNumber(rest, u';');
    if (!replay) return {std::nullopt, rest.toString()};

    ReplyLine line;
    std::copy(eight.begin(), eight.begin() + 6, line.numbers.begin());
    line.extra = eight[6];
    line.lucky = eight[7];
    line.replay = *replay;
    qsizetype semicolon = rest.indexOf(u';');
    line.jokerClosed = semicolon >= 0;
    line.jokerText = (line.jokerClosed ? rest.left(semicolon) : rest).toString();
    line.joker = jokerDigits(line.jokerText);
    return {std::move(line), QString()};
}

QString formatReplyLine(const TZiehung& z, QStringView leadingField) {
    QString line = leadingField.toString();
    for (int i = 1; i <= 8; ++i) line += u',' + QString::number(z.numberByte(i));
    line += u',' + QString::number(z.Replay) + u';';
    for (uint8_t digit : z.Joker) line += QString::number(digit);
    return line + u';';
}

TZiehung ReplyLine::record(double date) const {
    TZiehung z;
    z.Datum = date;
    z.Zahlen = numbers;
    z.Zusatzzahl = extra;
    z.Glueckszahl = lucky;
    z.Replay = replay;
    z.Joker = joker;
    return z;
}

}  // namespace ko
