// Helpers for the statistics tests: a message list whose lines name their numbers, the bars of a chart.
#pragma once

#include <QStringList>
#include <vector>

#include "TestHistory.h"
#include "statistics/ChartData.h"

namespace kotest {

// Line N reads "MN", so a title shows which lines it was built from.
inline QStringList statisticsMessageLines() {
    QStringList lines;
    for (int n = 0; n < 60; ++n) lines << QStringLiteral("M%1").arg(n);
    return lines;
}

inline std::vector<double> barValues(const ko::ChartData& chart) {
    std::vector<double> values;
    for (const ko::ChartPoint& p : chart.points) values.push_back(p.y);
    return values;
}

inline std::vector<double> barPositions(const ko::ChartData& chart) {
    std::vector<double> xs;
    for (const ko::ChartPoint& p : chart.points) xs.push_back(p.x);
    return xs;
}

// The bar at x, or -1 when the chart has none there.
inline double bar(const ko::ChartData& chart, double x) {
    for (const ko::ChartPoint& p : chart.points)
        if (p.x == x) return p.y;
    return -1;
}

// A main state over the records with the statistics range from..to and the numbered message list.
struct StatisticsFixture : Fixture {
    StatisticsFixture(const std::vector<ko::TZiehung>& records, QDate from, QDate to) : Fixture(records) {
        state.messages.setLines(statisticsMessageLines());
        state.setDateTimePicker2(ko::dayCount(from));
        state.setDateTimePicker1(ko::dayCount(to));
    }
};

inline double day(int year, int month, int dayOfMonth) {
    return ko::dayCount(QDate(year, month, dayOfMonth));
}

}  // namespace kotest
