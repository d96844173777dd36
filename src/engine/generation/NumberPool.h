// The number pool the calculation draws from: built from the statistics, the last drawing and the removals.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/MessageList.h"
#include "generation/Parameters.h"
#include "model/ChartData.h"
#include "model/RowCheck.h"
#include "statistics/Statistics.h"

namespace ko {

// Numbers 1 to 42 in the order they were added; a number's weight is the count of its copies.
using NumberPool = std::vector<int>;

// Past this many entries a pool rebuilt from weights is refused: a weight this large is a typing slip, and
// drawing from it would cost memory and nothing else.
inline constexpr int kMaxPoolEntries = 100000;

// The last, second-last and third-last drawing up to the end date, each in check-drawing order (index 1 to
// 8).
using ReferenceDrawings = std::array<CheckDrawing, 3>;

// The statistics the pool reads, each as the chart its routine leaves.
enum class PoolStatistic { Pairs, Triples, Quadruples, Distribution, Outstanding };

// A band of bar values, bounds as computed; whether they are strict is the caller's rule.
struct Band {
    int64_t lo = 0;
    int64_t hi = 0;
};

// numerator / denominator rounded to the nearest whole number, halves to the even neighbour; denominator > 0.
int64_t roundHalfEvenRatio(int64_t numerator, int64_t denominator);

// The bands of the pool, computed exactly in integers from the smallest and largest bar.
Band frequentGroupBand(int64_t min, int64_t max);  // round(max - 0.3 (max - min)) .. max, lower bound strict
Band rareGroupBand(int64_t min, int64_t max);      // 0 .. round(min + 0.3 (max - min)), lower bound strict
// round(max - p/d (max - min)) .. max, d = 100 for pass 1 and 200 for pass 2; both bounds inclusive.
Band frequentBand(int64_t min, int64_t max, int percent, int divisor);
// min .. round(min + p/d (max - min)); both bounds inclusive.
Band rareBand(int64_t min, int64_t max, int percent, int divisor);

// The chart of a statistic the pool reads, computed over `input`.
ChartData poolStatistic(PoolStatistic which, const statistics::StatisticInput& input);

// What the pool builder asks of whoever runs it.
struct PoolBuilderHooks {
    // Computes a statistic over the run's history and range and shows it; the builder reads its bars and its
    // left axis bounds.
    std::function<ChartData(PoolStatistic)> statistic;
    // Status panel 1 changed.
    std::function<void(const QString&)> status;
};

// The pool of the parameters, steps 1 to 5 (the number-choice dialog is the caller's step): group
// preferences, single-number preferences, neighbours of the last drawing, the base of all 42 numbers, the
// removals. Shows its status texts through the hooks.
NumberPool buildNumberPool(const Parameters& params, const ReferenceDrawings& reference,
                           const MessageList& messages, const PoolBuilderHooks& hooks);

// How many different numbers the pool holds; fewer than six cannot make a row.
int distinctNumbers(const NumberPool& pool);
// Bit n set for every number n the pool holds.
uint64_t poolMask(const NumberPool& pool);
// The pool as one line of text: its entries in order, separated by one blank.
QString poolText(const NumberPool& pool);

}  // namespace ko
