// The row filters: each test of the chain and its order, the history tests by masks against the row check,
// and "Mögliche Reihen" against a plain count.
#include <gtest/gtest.h>

#include "generation/LineCount.h"
#include "generation/RowFilters.h"
#include "support/TestHistory.h"

using namespace ko;
using kotest::drawing;

namespace {

// Every test of the chain off, the sum limits wide open.
Parameters nothingOn() {
    // Starts from the defaults and switches off only the listed boxes; the day boxes stay on,
    // which the history test below relies on when it takes Saturday away. Six different numbers
    // from 1 to 42 sum to between 21 and 237, so the limits 21 and 279 let every such row through.
    Parameters p;
    for (int n : {3, 4, 5, 8, 9, 18, 22, 23, 24, 25, 26, 27, 28, 34}) p.CheckBox[n] = false;
    p.UpDown[spin::kMinSum] = 21;
    p.UpDown[spin::kMaxSum] = 279;
    return p;
}

std::shared_ptr<const HistorySnapshot> snapshotOf(std::vector<TZiehung> records) {
    return HistorySnapshot::fromRecords(std::move(records), {});
}

// Start and end of the filters are day counts as doubles, so a window may also begin in the middle
// of a day.
double day(int y, int m, int d) { return dayCount(QDate(y, m, d)); }

// Holds the settings of one scenario. A test changes p, records, reference or the dates between
// calls, and the next call of passes sees the change because it builds new filters from them.
struct Chain {
    Parameters p = nothingOn();
    ReferenceDrawings reference{};
    std::vector<TZiehung> records;
    double start = day(2000, 1, 1), end = day(2021, 6, 12);

    // An empty list of earlier rows makes the tested row the first one, for which no overlap is
    // looked at.
    bool passes(const RowValues& c, std::vector<RowValues> earlier = {}) const {
        RowFilters filters(snapshotOf(records), start, end, reference, p);
        return filters.passes(p, c, earlier);
    }
};

// A fixed sequence of drawings of six different numbers, every Wednesday and Saturday from `from` on.
std::vector<TZiehung> generated(int count, uint32_t seed, QDate from = QDate(2019, 1, 2)) {
    // The seed is fixed, so a failing run can be repeated with the same records.
    RandomGenerator random;
    random.seed(seed);
    std::vector<TZiehung> records;
    QDate date = from;
    // Wednesday plus 3 days is Saturday and Saturday plus 4 is Wednesday, so `from` has to be one
    // of these two days for the rhythm to hold.
    for (int i = 0; i < count; ++i, date = date.addDays(date.dayOfWeek() == Qt::Wednesday ? 3 : 4)) {
        std::array<uint8_t, 6> n{};
        for (int k = 0; k < 6;) {
            auto v = static_cast<uint8_t>(random.next(42) + 1);
            // The loop header has no increment: k moves on only when v is not yet among the first
            // k numbers, otherwise another number is drawn for the same place.
            if (std::find(n.begin(), n.begin() + k, v) == n.begin() + k) n[k++] = v;
        }
        // The extra number is not compared with the six, so it may equal one of them or be 0.
        records.push_back(drawing(date, n, static_cast<uint8_t>(random.next(43)), 1));
    }
    return records;
}

// Records a mask cannot describe, or that test the row check's corners: a number twice, an extra number equal
// to a drawn one, the values 0 and 43 to 255.
std::vector<TZiehung> irregular(QDate from) {
    // A 64-bit mask has one bit per number, so it cannot show that 5 was drawn twice, and it has
    // no bit for 64, 200 or 255. The offsets of 3, 7, 10, 14 and 17 days keep to Wednesdays and
    // Saturdays when `from` is a Wednesday, so the day filter does not drop these records.
    return {drawing(from, {5, 5, 7, 9, 11, 13}, 0),
            drawing(from.addDays(3), {1, 2, 3, 4, 5, 6}, 3),
            drawing(from.addDays(7), {0, 43, 64, 200, 255, 12}, 12),
            drawing(from.addDays(10), {7, 7, 7, 8, 9, 10}, 8),
            drawing(from.addDays(14), {20, 21, 22, 23, 24, 25}, 0),
            drawing(from.addDays(17), {0, 0, 0, 0, 0, 0}, 255)};
}

// Bit v of fromMask allows the number v. At least six of the bits 1 to 42 must be set, or the loop
// would never find its sixth number.
RowValues randomRow(RandomGenerator& random, uint64_t fromMask = ~uint64_t(0)) {
    RowValues c{};
    for (int k = 0; k < 6;) {
        int v = static_cast<int>(random.next(42) + 1);
        if (!(fromMask & (uint64_t(1) << v))) continue;
        if (std::find(c.begin(), c.begin() + k, v) == c.begin() + k) c[k++] = v;
    }
    std::sort(c.begin(), c.end());
    return c;
}

}  // namespace

