// Overdue numbers, and how often and how late the lucky numbers came.
#include <algorithm>

#include "core/Dates.h"
#include "statistics/Statistics.h"
#include "statistics/StatisticsSupport.h"

namespace ko::statistics {

namespace {

ChartData luckyChart(const std::array<int, 43>& counts, const QString& title) {
    ChartData chart;
    for (int x = 1; x <= 6; ++x) chart.points.push_back({double(x), double(counts[x])});
    setAxisToPoints(chart, true);
    chart.bottomTitle = title;
    return chart;
}

}  // namespace

ChartData overdueNumbers(const StatisticInput& in) {
    // Drawings back since each number last came, the newest drawing of the range counting as 1.
    std::array<int, 43> since;
    since.fill(1);
    for (const TZiehung& z : in.history.records) {
        if (!inRange(z.Datum, in.start, StartDate::NotCounted, in.end) || !in.days.passes(z.Datum)) continue;
        for (int& c : since) ++c;
        for (int i = 1; i <= 7; ++i)
            if (int value = z.numberByte(i); hasCounter(since, value)) since[value] = 1;
    }
    ChartData chart;
    for (int x = 1; x <= 42; ++x) chart.points.push_back({double(x), double(since[x]), primeColour(x)});
    setAxisToPoints(chart, true);
    chart.bottomTitle = in.messages.text(kOutstandingTitle);
    return chart;
}

ChartData luckyFrequency(const StatisticInput& in) {
    // Lucky numbers were drawn on Saturdays and on Wednesdays from different dates on; Sunday drawings never
    // count.
    double saturdayStart = std::max(luckySaturdayStart(), in.start);
    double wednesdayStart = std::max(luckyWednesdayStart(), in.start);
    std::array<int, 43> counts{};
    for (const TZiehung& z : in.history.records) {
        if (z.Datum > in.end) continue;
        int weekday = weekdayOf(z.Datum);
        bool saturday = z.Datum >= saturdayStart && weekday == Qt::Saturday && in.days.saturdays;
        bool wednesday = z.Datum >= wednesdayStart && weekday == Qt::Wednesday && in.days.wednesdays;
        if ((saturday || wednesday) && hasCounter(counts, z.Glueckszahl)) ++counts[z.Glueckszahl];
    }
    return luckyChart(counts, in.messages.text(kLuckyFrequencyTitle));
}

double luckyOverdueFrom(double start) { return std::max(luckyOverdueStart(), start); }

ChartData luckyOverdue(const StatisticInput& in) {
    const double start = luckyOverdueFrom(in.start);
    // Unlike the overdue numbers these start at 0: a lucky number not drawn in the range holds n, not n + 1.
    std::array<int, 43> since{};
    for (const TZiehung& z : in.history.records) {
        if (!inRange(z.Datum, start, StartDate::NotCounted, in.end) || !in.days.passes(z.Datum)) continue;
        for (int x = 1; x <= 6; ++x) ++since[x];
        if (hasCounter(since, z.Glueckszahl)) since[z.Glueckszahl] = 1;
    }
    return luckyChart(since, in.messages.text(kLuckyOutstandingTitle));
}

}  // namespace ko::statistics
