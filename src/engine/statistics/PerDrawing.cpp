// How many drawings had 0 to 6 primes, odd or even numbers.
#include <algorithm>

#include "statistics/Statistics.h"
#include "statistics/StatisticsSupport.h"

namespace ko::statistics {

namespace {

// Picks the test in characteristicOf and the message lines in titleOf. Both switches handle Even
// in their default branch, so a further enumerator would be counted and titled as even until it
// gets its own case.
enum class Characteristic { Primes, Odd, Even };

// The result is used unchecked as an index into the seven counters of perDrawingStatistic, so
// Zahlen must not hold more than six numbers. For 2, 9, 11, 20, 33, 41 it is 3 for Primes (2, 11,
// 41), 4 for Odd and 2 for Even.
int characteristicOf(const TZiehung& z, Characteristic characteristic) {
    return static_cast<int>(std::count_if(z.Zahlen.begin(), z.Zahlen.end(), [characteristic](int n) {
        switch (characteristic) {
            case Characteristic::Primes:
                return isPrime(n);
            case Characteristic::Odd:
                return n % 2 == 1;
            default:
                return n % 2 == 0;
        }
    }));
}

struct TitleParts {
    int before;  // message line before the number of drawings
    int after;   // message line after the percentage
    const char* separator;
};

TitleParts titleOf(Characteristic characteristic) {
    switch (characteristic) {
        case Characteristic::Primes:
            return {44, 45, ". "};
        case Characteristic::Odd:
            return {46, 47, ".  "};
        default:
            return {48, 49, ".  "};
    }
}

// One procedure for the three characteristics; it leaves the last drawing of the range.
VisitingResult perDrawingStatistic(const StatisticInput& in, Characteristic characteristic) {
    std::array<int, 7> counts{};
    int n = 0;
    VisitingResult result;
    for (const TZiehung& z : in.history.records) {
        // A drawing dated exactly `start` is left out, one dated `end` is counted.
        if (!inRange(z.Datum, in.start, StartDate::NotCounted, in.end) || !in.days.passes(z.Datum)) continue;
        ++n;
        // Overwritten by each drawing that passes, so the last one in record order remains; it
        // stays empty when none passes.
        result.lastDrawing = checkDrawingOf(z);
        ++counts[characteristicOf(z, characteristic)];
    }
    ChartData& chart = result.chart;
    // Two drawings with 3 and 1 primes give a total of 4, and 4 * 100 / (6 * 2) = 33.3 appears as
    // 33 in the title.
    double total = 0;  // primes, odd or even numbers drawn in all
    for (int c = 0; c <= 6; ++c) {
        chart.points.push_back({double(c), double(counts[c])});
        total += double(c) * counts[c];
    }
    setAxisToPoints(chart, true);
    const TitleParts title = titleOf(characteristic);
    const MessageList& m = in.messages;
    // The percentage is the share among all numbers drawn, six per drawing. With no drawing the
    // divisor is 0 and roundedRatio puts "-" before the percent sign.
    chart.bottomTitle = m.text(title.before) + u' ' + QString::number(n) + u' ' + m.text(kDrawingsWord) +
                        QString::fromLatin1(title.separator) + roundedRatio(total * 100, 6 * n) +
                        QStringLiteral("% ") + m.text(title.after) + u'.';
    return result;
}

}  // namespace

VisitingResult primesPerDrawing(const StatisticInput& in) {
    return perDrawingStatistic(in, Characteristic::Primes);
}
VisitingResult oddPerDrawing(const StatisticInput& in) {
    return perDrawingStatistic(in, Characteristic::Odd);
}
VisitingResult evenPerDrawing(const StatisticInput& in) {
    return perDrawingStatistic(in, Characteristic::Even);
}

}  // namespace ko::statistics