// One test of the chain at a time: nothingOn() is set again between the groups so that a rejection
// can only come from the box just switched on. 7, 8, 9 is a run of three, while 7, 8 and 10, 11
// are two pairs and pass.
TEST(RowFilters, ShapeTestsOfTheDocument) {
    Chain chain;
    chain.p.UpDown[spin::kMinSum] = 50;
    chain.p.UpDown[spin::kMaxSum] = 250;
    EXPECT_TRUE(chain.passes({5, 12, 19, 23, 31, 40}));
    EXPECT_FALSE(chain.passes({1, 2, 3, 4, 5, 6}));  // sum 21

    chain.p = nothingOn();
    chain.p.CheckBox[box::kNoRunsOfThree] = true;
    EXPECT_FALSE(chain.passes({7, 8, 9, 20, 30, 40}));
    EXPECT_TRUE(chain.passes({7, 8, 10, 11, 30, 40}));

    chain.p = nothingOn();
    chain.p.CheckBox[box::kForcePair] = true;
    EXPECT_FALSE(chain.passes({2, 9, 15, 22, 31, 40}));
    EXPECT_TRUE(chain.passes({2, 9, 15, 22, 31, 32}));

    chain.p = nothingOn();
    chain.p.CheckBox[box::kMinEven] = true;  // at least 4 even
    chain.p.UpDown[spin::kMinEven] = 4;
    // The same two rows serve both limits with opposite results: the first has four even and two
    // odd numbers, the second three of each.
    EXPECT_TRUE(chain.passes({2, 4, 6, 8, 9, 11}));
    EXPECT_FALSE(chain.passes({2, 4, 6, 7, 9, 11}));
    chain.p.CheckBox[box::kMinEven] = false;
    chain.p.CheckBox[box::kMinOdd] = true;  // at least 3 odd
    chain.p.UpDown[spin::kMinOdd] = 3;
    EXPECT_TRUE(chain.passes({2, 4, 6, 7, 9, 11}));
    EXPECT_FALSE(chain.passes({2, 4, 6, 8, 9, 11}));
    // The primes are 2, 3 and 41; 1 does not count as one.
    EXPECT_EQ(primzahlen({2, 3, 4, 41, 42, 1}), 3);
}

