// Helpers for the statistics tests: a message list whose lines name their numbers, the bars of a chart.
#pragma once

#include <QStringList>
#include <vector>

#include "model/ChartData.h"
#include "support/TestHistory.h"

namespace kotest {

// Line N reads "MN", so a title shows which lines it was built from.
QStringList statisticsMessageLines();
// The heights of the bars, and where they stand.
std::vector<double> barValues(const ko::ChartData& chart);
std::vector<double> barPositions(const ko::ChartData& chart);
// The bar at x, or -1 when the chart has none there.
double bar(const ko::ChartData& chart, double x);

// A main state over the records with the statistics range from..to and the numbered message list.
struct StatisticsFixture : Fixture {
    StatisticsFixture(const std::vector<ko::TZiehung>& records, QDate from, QDate to) : Fixture(records) {
        state.setMessageLines(statisticsMessageLines());
        state.setDateTimePicker2(ko::dayCount(from));
        state.setDateTimePicker1(ko::dayCount(to));
    }
};

// The day count of a date.
double day(int year, int month, int dayOfMonth);

}  // namespace kotest
