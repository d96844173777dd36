// SpeedButton2Click and SpeedButton9Click: how often each number, and each sum of the six numbers, was drawn.
#include <vector>

#include "app/MainState.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

using namespace statistics;

namespace {
// Six bytes of at most 255 each: every sum a record can hold has its counter.
constexpr int kLargestSum = 6 * 255;
}  // namespace

void MainState::startupChartMarks() { Chart1.marksVisible = false; }

void MainState::SpeedButton2Click() {
    auto snapshot = history().snapshot();
    aktDatum = DateTimePicker2;
    dfb = DateTimePicker1;
    std::array<int, 43> counts{};
    double total = 0;
    int n = 0;
    for (const TZiehung& z : snapshot->records) {
        if (!inRange(z.Datum, aktDatum, StartDate::Counted, dfb) || !passesDayFilter(z.Datum)) continue;
        // The extra number counts as a drawn number; an extra number of 0 lands on the hidden counter 0.
        for (int i = 1; i <= 7; ++i)
            if (int value = z.numberByte(i); hasCounter(counts, value)) ++counts[value];
        total += z.sumOfNumbers();
        ++n;
    }
    ChartData chart;
    for (int x = 1; x <= 42; ++x) chart.points.push_back({double(x), double(counts[x]), primeColour(x)});
    setAxisToPoints(chart, true);
    chart.bottomTitle = messages.text(0) + QStringLiteral("     ") + messages.text(1) + QStringLiteral(": ") +
                        QString::number(n) + QStringLiteral("    ") + messages.text(2) +
                        QStringLiteral(": ") + roundedRatio(total, n);
    publish(Chart1, std::move(chart));
    statisticPage.clear();
}

void MainState::SpeedButton9Click() {
    auto snapshot = history().snapshot();
    aktDatum = DateTimePicker2;
    dfb = DateTimePicker1;
    std::vector<int> counts(kLargestSum + 1);
    // An empty range leaves smallest above largest: no points.
    int smallest = kLargestSum + 1, largest = 0, n = 0;
    double total = 0;
    for (const TZiehung& z : snapshot->records) {
        if (!inRange(z.Datum, aktDatum, StartDate::NotCounted, dfb) || !passesDayFilter(z.Datum)) continue;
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
    chart.bottomTitle = messages.text(13) + QStringLiteral("     ") + messages.text(1) +
                        QStringLiteral(": ") + QString::number(n) + QStringLiteral("    ") +
                        messages.text(14) + QStringLiteral(": ") + roundedRatio(total, n);
    publish(Chart1, std::move(chart));
    statisticPage.clear();
}

}  // namespace ko
