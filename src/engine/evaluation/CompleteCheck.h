// The complete check: every tip row sorted, checked against the check drawing, marked and tallied; the
// player's Replay and Joker numbers against the drawing's.
#pragma once

#include <QString>
#include <array>

#include "model/PrintSettings.h"
#include "model/RowCheck.h"
#include "model/TipRows.h"

namespace ko {

// How many rows had 0 to 6 hits, without and with the extra number.
using HitTally = std::array<std::array<int, 2>, 7>;

struct CompleteCheckResult {
    HitTally Statistik{};
    RowCheckResult rowCheck;  // as the last row leaves it
    int winningRows = 0;      // rows of three hits or more, each of which sounds
};

// Checks the fourteen rows in place: sorts the numbers of each row whose boxes all convert and writes its
// sum, hits and marks; clears the labels of any other row. `lastCheck` is the row check before, which a
// row that cannot be checked partly keeps.
CompleteCheckResult checkAllRows(std::array<TipRow, 14>& rows, const CheckDrawing& Zahl,
                                 const RowCheckResult& lastCheck);

// The Replay label, which shows the player's Replay number and a Joker lot that won.
struct LotLabel {
    QString caption;
    TextColour colour = TextColour::Black;
};

// What the player's lot numbers are checked against: the drawing's Replay and Joker numbers.
struct LotCheck {
    QString LosNr;       // the player's Replay number as entered
    int replay = 0;      // the drawing's
    QString replayWord;  // the label's word before the number
    std::array<JokerLot, 3> jokerLots;
    QString Super6Zahl;  // the drawing's Joker number
};

// Marks the label red for a matching Replay number, then shows each enabled Joker lot whose last digit
// matches; an unconvertible Replay number or a short Joker number stops the check where it stands.
void checkReplayAndJoker(const LotCheck& lots, LotLabel& label);

}  // namespace ko
