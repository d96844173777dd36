// The statistics over the drawings as plain functions: each reads a history snapshot, a range and the day
// filter given to it and returns its chart, so the window's buttons and the tip calculation run the same
// code.
#pragma once

#include <optional>

#include "formats/HistoryFile.h"
#include "formats/MessageList.h"
#include "model/ChartData.h"
#include "model/RowCheck.h"

namespace ko::statistics {

// The day filter of the statistics: the boxes "Samstag" (CheckBox16, Saturday and Sunday drawings) and
// "Mittwoch" (CheckBox17). Both ticked lets every drawing through, neither none.
struct DayFilter {
    bool saturdays = true;
    bool wednesdays = true;
    bool passes(double date) const;
};

// What a statistic reads. Whether a drawing dated `start` itself counts is each statistic's own rule; one
// dated `end` always does. The messages give the words of the chart's title.
struct StatisticInput {
    const HistorySnapshot& history;
    double start = 0;
    double end = 0;
    DayFilter days;
    const MessageList& messages;
};

// What the statistics that check every drawing of the range leave besides their chart: the check drawing of
// the last drawing visited and, for the runs, the row check of the last run against it. Both are empty when
// the range holds no drawing.
struct VisitingResult {
    ChartData chart;
    std::optional<CheckDrawing> lastDrawing;
    std::optional<RowCheckResult> lastRowCheck;
};

// How often each number 1 to 42 was drawn, the extra number included; the start date counts. Red bars for
// primes, the axis fixed to the smallest and largest bar.
ChartData numberDistribution(const StatisticInput& in);
// How often each sum of the six numbers came, from the smallest to the largest sum; automatic axis.
ChartData sumDistribution(const StatisticInput& in);
// For each number 1 to 42, how many drawings back it last came (the newest drawing of the range being 1).
ChartData overdueNumbers(const StatisticInput& in);
// How often each lucky number 1 to 6 came on Saturdays and Wednesdays since they were drawn there (the
// later of that date and `start`); the day filter says which of the two weekdays count, Sundays never do.
ChartData luckyFrequency(const StatisticInput& in);
// For each lucky number 1 to 6, how many drawings back it last came, from luckyOverdueFrom(start) on.
ChartData luckyOverdue(const StatisticInput& in);
// Where the lucky-number overdue statistic starts: 1 August 1995, or `start` when later.
double luckyOverdueFrom(double start);
// In how many drawings each run of 2, 3 or 4 consecutive numbers came: pairs, triples, quadruples.
VisitingResult pairs(const StatisticInput& in);
VisitingResult triples(const StatisticInput& in);
VisitingResult quadruples(const StatisticInput& in);
// How many drawings had 0 to 6 primes, odd or even numbers among their six.
VisitingResult primesPerDrawing(const StatisticInput& in);
VisitingResult oddPerDrawing(const StatisticInput& in);
VisitingResult evenPerDrawing(const StatisticInput& in);

// How the Joker digits are counted: how often each came, or how many drawings back it last came.
enum class JokerCount { HowOften, Outstanding };
constexpr int kAllJokerPositions = 7;
// Throws std::out_of_range for a position other than 1 to 6 or kAllJokerPositions.
void checkJokerPosition(int position);
// The Joker digits 0 to 9 at `position` (1 to 6, or kAllJokerPositions for all six) in the drawings of
// `start` to `end` that have a Joker number; no day filter. Checks the position first.
ChartData jokerDigits(const HistorySnapshot& history, double start, double end, int position,
                      JokerCount count, const MessageList& messages);

}  // namespace ko::statistics
