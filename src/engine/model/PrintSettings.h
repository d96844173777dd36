// The print settings dialog's values: drawing days, Joker boxes and lot numbers, offsets, paper, counts.
#pragma once

#include <array>

namespace ko {

// One Joker lot number of the print settings: six digits, leftmost first, and the box that plays it.
struct JokerLot {
    bool enabled = false;
    std::array<int, 6> digits{};
};

// The controls of the dialog that the print job sets before each opening and reads after it. The Joker
// boxes and the slip layout are kept by the settings store beside the main window's members.
struct PrintSettings {
    bool CheckBox1 = false;  // "Samstag"
    bool CheckBox2 = false;  // "Mittwoch"
    bool CheckBox5 = false;  // "Schein zum Test mit anzeigen"
    int UpDown1 = 0;         // "Oben:", 0 to 100
    int UpDown2 = 0;         // "Links", 0 to 100
    int ComboBox1 = 0;       // the paper entry; -1 when the user typed a text of their own
    int SpielZahlTest = 0;   // the lot-number criterion, from the "Joker Option"
    int Tipp = 0;            // filled rows
    int plus = 0;            // rows with a lucky number

    static constexpr int kOffsetMin = 0;
    static constexpr int kOffsetMax = 100;
};

}  // namespace ko