// The overlap is taken with one earlier row at a time, not summed: 1, 2, 10, 11 shares two numbers
// with each earlier row, so a maximum of 2 accepts it and a maximum of 1 does not.
TEST(RowFilters, OverlapWithEarlierRows) {
    Chain chain;
    std::vector<RowValues> earlier{{1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 14, 15}};
    chain.p.CheckBox[box::kMaxOverlap] = true;
    chain.p.UpDown[spin::kMaxOverlap] = 1;
    chain.p.UpDown[spin::kMinOverlap] = 0;
    EXPECT_FALSE(chain.passes({1, 2, 10, 11, 30, 40}, earlier));
    chain.p.UpDown[spin::kMaxOverlap] = 2;
    EXPECT_TRUE(chain.passes({1, 2, 10, 11, 30, 40}, earlier));

    chain.p.CheckBox[box::kMinOverlap] = true;
    chain.p.UpDown[spin::kMinOverlap] = 1;
    // The 1 is shared with the first earlier row and nothing with the second. One row reaching the
    // minimum is enough here; with kOverlapWithEachRow the second row's 0 rejects.
    EXPECT_TRUE(chain.passes({1, 20, 25, 30, 35, 40}, earlier));
    chain.p.CheckBox[box::kOverlapWithEachRow] = true;  // every row within both limits
    EXPECT_FALSE(chain.passes({1, 20, 25, 30, 35, 40}, earlier));
    chain.p.CheckBox[box::kMaxOverlap] = chain.p.CheckBox[box::kMinOverlap] =
        false;  // CheckBox27 applies the limits on its own
    EXPECT_FALSE(chain.passes({1, 20, 25, 30, 35, 40}, earlier));
    EXPECT_TRUE(chain.passes({1, 20, 25, 30, 35, 40}));  // row 1: no earlier rows, no overlap test

    // An empty earlier row is six zeros: overlap 0.
    chain.p = nothingOn();
    chain.p.CheckBox[box::kMinOverlap] = true;
    chain.p.UpDown[spin::kMinOverlap] = 1;
    // The list holds one row of zeros, which still counts as an earlier row; its overlap of 0
    // misses the minimum of 1. An empty list would skip the test.
    EXPECT_FALSE(chain.passes({20, 21, 25, 30, 35, 40}, {{}}));
}

// The reference drawings have the layout of CheckDrawing, with a leading 0, six numbers, the extra
// number and the lucky number. Against the first one the row has the hit 8 and the extra number 9:
// two with the extra number counted, over the limit of 1, and one without it.
TEST(RowFilters, LastThreeDrawingsWithAndWithoutTheExtraNumber) {
    Chain chain;
    chain.reference[0] = {0, 3, 8, 15, 22, 30, 41, 9, 1};
    chain.reference[1] = {0, 1, 2, 4, 5, 6, 7, 10, 1};
    chain.reference[2] = {0, 11, 12, 13, 14, 16, 17, 18, 1};
    chain.p.CheckBox[box::kLastDrawingLimit] = true;
    chain.p.UpDown[spin::kLastDrawingMax] = 1;
    chain.p.CheckBox[box::kCountExtraNumber] = true;
    EXPECT_FALSE(chain.passes({8, 9, 20, 25, 33, 40}));
    chain.p.CheckBox[box::kCountExtraNumber] = false;
    EXPECT_TRUE(chain.passes({8, 9, 20, 25, 33, 40}));
    chain.p.UpDown[spin::kLastDrawingMax] = 0;  // 0: the pool keeps them out, the filter does not look
    // 3, 8 and 15 are three hits in the last drawing, yet the row passes because a limit of 0
    // turns this test off in the chain.
    EXPECT_TRUE(chain.passes({3, 8, 15, 25, 33, 40}));

    chain.p.CheckBox[box::kSecondLastDrawingLimit] = true;
    chain.p.UpDown[spin::kSecondLastDrawingMax] = 1;
    EXPECT_FALSE(chain.passes({1, 2, 20, 25, 33, 40}));
    chain.p.CheckBox[box::kThirdLastDrawingLimit] = true;
    chain.p.UpDown[spin::kThirdLastDrawingMax] = 2;
    // One hit in the second last drawing and two in the third last meet the limits 1 and 2
    // exactly; the next row has 11, 12 and 13 and exceeds the second of them.
    EXPECT_TRUE(chain.passes({1, 11, 12, 25, 33, 40}));
    EXPECT_FALSE(chain.passes({11, 12, 13, 25, 33, 40}));
}

