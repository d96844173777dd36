// The fourteen tip rows of the tip page and the table of their controls.
#pragma once

#include <QString>
#include <array>

namespace ko {

enum class BoxColour { Window, Lime, Yellow };
enum class TextColour { Black, Red };

struct TipRow {
    std::array<QString, 6> boxes;  // each empty or a number 1 to 42
    QString lucky = QStringLiteral("-");
    bool locked = false;  // the row label in red: the calculation leaves the row alone
    QString sumLabel;
    QString hitsLabel;
    TextColour hitsColour = TextColour::Black;
    std::array<BoxColour, 6> marks{};

    bool isEmpty() const;
};

// The controls of one row, by their names on the tip page.
struct RowControls {
    std::array<int, 6> boxNumbers;  // "Edit" + number
    const char* luckyBox;
    const char* lockLabel;
    const char* caption;
    const char* editButton;
    const char* hitsLabel;
    const char* sumLabel;
};

extern const std::array<RowControls, 14> kRowControls;

// The message holding the word for a tip row, which status texts, dialog captions and the print-out put
// after a row's number.
inline constexpr int kRowWordMessage = 24;

// Clears the numbers, the lucky number and the labels of every row that is not locked.
void clearUnlockedRows(std::array<TipRow, 14>& rows);

// The change check of a number box: the plain decimal form of a number from 1 to 42, else empty.
QString Edit1Change(const QString& text);

// The row (0-based) and box (0-based) of a box number, or {-1, -1} when it is not a row box.
std::pair<int, int> rowBoxOf(int boxNumber);

}  // namespace ko
