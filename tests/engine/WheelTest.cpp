// Wheels: the exhaustive check on hand-made sets, the lower bounds, the input checks, the search's edge
// cases, its determinism and its stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "systems/Wheel.h"
#include "systems/WheelMath.h"

using namespace ko;

namespace {

std::vector<int> upTo(int v) {
    std::vector<int> numbers(v);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Every row of six of the numbers.
std::vector<WheelRow> allRows(const std::vector<int>& numbers) {
    // Walks through all masks with six bits set, starting with the six at the front and ending
    // when prev_permutation finds no smaller mask. For 1 to 7 the first row is 1 to 6, the second
    // 1 2 3 4 5 7, and seven rows come out. There must be at least six numbers, or the fill would
    // run past the end of the mask.
    std::vector<WheelRow> rows;
    std::vector<bool> pick(numbers.size(), false);
    std::fill(pick.begin(), pick.begin() + 6, true);
    do {
        WheelRow row{};
        int k = 0;
        for (size_t i = 0; i < numbers.size(); ++i)
            if (pick[i]) row[k++] = numbers[i];
        rows.push_back(row);
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return rows;
}

// Rows ascending, the list in lexicographic order, and the guarantee met.
void expectSoundResult(const WheelResult& r) {
    for (const WheelRow& row : r.rows) EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    EXPECT_TRUE(std::is_sorted(r.rows.begin(), r.rows.end()));
    // The guarantee is checked again from the rows alone, so a search that miscounts its own
    // coverage is still caught.
    EXPECT_TRUE(wheelMeetsGuarantee(r.numbers, r.rows, r.guarantee));
    EXPECT_GE(r.rows.size(), r.lowerBound);
}

}  // namespace

TEST(WheelCheck, HandMadeSets) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
        WheelGuarantee g;
        std::vector<WheelRow> rows;
        bool meets;
    };
    // A guarantee {T, M} reads "T if M": whichever M of the chosen numbers are drawn, some row
    // must hold at least T of them. With 1 to 7 and the single row 1 to 6, {1, 2} holds because
    // two drawn numbers cannot both be 7, while {1, 1} fails on 7 alone. Malformed sets, such as a
    // row with a foreign or repeated number, a repeated chosen number or more than 42 of them, are
    // expected to give false, not an exception.
    const std::vector<Case> cases = {
        {"no rows", upTo(7), {1, 1}, {}, false},
        {"one row misses 7", upTo(7), {1, 1}, {{1, 2, 3, 4, 5, 6}}, false},
        {"one row, 1 if 2", upTo(7), {1, 2}, {{1, 2, 3, 4, 5, 6}}, true},
        {"pair 1 7 on no row", upTo(7), {2, 2}, {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}}, false},
        {"every pair", upTo(7), {2, 2}, {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7}}, true},
        {"two disjoint halves, 3 if 6", upTo(12), {3, 6}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, true},
        {"1 2 7 8 11 12 meets each row twice",
         upTo(12),
         {3, 6},
         {{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}},
         false},
        {"13 on no row", upTo(13), {1, 1}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, false},
        {"13 covered",
         upTo(13),
         {1, 1},
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {8, 9, 10, 11, 12, 13}},
         true},
        {"numbers unsorted", {9, 3, 12, 1, 40, 22, 17}, {1, 2}, {{1, 3, 9, 12, 22, 40}}, true},
        {"a number not chosen", upTo(7), {1, 2}, {{1, 2, 3, 4, 5, 8}}, false},
        {"a number twice in a row", upTo(7), {1, 2}, {{1, 2, 3, 4, 5, 5}}, false},
        {"a number twice in the list", {1, 1, 2, 3, 4, 5, 6}, {1, 1}, {{1, 2, 3, 4, 5, 6}}, false},
        // The subsets' ranks come from a table in three parts; these sets use all 42 positions.
        {"1 if 1 over 42",
         upTo(42),
         {1, 1},
         {{1, 2, 3, 4, 5, 6},
          {7, 8, 9, 10, 11, 12},
          {13, 14, 15, 16, 17, 18},
          {19, 20, 21, 22, 23, 24},
          {25, 26, 27, 28, 29, 30},
          {31, 32, 33, 34, 35, 36},
          {37, 38, 39, 40, 41, 42}},
         true},
        {"42 on no row",
         upTo(42),
         {1, 1},
         {{1, 2, 3, 4, 5, 6},
          {7, 8, 9, 10, 11, 12},
          {13, 14, 15, 16, 17, 18},
          {19, 20, 21, 22, 23, 24},
          {25, 26, 27, 28, 29, 30},
          {31, 32, 33, 34, 35, 36},
          {36, 37, 38, 39, 40, 41}},
         false},
        {"more than 42 numbers",
         upTo(43),
         {1, 1},
         {{1, 2, 3, 4, 5, 6},
          {7, 8, 9, 10, 11, 12},
          {13, 14, 15, 16, 17, 18},
          {19, 20, 21, 22, 23, 24},
          {25, 26, 27, 28, 29, 30},
          {31, 32, 33, 34, 35, 36},
          {37, 38, 39, 40, 41, 42},
          {38, 39, 40, 41, 42, 43}},
         false},
        {"29 and 41 together on no row",
         upTo(42),
         {2, 2},
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {29, 30, 31, 32, 40, 42}, {28, 37, 38, 39, 41, 42}},
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(wheelMeetsGuarantee(c.numbers, c.rows, c.g), c.meets) << c.what;
}

