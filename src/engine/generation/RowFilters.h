// The chain of row filters a candidate must pass, with the history tests Secheroderfuenfer and
// dreierodervierer over one snapshot, by bit masks where a record allows.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "formats/HistoryFile.h"
#include "generation/NumberPool.h"
#include "generation/Parameters.h"

namespace ko {

// Six values of a row: a candidate (six different numbers, ascending), or an earlier row as the calculation
// left it (a locked row as read, an empty row as zeros).
using RowValues = std::array<int, 6>;

// Bit n set for each number n of the row (values outside 1 to 42 set nothing).
uint64_t rowMask(const RowValues& row);

// primzahlen: how many of the six are among 2, 3, 5, ..., 41.
int primzahlen(const RowValues& row);

// The drawings one history test looks at, in file order.
struct HistoryWindow {
    // A drawing whose hits are one AND and one popcount: its six numbers and its extra number as masks.
    struct Masked {
        uint64_t numbers;
        uint64_t extra;
    };
    std::vector<Masked> masked;
    // Records the mask cannot describe (a number held twice, 0, above 63): the plain row check decides.
    std::vector<size_t> plain;
    // Every record of the window, for whoever needs the records themselves.
    std::vector<size_t> records;
};

class RowFilters {
public:
    // The history tests look at drawings after `startDate` (Secheroderfuenfer) or after about M drawings
    // before `endDate` (dreierodervierer), up to `endDate`, that pass the day filter of `params`.
    RowFilters(std::shared_ptr<const HistorySnapshot> history, double startDate, double endDate,
               const ReferenceDrawings& reference, const Parameters& params);

    // The chain, steps 1 to 15, with the parameters as they stand now.
    bool passes(const Parameters& params, const RowValues& candidate,
                std::span<const RowValues> earlier) const;

    // The hits of a row in a record: Gewinn, plus 1 for the extra number when CheckBox35 is on.
    static int hitsPlain(const RowValues& row, const TZiehung& record, bool countExtra);
    // Whether no drawing of the window gave the row `atLeast` hits or more.
    bool noneWith(const HistoryWindow& window, const RowValues& row, uint64_t mask, int atLeast,
                  bool countExtra) const;
    bool Secheroderfuenfer(const Parameters& params, const RowValues& row) const;
    bool dreierodervierer(const Parameters& params, const RowValues& row, int N, int M) const;

    // The windows of the two history tests (dreierodervierer's by M).
    const HistoryWindow& statisticsWindow() const { return statistics_; }
    const HistoryWindow& lastDrawingsWindow(int M) const;
    const HistorySnapshot& history() const { return *history_; }
    const ReferenceDrawings& reference() const { return reference_; }

    // Whether a history test has run: it empties the chart.
    bool historyTestsRan() const { return historyTestsRan_; }

private:
    HistoryWindow windowOf(double after, double end) const;

    std::shared_ptr<const HistorySnapshot> history_;
    ReferenceDrawings reference_;
    double endDate_;
    bool saturdays_, wednesdays_;
    HistoryWindow statistics_;
    mutable std::map<int, HistoryWindow> lastDrawings_;
    mutable bool historyTestsRan_ = false;
};

}  // namespace ko
