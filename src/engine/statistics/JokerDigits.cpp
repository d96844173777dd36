// Verteilung: how often, or how long ago, each Joker digit came at one position or at all six (Chart2).
#include <algorithm>
#include <stdexcept>

#include "app/MainState.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

using namespace statistics;

namespace {
constexpr int kAllPositions = 7;
constexpr int kOutstanding = 1;  // RadioGroup3 "ausstehend"; any other index counts "wie oft"

bool hasJokerNumber(const TZiehung& z) {
    return std::any_of(z.Joker.begin(), z.Joker.end(), [](uint8_t digit) { return digit != 0; });
}
}  // namespace

void MainState::Verteilung(int position) {
    if (position < 1 || position > kAllPositions)
        throw std::out_of_range("Joker digit position outside 1 to 7");
    auto snapshot = history().snapshot();
    double end = DateTimePicker1;
    // A start after the end moves the start picker a year back; when the picker refuses that date the range
    // runs from the previous statistic's start to today.
    if (DateTimePicker2 > DateTimePicker1 && !setDateTimePicker2(DateTimePicker1 - 365))
        end = today();
    else
        aktDatum = DateTimePicker2;

    const bool outstanding = RadioGroup3 == kOutstanding;
    const int first = position == kAllPositions ? 0 : position - 1;
    const int last = position == kAllPositions ? 5 : position - 1;
    std::array<int, 10> counts{};
    double total = 0;
    int n = 0;
    for (const TZiehung& z : snapshot->records) {
        if (!inRange(z.Datum, aktDatum, StartDate::Counted, end) || !hasJokerNumber(z)) continue;
        if (outstanding)
            for (int& c : counts) ++c;
        for (int q = first; q <= last; ++q) {
            int digit = z.Joker[q];
            if (!hasCounter(counts, digit)) continue;
            if (outstanding)
                counts[digit] = 1;
            else
                ++counts[digit];
        }
        for (int q = first; q <= last; ++q) total += z.Joker[q];
        ++n;
    }
    ChartData chart;
    for (int x = 0; x <= 9; ++x) chart.points.push_back({double(x), double(counts[x]), PointColour::Green});
    setAxisToPoints(chart, true);
    chart.bottomTitle = messages.text(0) + QStringLiteral("  ") + messages.text(1) + QStringLiteral(": ") +
                        QString::number(n) + QStringLiteral("    ") + messages.text(14) +
                        QStringLiteral(": ") + roundedRatio(total, n);
    publish(Chart2, std::move(chart));
    statisticPage.clear();
}

}  // namespace ko