TEST(WheelCheck, AllRowsButOneOfSevenMeetFiveIfFiveButNotSixIfSix) {
    std::vector<WheelRow> rows = allRows(upTo(7));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_TRUE(wheelMeetsGuarantee(upTo(7), rows, {6, 6}));
    // Each of the seven rows omits one number. Five numbers leave out two, so two rows hold them
    // and losing one row does no harm; six numbers are held by exactly one row, so losing it
    // breaks "6 if 6".
    for (size_t left = 0; left < rows.size(); ++left) {
        std::vector<WheelRow> fewer = rows;
        fewer.erase(fewer.begin() + left);
        EXPECT_TRUE(wheelMeetsGuarantee(upTo(7), fewer, {5, 5})) << left;
        EXPECT_FALSE(wheelMeetsGuarantee(upTo(7), fewer, {6, 6})) << left;
        // Five rows leave out two, and the five numbers the two share are on no row.
        fewer.pop_back();
        EXPECT_FALSE(wheelMeetsGuarantee(upTo(7), fewer, {5, 5})) << left;
    }
}

TEST(WheelCheck, TheRankTableAgreesWithTheSumOfBinomials) {
    const auto& table = wheelmath::RankTable::instance();
    // Sets of one to six positions spread over all 42, across the table's parts.
    for (uint64_t seed = 1; seed < 20000; ++seed) {
        uint64_t x = seed * 0x9E3779B97F4A7C15ull;
        uint64_t mask = 0;
        int size = static_cast<int>(seed % 6) + 1;
        // A position drawn twice leaves the mask as it was, so the loop goes on until the mask
        // really has the wanted number of positions.
        while (std::popcount(mask) < size) {
            x ^= x >> 29;
            x *= 0xBF58476D1CE4E5B9ull;
            mask |= uint64_t{1} << (x % 42);
        }
        // An assertion that ends the test, since one wrong table part would otherwise report
        // thousands of sets.
        ASSERT_EQ(table.rank(mask), wheelmath::subsetRank(mask)) << std::hex << mask;
        // Ranks count within one subset size, so the way back needs the size as well as the rank.
        ASSERT_EQ(wheelmath::subsetOfRank(wheelmath::subsetRank(mask), size, 42), mask) << std::hex << mask;
    }
    // The two ends of the range for six positions: the lowest six have rank 0, the highest six, 36
    // to 41, the last rank, C(42,6) - 1 = 5245785.
    EXPECT_EQ(table.rank(0x3f), 0u);
    EXPECT_EQ(table.rank(0x3full << 36), wheelmath::binomial(42, 6) - 1);
}

