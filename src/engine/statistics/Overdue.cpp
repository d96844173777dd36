// Button5Click, SpeedButton3Click, Button8Click: overdue numbers, how often and how late lucky numbers came.
#include <algorithm>

#include "core/Dates.h"
#include "app/MainState.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

using namespace statistics;

namespace {

ChartData luckyChart(const std::array<int, 43>& counts, const QString& title) {
    ChartData chart;
    for (int x = 1; x <= 6; ++x) chart.points.push_back({double(x), double(counts[x])});
    setAxisToPoints(chart, true);
    chart.bottomTitle = title;
    return chart;
}

}  // namespace

void MainState::Button5Click() {
    auto snapshot = history().snapshot();
    aktDatum = DateTimePicker2;
    dfb = DateTimePicker1;
    // Drawings back since each number last came, the newest drawing of the range counting as 1.
    std::array<int, 43> since;
    since.fill(1);
    for (const TZiehung& z : snapshot->records) {
        if (!inRange(z.Datum, aktDatum, StartDate::NotCounted, dfb) || !passesDayFilter(z.Datum)) continue;
        for (int& c : since) ++c;
        for (int i = 1; i <= 7; ++i)
            if (int value = z.numberByte(i); hasCounter(since, value)) since[value] = 1;
    }
    ChartData chart;
    for (int x = 1; x <= 42; ++x) chart.points.push_back({double(x), double(since[x]), primeColour(x)});
    setAxisToPoints(chart, true);
    chart.bottomTitle = messages.text(28);
    publish(Chart1, std::move(chart));
    statisticPage = kChartPage;
}

void MainState::SpeedButton3Click() {
    auto snapshot = history().snapshot();
    // Lucky numbers were drawn on Saturdays and on Wednesdays from different dates on; Sunday drawings never
    // count.
    double saturdayStart = std::max(luckySaturdayStart(), DateTimePicker2);
    double wednesdayStart = std::max(luckyWednesdayStart(), DateTimePicker2);
    double end = DateTimePicker1;
    std::array<int, 43> counts{};
    for (const TZiehung& z : snapshot->records) {
        if (z.Datum > end) continue;
        int weekday = weekdayOf(z.Datum);
        bool saturday = z.Datum >= saturdayStart && weekday == Qt::Saturday && params.CheckBox[16];
        bool wednesday = z.Datum >= wednesdayStart && weekday == Qt::Wednesday && params.CheckBox[17];
        if ((saturday || wednesday) && hasCounter(counts, z.Glueckszahl)) ++counts[z.Glueckszahl];
    }
    publish(Chart1, luckyChart(counts, messages.text(3)));
    statisticPage.clear();
}

void MainState::SuperseltenClick() {
    SpeedButton3Click();
    statisticPage = kChartPage;
}

void MainState::Button8Click() {
    auto snapshot = history().snapshot();
    aktDatum = std::max(luckyOverdueStart(), DateTimePicker2);
    double end = DateTimePicker1;
    // Unlike the overdue numbers these start at 0: a lucky number not drawn in the range holds n, not n + 1.
    std::array<int, 43> since{};
    for (const TZiehung& z : snapshot->records) {
        if (!inRange(z.Datum, aktDatum, StartDate::NotCounted, end) || !passesDayFilter(z.Datum)) continue;
        for (int x = 1; x <= 6; ++x) ++since[x];
        if (hasCounter(since, z.Glueckszahl)) since[z.Glueckszahl] = 1;
    }
    publish(Chart1, luckyChart(since, messages.text(38)));
    statisticPage.clear();
}

void MainState::SpeedButton34Click() {
    Button8Click();
    statisticPage = kChartPage;
}

}  // namespace ko
