// Tip rows.
#include "model/TipRows.h"

#include "core/IntConv.h"

namespace ko {

// Ties the fourteen tip rows to their controls and keeps what their boxes may hold. An entry's
// position in the table is the row index that rowBoxOf returns, so entries must stay in row order.
// The box numbers can't be computed from the row: 37 to 42, 55 and 80 to 95 are skipped, and the
// last two rows interleave even and odd numbers.
const std::array<RowControls, 14> kRowControls{{
    {{1, 2, 3, 4, 5, 6}, "ComboBox1", "Label28", "1. Tipp", "Tipp1Edit", "Label22", "Label36"},
    {{7, 8, 9, 10, 11, 12}, "ComboBox2", "Label30", "2. Tipp", "Tipp2Edit", "Label23", "Label37"},
    {{13, 14, 15, 16, 17, 18}, "ComboBox3", "Label31", "3. Tipp", "Tipp3Edit", "Label24", "Label38"},
    {{19, 20, 21, 22, 23, 24}, "ComboBox4", "Label32", "4. Tipp", "Tipp4Edit", "Label25", "Label39"},
    {{25, 26, 27, 28, 29, 30}, "ComboBox5", "Label33", "5. Tipp", "Tipp5Edit", "Label26", "Label40"},
    {{31, 32, 33, 34, 35, 36}, "ComboBox6", "Label34", "6. Tipp", "Tipp6Edit", "Label27", "Label41"},
    {{43, 44, 45, 46, 47, 48}, "ComboBox7", "Label46", "7. Tipp", "Tipp7Edit", "Label45", "Label49"},
    {{49, 50, 51, 52, 53, 54}, "ComboBox8", "Label48", "8. Tipp", "Tipp8Edit", "Label47", "Label50"},
    {{56, 57, 58, 59, 60, 61}, "ComboBox9", "Label62", "9. Tipp", "Tipp9Edit", "Label65", "Label67"},
    {{62, 63, 64, 65, 66, 67}, "ComboBox10", "Label61", "10. Tipp", "Tipp10Edit", "Label66", "Label68"},
    {{68, 69, 70, 71, 72, 73}, "ComboBox11", "Label63", "11. Tipp", "Tipp11Edit", "Label69", "Label71"},
    {{74, 75, 76, 77, 78, 79}, "ComboBox12", "Label64", "12. Tipp", "Tipp12Edit", "Label70", "Label72"},
    {{96, 98, 100, 102, 104, 106},
     "ComboBox13",
     "Label79",
     "13. Tipp",
     "SpeedButton19",
     "Label101",
     "Label99"},
    {{97, 99, 101, 103, 105, 107},
     "ComboBox14",
     "Label98",
     "14. Tipp",
     "SpeedButton20",
     "Label102",
     "Label100"},
}};

// Looks at the boxes alone: a row with just a lucky number still counts as empty.
bool TipRow::isEmpty() const {
    for (const QString& box : boxes)
        if (!box.isEmpty()) return false;
    return true;
}

void clearUnlockedRows(std::array<TipRow, 14>& rows) {
    for (TipRow& row : rows) {
        if (row.locked) continue;
        for (QString& box : row.boxes) box.clear();
        // "-" stands for no lucky number; marks and hitsColour keep their values here.
        row.lucky = QStringLiteral("-");
        row.hitsLabel.clear();
        row.sumLabel.clear();
    }
}

QString Edit1Change(const QString& text) {
    auto value = toInt(text);
    // Both ends are allowed: "42" stays, while "0", "43" and text that gives no number empty the
    // box.
    if (!value || *value < 1 || *value > 42) return {};
    return QString::number(*value);
}

// Searches the table linearly: 98 gives {12, 1}, the second box of the row captioned "13. Tipp".
// Callers must test for -1 before indexing with the result.
std::pair<int, int> rowBoxOf(int boxNumber) {
    for (int r = 0; r < 14; ++r)
        for (int b = 0; b < 6; ++b)
            if (kRowControls[r].boxNumbers[b] == boxNumber) return {r, b};
    return {-1, -1};
}

}  // namespace ko