TEST(WheelBound, SchoenheimAndCounting) {
    struct Case {
        int v, t, m;
        uint64_t bound;
    };
    // Schoenheim rounds up at every level: for 13 numbers and "2 if 2" each number needs
    // ceil(12/5) = 3 rows, so ceil(13 * 3 / 6) = 7 rows in all. Counting divides all possible
    // draws by those one row serves: for 20 numbers and "3 if 6" there are C(20,6) = 38760 draws,
    // a row shares three or more numbers with 7280 + 1365 + 84 + 1 = 8730 of them, and 38760 /
    // 8730 rounds up to 5.
    const Case cases[] = {
        // Schoenheim, "T if T"
        {7, 5, 5, 6},
        {8, 5, 5, 12},
        {9, 5, 5, 27},
        {10, 5, 5, 44},
        {12, 5, 5, 132},
        {7, 6, 6, 7},
        {20, 3, 3, 64},
        {42, 1, 1, 7},
        {13, 2, 2, 7},
        // counting, M > T
        {9, 3, 4, 2},
        {12, 3, 6, 2},
        {20, 3, 6, 5},
        {8, 3, 6, 1},  // one row suffices: every 6 of 8 share 4 with any row
        {7, 1, 6, 1},
        {42, 5, 6, 24175},
        // 5 if 5 over 42 exceeds what is allowed
        {42, 5, 5, 141778},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wheelLowerBound(c.v, {c.t, c.m}), c.bound) << c.v << " " << c.t << " if " << c.m;
}

TEST(WheelInput, Problems) {
    // 43 entries, all in range but with 7 twice; the expected answer is the excess length, so the
    // count has to be tested before the repeats.
    std::vector<int> forty3 = upTo(42);
    forty3.push_back(7);
    struct Case {
        std::vector<int> numbers;
        WheelGuarantee g;
        WheelInputProblem problem;
    };
    // T must be at least 1 and no larger than M, and M at most 6. The last case is well formed but
    // refused for its size: its lower bound is 141778 rows, whereas "4 if 4" over the same 42
    // numbers is accepted.
    const std::vector<Case> cases = {
        {upTo(7), {3, 3}, WheelInputProblem::None},
        {upTo(42), {4, 4}, WheelInputProblem::None},
        {upTo(6), {3, 3}, WheelInputProblem::TooFewNumbers},
        {forty3, {3, 3}, WheelInputProblem::TooManyNumbers},
        {{0, 1, 2, 3, 4, 5, 6}, {3, 3}, WheelInputProblem::NumberOutOfRange},
        {{1, 2, 3, 4, 5, 6, 43}, {3, 3}, WheelInputProblem::NumberOutOfRange},
        {{1, 2, 3, 4, 5, 6, 6}, {3, 3}, WheelInputProblem::NumberTwice},
        {upTo(7), {0, 3}, WheelInputProblem::BadGuarantee},
        {upTo(7), {4, 3}, WheelInputProblem::BadGuarantee},
        {upTo(7), {3, 7}, WheelInputProblem::BadGuarantee},
        {upTo(42), {5, 5}, WheelInputProblem::TooManyRows},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkWheelInput(c.numbers, c.g), c.problem)
            << c.numbers.size() << " " << c.g.t << "/" << c.g.m;
        // The search must refuse the same input the check reports. Accepted input is not searched
        // here, as "4 if 4" over 42 numbers would be a large job.
        if (c.problem != WheelInputProblem::None) {
            EXPECT_THROW(findWheel(c.numbers, c.g), std::invalid_argument);
        }
    }
}

