// Systems with a guarantee (wheels): few rows of six over more chosen numbers, so that whenever M of the
// chosen numbers are drawn, at least one row holds at least T of them ("T if M").
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ko {

struct WheelGuarantee {
    int t = 3;  // the hits one row is sure to have
    int m = 3;  // when this many of the chosen numbers are drawn
};

using WheelRow = std::array<int, 6>;  // six numbers ascending

constexpr int kWheelMinNumbers = 7;
constexpr int kWheelMaxNumbers = 42;
// A guarantee whose lower bound exceeds this many rows is refused.
constexpr uint64_t kWheelMaxRows = 100000;

// 1 <= T <= M <= 6.
bool isWheelGuarantee(WheelGuarantee g);
// True when one row meets the guarantee over v numbers: M - (v - 6) >= T.
bool wheelOneRowSuffices(int v, WheelGuarantee g);
// The lower bound on the rows of any set meeting the guarantee over v numbers (7 <= v <= 42, a valid
// guarantee): for "T if T" the Schoenheim bound L(v,6,T) = ceil(v/6 * L(v-1,5,T-1)), L(.,.,0) = 1; for
// M > T the counting bound max(1, ceil(C(v,M) / sum_{i=T..M} C(6,i) C(v-6,M-i))).
uint64_t wheelLowerBound(int v, WheelGuarantee g);

enum class WheelInputProblem {
    None,
    TooFewNumbers,     // fewer than 7
    TooManyNumbers,    // more than 42
    NumberOutOfRange,  // outside 1 to 42
    NumberTwice,
    BadGuarantee,  // not 1 <= T <= M <= 6
    TooManyRows,   // the lower bound exceeds kWheelMaxRows
};
WheelInputProblem checkWheelInput(const std::vector<int>& numbers, WheelGuarantee g);

// The exhaustive check: every M-subset of the numbers has at least T of its numbers on one of the rows. A
// row that is not six different numbers of the chosen ones fails the check; so do an empty list and more
// than 42 numbers.
bool wheelMeetsGuarantee(const std::vector<int>& numbers, const std::vector<WheelRow>& rows,
                         WheelGuarantee g);

struct WheelProgress {
    int bestRows = 0;  // the smallest valid set so far
    int permille = 0;  // the share of the effort's budget used
};

struct WheelOptions {
    uint32_t seed = 1;
    int effort = 5;                                      // 1 to 10: the search's budget grows with it
    std::function<bool()> stopRequested;                 // asked now and then; true ends the search
    std::function<void(const WheelProgress&)> progress;  // told now and then
};

struct WheelResult {
    std::vector<int> numbers;  // the chosen numbers ascending
    WheelGuarantee guarantee;
    std::vector<WheelRow> rows;  // rows ascending, in lexicographic order; checked exhaustively
    uint64_t lowerBound = 0;
    bool stopped = false;  // the search was ended by a stop request
};

// A construction followed by a local search, the same rows for the same seed and input. Throws
// std::invalid_argument when checkWheelInput finds a problem. Only a set that passed wheelMeetsGuarantee is
// returned; a stop request returns the best valid set found so far.
WheelResult findWheel(std::vector<int> numbers, WheelGuarantee g, const WheelOptions& options = {});

}  // namespace ko
