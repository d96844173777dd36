// The play slip's geometry: slotOf, marks and paper formats.
#include "printing/SlipLayout.h"

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"

namespace ko {

namespace {

// Romande: a = 8c + c/4, d = 1.5; SwissLos: a = 10c - c/4, d = -23.
const SlipGrid kRomande{16, 13, 8 * 16 + 16 / 4, 1.5, {{{245, 300}, {413, 300}, {579, 300}}}};
// The divisions are whole-number ones: 19 / 4 gives 4, so a is 190 - 4 = 186; for Romande it is
// 128 + 4 = 132.
const SlipGrid kSwissLos{19, 16, 10 * 19 - 19 / 4, -23, {{{185, 400}, {380, 400}, {572, 400}}}};

int luckyNumber(const TipRow& row, int rowNumber) {
    auto value = toInt(row.lucky);
    if (!value)
        throw Error(QStringLiteral("'%1' ist kein gültiger Integerwert (%2. Tipp, Glückszahl); "
                                   "der Schein wurde nicht gedruckt.")
                        .arg(row.lucky)
                        .arg(rowNumber),
                    kNoIntegerMessage, row.lucky);
    return *value;
}

}  // namespace

SlipLayout slipLayoutOf(const QString& text) {
    return text == QLatin1String("Romande") ? SlipLayout::Romande : SlipLayout::SwissLos;
}

QString slipLayoutName(SlipLayout layout) {
    return layout == SlipLayout::Romande ? QStringLiteral("Romande") : QStringLiteral("SwissLos");
}

const SlipGrid& slipGrid(SlipLayout layout) { return layout == SlipLayout::Romande ? kRomande : kSwissLos; }

UnitPoint slotOrigin(SlipLayout layout, int slot) {
    const SlipGrid& g = slipGrid(layout);
    int k = slot / 2;
    return {8 * g.b * k + static_cast<int>(roundHalfEven(k * g.d)), slot % 2 == 0 ? 0 : g.a};
}

// Numbers run from 1, six to a line: number 8 in Romande lies in the second column of the second
// line, at 13, 16.
UnitPoint numberOffset(SlipLayout layout, int n) {
    const SlipGrid& g = slipGrid(layout);
    return {g.b * ((n - 1) % 6), g.c * ((n - 1) / 6)};
}

UnitPoint luckyOffset(SlipLayout layout, int lucky) {
    const SlipGrid& g = slipGrid(layout);
    const int i = lucky - 1;
    // Romande stacks the lucky numbers in one column right of the six number columns: lucky number
    // 3 lies at x = 78 + 6 = 84, y = 32 + 12 = 44.
    if (layout == SlipLayout::Romande) return {6 * g.b + g.b / 2, g.c * i + (g.c / 4) * lucky};
    // SwissLos sets them in lines of three below seven grid lines, the second line shifted by half
    // a pitch: lucky number 5 lies at x = 18 + 8 + 3 = 29, y = 133 + 15 + 3 = 151.
    return {(g.b + 2) * (i % 3) + (g.b / 2) * (i / 3) + 3, 7 * g.c + (g.c - 4) * (i / 3) + 3};
}

std::array<int, 14> rowSlots(const std::array<TipRow, 14>& rows) {
    std::array<int, 14> slotOf{};
    int counter = 0;
    // Row 1 is left out of the loop and keeps slot 0 even when empty. With rows 1, 2 and 4 filled
    // the first four slots are 0, 1, 1, 2.
    for (int r = 1; r < 14; ++r) {
        if (!rows[r].boxes[0].isEmpty()) ++counter;
        slotOf[r] = counter;
    }
    return slotOf;
}

std::vector<SlipMark> slipMarks(const std::array<TipRow, 14>& rows, SlipLayout layout, int top, int left,
                                const std::array<JokerLot, 3>& jokers) {
    std::vector<SlipMark> marks;
    const std::array<int, 14> slotOf = rowSlots(rows);
    // The parameters come as top, left, but a point takes x first.
    const UnitPoint offsets{left, top};
    for (int r = 0; r < 14; ++r) {
        const UnitPoint origin = offsets + slotOrigin(layout, slotOf[r]);
        // A box that holds no whole number is passed over without a mark, unlike a lucky number,
        // which makes luckyNumber throw.
        for (const QString& box : rows[r].boxes)
            if (auto n = toInt(box))
                marks.push_back({r + 1, MarkKind::Number, *n, origin + numberOffset(layout, *n)});
        if (rows[r].lucky == QLatin1String("-")) continue;
        int lucky = luckyNumber(rows[r], r + 1);
        marks.push_back({r + 1, MarkKind::Lucky, lucky, origin + luckyOffset(layout, lucky)});
    }
    for (int j = 0; j < 3; ++j)
        if (jokers[j].enabled)
            marks.push_back({0, MarkKind::Joker, j + 1, offsets + slipGrid(layout).jokers[j]});
    return marks;
}

QString PaperFormat::description() const {
    return QStringLiteral("%1x%2 mm %3")
        .arg(widthMm())
        .arg(heightMm())
        .arg(landscape ? QLatin1String("landscape") : QLatin1String("portrait"));
}

const std::array<PaperFormat, 4>& paperFormats() {
    // The sizes are the short and the long side whichever way the page lies; the flag swaps them,
    // so "A4 Quer" is 297 wide and 210 high.
    static const std::array<PaperFormat, 4> formats{{
        {"A4", 210, 297, false},
        {"A4 Quer", 210, 297, true},
        {"A5 Quer", 148, 210, true},
        {"18x10,6", 106, 180, true},
    }};
    return formats;
}

std::optional<PaperFormat> paperFormat(int entry) {
    if (entry < 0 || entry >= static_cast<int>(paperFormats().size())) return std::nullopt;
    return paperFormats()[entry];
}

QString slipPictureFile(SlipLayout layout) { return slipLayoutName(layout) + QStringLiteral(".jpg"); }

UnitRect slipPictureBox(SlipLayout layout) {
    // The negative y lets the picture begin 5 units above the page's top edge.
    return {10, -5, 785, layout == SlipLayout::Romande ? 469 : 550};
}

}  // namespace ko
