// Joker lot numbers: a new random number that no drawing carried under the "Joker Option", and the look-up.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Random.h"
#include "formats/HistoryFile.h"

namespace ko {

using LotDigits = std::array<int, 6>;
using DrawnJoker = std::array<uint8_t, 6>;

struct NewLotNumber {
    LotDigits digits{};
    int criterion = 0;  // the criterion in force at the end: relaxing lowers it
};

// Clashes in one click after which the criterion is relaxed by one digit.
inline constexpr int kLotClashLimit = 1000;

// Six draws of range 10, leftmost digit first.
LotDigits drawLotDigits(RandomGenerator& random);

// Whether the lot number equals a drawn Joker number in the digits the criterion compares: 1 all six, 2 the
// last five, 3 the last four, any other the last three.
bool lotClashes(const LotDigits& lot, const DrawnJoker& drawn, int criterion);

// The check of a new lot number against the drawn Joker numbers by the criterion of the "Joker Option"
// (greater than 0): every clash draws a new number and starts the comparison over from the first drawing, and
// after kLotClashLimit clashes the criterion is relaxed by one digit. When even all six digits clash that
// often, the last number drawn stays.
NewLotNumber avoidDrawnJokers(RandomGenerator& random, const LotDigits& lot, int criterion,
                              const std::vector<DrawnJoker>& drawn);

// The Joker digits of every drawing of the snapshot, in file order.
std::vector<DrawnJoker> drawnJokerNumbers(const HistorySnapshot& history);

// The look-up's message for Joker 1, 2 or 3: the date of the first drawing with this Joker number, or that
// none had it.
QString lotLookupMessage(const HistorySnapshot& history, const LotDigits& lot, int joker);

// The six digits written together: "041937".
QString lotText(const LotDigits& lot);

}  // namespace ko
