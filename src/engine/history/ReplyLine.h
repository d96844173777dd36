// One reply line of the drawing server, taken apart as the update reads it.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "model/Drawing.h"

namespace ko {

// The fields of one parsed line; every number is kept as its low byte.
struct ReplyLine {
    std::array<uint8_t, 6> numbers{};
    uint8_t extra = 0;
    uint8_t lucky = 0;
    uint8_t replay = 0;
    std::array<uint8_t, 6> joker{};  // all 0 unless the Joker text starts with six digits
    QString jokerText;               // as received
    bool jokerClosed = false;        // a ";" followed the Joker text

    // The drawing record the update appends for this line.
    TZiehung record(double date) const;
};

// Either the parsed line, or (when a number does not convert) the part of the line not yet consumed.
struct ReplyLineParse {
    std::optional<ReplyLine> line;
    QString unconsumed;
};

ReplyLineParse parseReplyLine(QStringView line);

// The line a drawing server sends for a record: the leading field, the numbers, ";", the Joker digits, ";".
QString formatReplyLine(const TZiehung& z, QStringView leadingField);

// The six Joker digits of a Joker text: its first six characters when all are digits, else six zeros.
std::array<uint8_t, 6> jokerDigits(QStringView jokerText);

}  // namespace ko
