// The play slip: its two layouts, the slot of each tip row, every mark's position and the paper formats.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/PrintSettings.h"
#include "model/TipRows.h"

namespace ko {

// All positions are in units of 1/96 inch from the top-left corner of the page.
enum class SlipLayout { Romande, SwissLos };

// Any text other than "Romande" counts as "SwissLos".
SlipLayout slipLayoutOf(const QString& text);
QString slipLayoutName(SlipLayout layout);

struct UnitPoint {
    int x = 0, y = 0;
    bool operator==(const UnitPoint&) const = default;
    UnitPoint operator+(UnitPoint other) const { return {x + other.x, y + other.y}; }
};

// The grid constants of a layout.
struct SlipGrid {
    int c;                            // vertical pitch of the number grid
    int b;                            // horizontal pitch of the number grid
    int a;                            // from the upper to the lower tip field of a column
    double d;                         // correction added per column
    std::array<UnitPoint, 3> jokers;  // the Joker 1, 2, 3 marks, before the offsets
};
const SlipGrid& slipGrid(SlipLayout layout);

// Offsets from the print offsets (TippLeft, TippTop): the origin of tip field `slot` (0 to 13, column slot /
// 2, upper field when even), and from a field's origin the box of number n and of lucky number L. A lucky
// number outside 1 to 6 is placed by the same formulas, outside the six boxes.
UnitPoint slotOrigin(SlipLayout layout, int slot);
UnitPoint numberOffset(SlipLayout layout, int n);
UnitPoint luckyOffset(SlipLayout layout, int lucky);

// The slot each row's marks go into: row 1 always slot 0; each later row whose first box is filled takes the
// next slot, a row with an empty first box the slot of the last row placed before it.
std::array<int, 14> rowSlots(const std::array<TipRow, 14>& rows);

enum class MarkKind { Number, Lucky, Joker };
struct SlipMark {
    int row;  // 1 to 14; 0 for the Joker marks
    MarkKind kind;
    int value;           // the number, the lucky number or the Joker 1 to 3
    UnitPoint position;  // the top-left corner of the letter, offsets included
    bool operator==(const SlipMark&) const = default;
};

// Every mark printed, in row order (the six boxes, then the lucky number), then the ticked Jokers. Throws
// Error naming the row when a lucky-number text other than "-" is not a whole number.
std::vector<SlipMark> slipMarks(const std::array<TipRow, 14>& rows, SlipLayout layout, int top, int left,
                                const std::array<JokerLot, 3>& jokers);

// A paper format of the print settings' list; the page as it lies is width x height.
struct PaperFormat {
    const char* text;
    int shortMm, longMm;
    bool landscape;
    int widthMm() const { return landscape ? longMm : shortMm; }
    int heightMm() const { return landscape ? shortMm : longMm; }
    // "210x297 mm portrait"
    QString description() const;
};
// "A4", "A4 Quer", "A5 Quer", "18x10,6".
const std::array<PaperFormat, 4>& paperFormats();
std::optional<PaperFormat> paperFormat(int entry);
// The page of the report before any format was chosen.
inline constexpr PaperFormat kInitialPaper{"A4", 210, 297, false};

// The test picture of the empty slip: its file, and where it lies on the page (not moved by the offsets).
QString slipPictureFile(SlipLayout layout);
struct UnitRect {
    int x, y, width, height;
};
UnitRect slipPictureBox(SlipLayout layout);

// The mark letter: "x" in a bold sans-serif of this character height.
inline constexpr int kMarkHeight = 11;

// One page of the slip print, as the report shows it.
struct SlipPage {
    SlipLayout layout = SlipLayout::Romande;
    std::optional<PaperFormat> paper;  // none: the page stays as it was
    bool testPicture = false;
    std::vector<SlipMark> marks;
};

}  // namespace ko
