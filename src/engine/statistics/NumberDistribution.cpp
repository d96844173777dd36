// How often each number, and each sum of the six numbers, was drawn.
#include <algorithm>
#include <vector>

#include "statistics/Statistics.h"
#include "statistics/StatisticsSupport.h"

namespace ko::statistics {

namespace {
// Six bytes of at most 255 each: every sum a record can hold has its counter.
constexpr int kLargestSum = 6 * 255;
}  // namespace

ChartData numberDistribution(const StatisticInput& in) {
    std::array<int, 43> counts{};
    double total = 0;
    int n = 0;
    for (const TZiehung& z : in.history.records) {
        if (!inRange(z.Datum, in.start, StartDate::Counted, in.end) || !in.days.passes(z.Datum)) continue;
        // The extra number counts as a drawn number; an extra number of 0 lands on the hidden counter 0.
        for (int i = 1; i <= 7; ++i)
            if (int value = z.numberByte(i); hasCounter(counts, value)) ++counts[value];
        total += z.sumOfNumbers();
        ++n;
    }
    ChartData chart;
    for (int x = 1; x <= 42; ++x) chart.points.push_back({double(x), double(counts[x]), primeColour(x)});
    setAxisToPoints(chart, true);
    const MessageList& m = in.messages;
    chart.bottomTitle = m.text(kDistributionTitle) + QStringLiteral("     ") + m.text(kDrawingsWord) +
                        QStringLiteral(": ") + QString::number(n) + QStringLiteral("    ") +
                        m.text(kAverageSumWord) + QStringLiteral(": ") + roundedRatio(total, n);
    return chart;
}

ChartData sumDistribution(const StatisticInput& in) {
    std::vector<int> counts(kLargestSum + 1);
    // An empty range leaves smallest above largest: no points.
    int smallest = kLargestSum + 1, largest = 0, n = 0;
    double total = 0;
    for (const TZiehung& z : in.history.records) {
        if (!inRange(z.Datum, in.start, StartDate::NotCounted, in.end) || !in.days.passes(z.Datum)) continue;
        int sum = z.sumOfNumbers();
        ++counts[sum];
        smallest = std::min(smallest, sum);
        largest = std::max(largest, sum);
        total += sum;
        ++n;
    }
    ChartData chart;
    for (int x = smallest; x <= largest; ++x) chart.points.push_back({double(x), double(counts[x])});
    setAxisToPoints(chart, false);
    const MessageList& m = in.messages;
    chart.bottomTitle = m.text(kSumDistributionTitle) + QStringLiteral("     ") + m.text(kDrawingsWord) +
                        QStringLiteral(": ") + QString::number(n) + QStringLiteral("    ") +
                        m.text(kAverageWord) + QStringLiteral(": ") + roundedRatio(total, n);
    return chart;
}

}  // namespace ko::statistics