TEST(RowFilters, HistoryTestsAndTheirGate) {
    Chain chain;
    // Saturday 12 June 2021 is the end; with M = 11 the window starts at noon of Tuesday 4 May.
    chain.records = {drawing(QDate(2021, 5, 1), {1, 2, 3, 4, 5, 6}),
                     drawing(QDate(2021, 5, 5), {7, 8, 9, 10, 11, 12}),
                     drawing(QDate(2021, 5, 8), {13, 14, 15, 16, 17, 18}, 19)};
    chain.p.CheckBox[box::kNoHitsRecentSecond] = true;
    chain.p.UpDown[spin::kRecentSecondHits] = 3;
    // A drawing stands for 3.5 days: 11 of them reach back 38.5 days from 12 June to noon of 4
    // May, and 10 reach back 35 days to 8 May exactly.
    chain.p.UpDown[spin::kRecentSecondDrawings] = 11;
    EXPECT_FALSE(chain.passes({7, 8, 9, 30, 31, 32}));
    EXPECT_TRUE(chain.passes({1, 2, 3, 30, 31, 32}));  // before the window
    chain.p.UpDown[spin::kRecentSecondDrawings] = 10;  // after Saturday 8 May: 5 May is out too
    EXPECT_TRUE(chain.passes({7, 8, 9, 30, 31, 32}));
    EXPECT_TRUE(chain.passes({13, 14, 19, 30, 31, 32}));  // 8 May itself is not after the start
    chain.p.UpDown[spin::kRecentSecondDrawings] = 11;
    chain.p.CheckBox[box::kCountExtraNumber] = false;
    EXPECT_TRUE(chain.passes({13, 14, 19, 30, 31, 32}));
    chain.p.CheckBox[box::kCountExtraNumber] = true;  // the extra number 19 counts
    EXPECT_FALSE(chain.passes({13, 14, 19, 30, 31, 32}));

    // The statistics range test and the prime test, behind CheckBox28.
    chain.p.UpDown[spin::kRecentSecondHits] = 6;
    chain.p.CheckBox[box::kNoHitsInRange] = true;
    chain.p.UpDown[spin::kRangeHits] = 6;
    chain.start = day(2021, 4, 30);
    EXPECT_FALSE(chain.passes({1, 2, 3, 4, 5, 6}));
    chain.start = day(2021, 5, 1);  // the start date itself is not in the range
    EXPECT_TRUE(chain.passes({1, 2, 3, 4, 5, 6}));
    chain.p.CheckBox[box::kMinPrimes] = true;
    chain.p.UpDown[spin::kMinPrimes] = 6;
    // The row has the primes 2, 3 and 5, three of the six asked for.
    EXPECT_FALSE(chain.passes({1, 2, 3, 4, 5, 6}));
    chain.p.CheckBox[box::kNoHitsRecentSecond] = false;  // passes before the prime test
    EXPECT_TRUE(chain.passes({1, 2, 3, 4, 5, 6}));

    // The day filter: only Wednesdays.
    chain.p.CheckBox[box::kNoHitsRecentSecond] = true;
    chain.p.CheckBox[box::kMinPrimes] = false;
    chain.p.CheckBox[box::kNoHitsInRange] = false;
    chain.p.UpDown[spin::kRecentSecondHits] = 3;
    // Both rows have three hits in the window, but the record of 8 May is a Saturday and no longer
    // counts, while 5 May is a Wednesday.
    chain.p.CheckBox[box::kSaturdayDrawings] = false;
    EXPECT_TRUE(chain.passes({13, 14, 15, 30, 31, 32}));
    EXPECT_FALSE(chain.passes({7, 8, 9, 30, 31, 32}));
}

// The first row shares five numbers with the record, so the history test would reject it too, and
// the result alone cannot show the order. Only historyTestsRan tells that the sum ended the chain
// first. The filters are built here because Chain::passes discards its own. The second row sums to
// 86, gets past the limit of 100 and reaches the history.
TEST(RowFilters, TheCheapTestsComeFirst) {
    Chain chain;
    chain.records = {drawing(QDate(2021, 6, 9), {7, 8, 9, 30, 31, 33})};
    chain.p.CheckBox[box::kNoHitsRecentSecond] = true;
    chain.p.UpDown[spin::kRecentSecondHits] = 3;
    chain.p.UpDown[spin::kRecentSecondDrawings] = 10;
    chain.p.UpDown[spin::kMaxSum] = 100;
    RowFilters filters(snapshotOf(chain.records), chain.start, chain.end, chain.reference, chain.p);
    EXPECT_FALSE(filters.passes(chain.p, {7, 8, 9, 30, 31, 32}, {}));  // sum 117
    EXPECT_FALSE(filters.historyTestsRan());
    EXPECT_FALSE(filters.passes(chain.p, {1, 7, 8, 9, 30, 31}, {}));
    EXPECT_TRUE(filters.historyTestsRan());
}

