// The calculation parameters: the check boxes and spinners of the main window, by their numbers.
#pragma once

#include <array>

namespace ko {

struct Parameters {
    // CheckBox1 .. CheckBox35 of the main window (index 0 unused), in their designed states.
    std::array<bool, 36> CheckBox{false, false, false, true,  true,  true,  false, false, false,
                                  true,  true,  false, false, false, true,  false, true,  true,
                                  true,  false, false, false, false, true,  true,  false, false,
                                  false, true,  false, false, false, false, true,  true,  true};
    // UpDown1 .. UpDown21 of the main window (index 0 unused), at their designed positions.
    std::array<int, 22> UpDown{0, 50, 250, 2, 0, 1, 5, 50, 14, 0, 2, 2, 30, 30, 20, 2, 2, 3, 10, 0, 4, 100};
    // The spinners' ranges (Min, Max); a position set from outside is held inside them as the spinner does.
    static constexpr std::array<int, 22> UpDownMin{0, 21, 21, 0, 0, 0, 4, 1, 2, 0, 0,
                                                   0, 5,  5,  5, 0, 0, 2, 4, 0, 2, 4};
    static constexpr std::array<int, 22> UpDownMax{0, 279, 279, 5,  5, 5, 6, 30000, 14, 5, 6,
                                                   5, 75,  75,  75, 6, 6, 6, 500,   0,  6, 500};
    int RadioGroup1 = 0;  // "Plus Option"
    int RadioGroup2 = 3;  // "Joker Option"
};

// The limits on a row's common numbers with the last, second-last and third-last drawing: the check box that
// switches each on and the spinner that holds it.
struct ReferenceLimit {
    int checkBox;
    int upDown;
};
inline constexpr std::array<ReferenceLimit, 3> kReferenceLimits{{{4, 4}, {5, 5}, {23, 11}}};

}  // namespace ko