TEST(WheelSearch, EdgeCases) {
    struct Case {
        std::vector<int> numbers;
        WheelGuarantee g;
        size_t rows;
    };
    // The row counts are exact, not upper limits. With "1 if 6" over seven numbers any draw misses
    // just one number, so a single row is enough; "6 if 6" needs all C(7,6) = 7 rows.
    const std::vector<Case> cases = {
        {upTo(7), {1, 6}, 1},                     // one row suffices
        {{42, 30, 7, 1, 12, 18, 25}, {6, 6}, 7},  // every row of the seven numbers
        {upTo(7), {5, 5}, 6},                     // C(7,6,5), at the bound
        {upTo(8), {5, 5}, 12},                    // C(8,6,5), at the bound
        {upTo(11), {3, 3}, 11},                   // at the bound
        {upTo(42), {1, 1}, 7},                    // at the bound
        {upTo(12), {3, 6}, 2},                    // at the bound
    };
    WheelOptions options;
    options.effort = 1;
    for (const Case& c : cases) {
        WheelResult r = findWheel(c.numbers, c.g, options);
        EXPECT_EQ(r.rows.size(), c.rows) << c.numbers.size() << " " << c.g.t << " if " << c.g.m;
        expectSoundResult(r);
        std::vector<int> sorted = c.numbers;
        std::sort(sorted.begin(), sorted.end());
        // The result lists the chosen numbers ascending whatever order they came in, as the second
        // case, starting with 42, shows.
        EXPECT_EQ(r.numbers, sorted);
        EXPECT_FALSE(r.stopped);
    }
    EXPECT_EQ(findWheel({7, 1, 2, 3, 4, 5, 6}, {1, 6}).rows, (std::vector<WheelRow>{{1, 2, 3, 4, 5, 6}}));
}

TEST(WheelSearch, SameSeedSameRows) {
    // The stop after a fixed number of questions keeps the runs short and ends them at the same point.
    auto run = [](WheelGuarantee g, uint32_t seed) {
        // Counted afresh in each run, so both runs of a pair are stopped at the 61st question. A
        // stop by the clock could cut them at different points and make equal seeds give different
        // rows.
        int asked = 0;
        WheelOptions options;
        options.seed = seed;
        options.stopRequested = [&] { return ++asked > 60; };
        WheelResult r = findWheel(upTo(13), g, options);
        expectSoundResult(r);
        return r.rows;
    };
    for (WheelGuarantee g : {WheelGuarantee{3, 3}, WheelGuarantee{3, 4}, WheelGuarantee{4, 4}}) {
        EXPECT_EQ(run(g, 7), run(g, 7)) << g.t << " if " << g.m;
        // The largest seed a uint32_t can hold, so seed arithmetic is also tried at the end of its
        // range.
        EXPECT_EQ(run(g, 0xFFFFFFFFu), run(g, 0xFFFFFFFFu)) << g.t << " if " << g.m;
    }
}

TEST(WheelSearch, StopEndsWithAValidSet) {
    // 4 if 4 over 16 numbers is far from its bound: without the stop the search would use its whole budget.
    for (int stopAt : {1, 3, 50}) {
        int asked = 0;
        int progressCalls = 0;
        // Starts at the largest int so that the first report passes; from then on the best row
        // count may only stay or fall.
        int lastBest = std::numeric_limits<int>::max();
        WheelOptions options;
        options.effort = 10;
        options.stopRequested = [&] { return ++asked >= stopAt; };
        options.progress = [&](const WheelProgress& p) {
            ++progressCalls;
            EXPECT_LE(p.bestRows, lastBest);
            EXPECT_GE(p.permille, 0);
            EXPECT_LE(p.permille, 1000);
            lastBest = p.bestRows;
        };
        WheelResult r = findWheel(upTo(16), {4, 4}, options);
        EXPECT_TRUE(r.stopped) << stopAt;
        // Equality means that the search asks no further question once it has been told to stop,
        // even when the very first answer is yes.
        EXPECT_EQ(asked, stopAt);
        EXPECT_GT(progressCalls, 0);
        // The last progress report must already carry the size of the set that is returned, so
        // rows may not be dropped or added after it without another report.
        EXPECT_EQ(static_cast<int>(r.rows.size()), lastBest);
        expectSoundResult(r);
    }
}