TEST(RowFilters, MasksGiveWhatTheRowCheckGivesOnRandomAndIrregularRecords) {
    std::vector<TZiehung> records = generated(300, 11, QDate(2018, 1, 3));
    for (const TZiehung& z : irregular(QDate(2021, 1, 6))) records.push_back(z);
    Parameters p = nothingOn();
    // The range covers all the records, which the size check below confirms. It also needs the
    // irregular records to be among window.plain, or the slow path would go untested.
    RowFilters filters(snapshotOf(records), day(2017, 1, 1), day(2022, 1, 1), {}, p);
    const HistoryWindow& window = filters.statisticsWindow();
    ASSERT_EQ(window.records.size(), records.size());
    EXPECT_FALSE(window.plain.empty());
    RandomGenerator random;
    random.seed(5);
    for (int i = 0; i < 500; ++i) {
        RowValues row = randomRow(random);
        for (bool extra : {false, true}) {
            // The reference value is the highest hit count of the row over the records, found one
            // by one. With most at 3, noneWith must be false for n from 1 to 3 and true from 4 to
            // 7.
            int most = 0;
            for (size_t r : window.records)
                most = std::max(most, RowFilters::hitsPlain(row, records[r], extra));
            for (int n = 1; n <= 7; ++n)
                ASSERT_EQ(filters.noneWith(window, row, rowMask(row), n, extra), most < n)
                    << "row " << i << " n " << n << " extra " << extra;
        }
    }
}

namespace {

// The lines of the pool that pass the chain as row 1, one by one.
int64_t plainCount(const Parameters& p, uint64_t pool, const RowFilters& filters) {
    std::vector<int> numbers;
    for (int n = 1; n <= 42; ++n)
        if (pool & (uint64_t(1) << n)) numbers.push_back(n);
    int64_t count = 0;
    const int m = static_cast<int>(numbers.size());
    // Holds six ascending places in numbers and runs through the combinations like a counter. With
    // seven numbers it goes from 0 1 2 3 4 5 to 0 1 2 3 4 6, then 0 1 2 3 5 6, and ends after
    // seven lines. A pool of fewer than six numbers gives 0.
    std::array<int, 6> i{0, 1, 2, 3, 4, 5};
    while (m >= 6) {
        RowValues line;
        for (int k = 0; k < 6; ++k) line[k] = numbers[i[k]];
        if (filters.passes(p, line, {})) ++count;
        // Place k can rise to m - 6 + k at most, as the places after it need room. The search from
        // the right finds the last one that can still move; when none can, the final line has been
        // tested.
        int k = 5;
        while (k >= 0 && i[k] == m - 6 + k) --k;
        if (k < 0) break;
        ++i[k];
        // The places to the right restart directly behind the raised one, which keeps the line
        // ascending and visits no combination twice.
        for (int j = k + 1; j < 6; ++j) i[j] = i[j - 1] + 1;
    }
    return count;
}

}  // namespace

