// What the statistics share.
#include "statistics/StatisticsSupport.h"

#include <QDate>
#include <algorithm>

#include "core/Dates.h"
#include "statistics/Statistics.h"

namespace ko::statistics {

// With start 100 and end 110, date 100 passes only as Counted, while 110 passes either way.
bool inRange(double date, double start, StartDate startDate, double end) {
    bool afterStart = startDate == StartDate::Counted ? date >= start : date > start;
    return afterStart && date <= end;
}

bool DayFilter::passes(double date) const {
    // This shortcut also admits drawings on other weekdays, which the test below would reject.
    if (saturdays && wednesdays) return true;
    return (saturdays && isSaturdayOrSunday(date)) || (wednesdays && isWednesday(date));
}

double luckySaturdayStart() { return dayCount(QDate(1991, 12, 7)); }
double luckyWednesdayStart() { return dayCount(QDate(1995, 12, 1)); }
double luckyOverdueStart() { return dayCount(QDate(1995, 8, 1)); }

// The table stops at 41 because the numbers end at 42; a larger prime such as 43 yields false.
bool isPrime(int number) {
    static constexpr std::array kPrimes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
    return std::find(kPrimes.begin(), kPrimes.end(), number) != kPrimes.end();
}

PointColour primeColour(int number) { return isPrime(number) ? PointColour::Red : PointColour::Green; }

void setAxisToPoints(ChartData& chart, bool fixed) {
    chart.axisFixed = fixed;
    // Set before the early return so that a chart without points gets the axis 0 to 0; the
    // iterators below may only be dereferenced when there are points.
    chart.axisMin = chart.axisMax = 0;
    if (chart.points.empty()) return;
    auto [low, high] =
        std::minmax_element(chart.points.begin(), chart.points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
    chart.axisMin = low->y;
    chart.axisMax = high->y;
}

QString roundedRatio(double total, int n) {
    if (n == 0) return QStringLiteral("-");
    // 32.5 becomes 32 and 33.5 becomes 34.
    return QString::number(static_cast<qint64>(roundHalfEven(total / n)));
}

}  // namespace ko::statistics
