// The calculation parameters: the check boxes and spinners of the main window, by their numbers.
#pragma once

#include <array>

namespace ko {

// What each check box of the parameters means: CheckBoxN of the main window is index N.
namespace box {
enum : int {
    kPreferFrequentPairs = 1,       // "Zahlen mit einer häufigen Paarebildung bevorzugen"
    kPreferFrequent = 2,            // the most often drawn numbers, band UpDown12
    kMaxOverlap = 3,                // the upper overlap limit with the other rows, UpDown3
    kLastDrawingLimit = 4,          // most numbers shared with the last drawing, UpDown4
    kSecondLastDrawingLimit = 5,    // ... with the second-last drawing, UpDown5
    kPreferFrequentTriples = 6,     // runs of three
    kPreferFrequentQuadruples = 7,  // runs of four
    kForcePair = 8,                 // "eine Paarbildung pro Tipp erzwingen"
    kNoHitsInRange = 9,             // no drawing of the statistics range gave UpDown6 hits
    kPreferOverdue = 10,            // the longest outstanding numbers, band UpDown13
    kPreferRarestPairs = 11,
    kPreferRarestTriples = 12,
    kPreferRarestQuadruples = 13,
    kPreferRare = 14,               // the least often drawn numbers, band UpDown14
    kOnlyPreferred = 15,            // "für den Tipp nur bevorzugte Zahlen verwenden!"
    kSaturdayDrawings = 16,         // the day filter: "Samstag Ziehungen"
    kWednesdayDrawings = 17,        // "Mittwoch Ziehungen"
    kNoRunsOfThree = 18,            // "keine Dreier , Vierer... Paare"
    kPreferNeighbours = 19,         // the neighbours of the last drawing's numbers
    kShowNumberList = 20,           // the pool shown in the number-choice dialog first
    kLinkPage = 21,                 // hidden "Linkseite aktivieren", stored as Browser
    kMinPrimes = 22,                // UpDown10
    kThirdLastDrawingLimit = 23,    // UpDown11
    kMinOverlap = 24,               // the lower overlap limit, UpDown9
    kMinEven = 25,                  // UpDown15
    kMinOdd = 26,                   // UpDown16
    kOverlapWithEachRow = 27,       // both overlap limits against every single earlier row
    kNoHitsRecentSecond = 28,       // second line: UpDown17 hits in the last UpDown18 drawings
    kAvoidMonths = 29,              // the numbers 1 to 12 out of the pool
    kFewerDates = 30,               // one copy fewer of the numbers 1 to 31
    kRecomputeOnlyAfterThree = 31,  // the parameter analysis recomputes only after a 3
    kSaturdaysOnly = 32,            // "Ich spiele nur Samstags", only stored
    kLuckyNumbers = 33,             // the calculation sets each row's lucky number
    kNoHitsRecentFirst = 34,        // first line: UpDown20 hits in the last UpDown21 drawings
    kCountExtraNumber = 35,         // the extra number counts as a hit in the history tests
};
}  // namespace box

// What each spinner of the parameters holds: UpDownN of the main window is index N (19 is not used).
namespace spin {
enum : int {
    kMinSum = 1,                // smallest allowed row sum
    kMaxSum = 2,                // largest allowed row sum
    kMaxOverlap = 3,            // upper overlap limit with the rows already computed
    kLastDrawingMax = 4,        // most numbers shared with the last drawing
    kSecondLastDrawingMax = 5,  // ... with the second-last drawing
    kRangeHits = 6,             // the hits of CheckBox9's test
    kRunsInThousands = 7,       // the attempt budget: LaufMax = position x 1000
    kRowCount = 8,              // the number of rows to compute
    kMinOverlap = 9,            // lower overlap limit
    kMinPrimes = 10,
    kThirdLastDrawingMax = 11,
    kFrequentBand = 12,  // band width in percent for CheckBox2
    kOverdueBand = 13,   // ... for CheckBox10
    kRareBand = 14,      // ... for CheckBox14
    kMinEven = 15,
    kMinOdd = 16,
    kRecentSecondHits = 17,      // N of the second line
    kRecentSecondDrawings = 18,  // M of the second line
    kRecentFirstHits = 20,       // N of the first line
    kRecentFirstDrawings = 21,   // M of the first line
};
}  // namespace spin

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
inline constexpr std::array<ReferenceLimit, 3> kReferenceLimits{
    {{box::kLastDrawingLimit, spin::kLastDrawingMax},
     {box::kSecondLastDrawingLimit, spin::kSecondLastDrawingMax},
     {box::kThirdLastDrawingLimit, spin::kThirdLastDrawingMax}}};

}  // namespace ko