// countLines has to agree with the chain asked line by line. Both use the same filters and
// settings, so this compares the way of counting and not the rules themselves.
TEST(LineCount, AgreesWithAPlainCountOnSmallPoolsAndIrregularRecords) {
    std::vector<TZiehung> records = generated(120, 3, QDate(2020, 1, 1));
    for (const TZiehung& z : irregular(QDate(2021, 5, 5))) records.push_back(z);
    auto history = snapshotOf(records);
    ReferenceDrawings reference{};
    // These drawings carry the corners of the last-drawing limits: 5 twice, an extra number of 0,
    // the values 43 and 0, and an extra number equal to a drawn one.
    reference[0] = {0, 5, 5, 7, 9, 11, 13, 12, 3};
    reference[1] = {0, 1, 2, 3, 4, 5, 6, 0, 1};
    reference[2] = {0, 40, 41, 42, 43, 0, 7, 7, 2};
    RandomGenerator random;
    random.seed(99);

    struct Case {
        const char* name;
        std::function<void(Parameters&)> set;
    };
    const std::vector<Case> cases{
        {"designed", [](Parameters&) {}},
        {"extra off", [](Parameters& p) { p.CheckBox[box::kCountExtraNumber] = false; }},
        {"two hits",
         [](Parameters& p) {
             p.UpDown[spin::kRecentSecondHits] = 2, p.UpDown[spin::kRecentSecondDrawings] = 30;
         }},
        {"four and five hits",
         [](Parameters& p) {
             p.UpDown[spin::kRecentFirstHits] = 4, p.UpDown[spin::kRecentFirstDrawings] = 500,
             p.UpDown[spin::kRangeHits] = 4;
         }},
        {"six hits, primes",
         [](Parameters& p) {
             p.UpDown[spin::kRecentSecondHits] = 6, p.CheckBox[box::kMinPrimes] = true,
             p.UpDown[spin::kMinPrimes] = 2;
         }},
        {"shape",
         [](Parameters& p) {
             p.CheckBox[box::kForcePair] = true, p.CheckBox[box::kMinEven] = p.CheckBox[box::kMinOdd] = true;
         }},
        {"no runs off, every row limits",
         [](Parameters& p) {
             // The overlap box has no effect on a first row, so both counts have to ignore it.
             p.CheckBox[box::kNoRunsOfThree] = false, p.CheckBox[box::kOverlapWithEachRow] = true;
         }},
        {"last drawings",
         [](Parameters& p) {
             p.UpDown[spin::kLastDrawingMax] = 1, p.UpDown[spin::kSecondLastDrawingMax] = 2,
             p.UpDown[spin::kThirdLastDrawingMax] = 1;
         }},
        {"gate off",
         [](Parameters& p) {
             // A minimum of six primes would leave hardly a line. With the gate off the prime test
             // is not reached, and countLines must skip it too.
             p.CheckBox[box::kNoHitsRecentSecond] = false, p.CheckBox[box::kMinPrimes] = true,
             p.UpDown[spin::kMinPrimes] = 6;
         }},
        {"sums", [](Parameters& p) { p.UpDown[spin::kMinSum] = 100, p.UpDown[spin::kMaxSum] = 140; }},
    };
    for (const Case& c : cases)
        for (int trial = 0; trial < 2; ++trial) {
            Parameters p;
            p.UpDown[spin::kLastDrawingMax] = 2;  // the limits the pool would otherwise have taken care of
            // The case runs after the common setting, so that "last drawings" can replace the
            // limit of 2 by its 1.
            c.set(p);
            // Three rows and the numbers 5, 7 and 12 give at most 21 numbers, or 54264 lines, few
            // enough to test singly. The three fixed numbers occur in the irregular records and in
            // the first reference drawing, so the corners are hit in each trial.
            uint64_t pool =
                rowMask(randomRow(random)) | rowMask(randomRow(random)) | rowMask(randomRow(random));
            pool |= uint64_t(1) << 5 | uint64_t(1) << 7 | uint64_t(1) << 12;
            RowFilters filters(history, day(2020, 6, 1), day(2021, 6, 1), reference, p);
            EXPECT_EQ(countLines(p, pool, filters), plainCount(p, pool, filters)) << c.name << " " << trial;
        }
}

// Without records and with the tests off, only the number of combinations remains: 42 numbers give
// 5245786 lines. The 0 in the second pool is not a playable number, which leaves five and no line.
TEST(LineCount, EveryLineWithoutTestsAndNoneFromASmallPool) {
    Parameters p = nothingOn();
    RowFilters filters(snapshotOf({}), 0, day(2021, 6, 1), {}, p);
    uint64_t all = 0;
    for (int n = 1; n <= 42; ++n) all |= uint64_t(1) << n;
    EXPECT_EQ(countLines(p, all, filters), kAllLines);
    EXPECT_EQ(countLines(p, rowMask({1, 2, 3, 4, 5, 0}), filters), 0);
    EXPECT_EQ(countLines(p, rowMask({1, 2, 3, 4, 5, 6}), filters), 1);
}
