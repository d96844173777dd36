// The helpers of the statistics tests.
#include "support/StatisticsTestSupport.h"

namespace kotest {

// Makes numbered message lines and reads charts back as plain numbers; heights and positions both
// keep the order of the points, so the same index means the same bar.
QStringList statisticsMessageLines() {
    QStringList lines;
    for (int n = 0; n < 60; ++n) lines << QStringLiteral("M%1").arg(n);
    return lines;
}

std::vector<double> barValues(const ko::ChartData& chart) {
    std::vector<double> values;
    for (const ko::ChartPoint& p : chart.points) values.push_back(p.y);
    return values;
}

std::vector<double> barPositions(const ko::ChartData& chart) {
    std::vector<double> xs;
    for (const ko::ChartPoint& p : chart.points) xs.push_back(p.x);
    return xs;
}

// Compares x exactly; when several points share it, the first one counts.
double bar(const ko::ChartData& chart, double x) {
    for (const ko::ChartPoint& p : chart.points)
        if (p.x == x) return p.y;
    return -1;
}

double day(int year, int month, int dayOfMonth) { return ko::dayCount(QDate(year, month, dayOfMonth)); }

}  // namespace kotest
