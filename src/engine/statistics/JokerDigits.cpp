// How often, or how long ago, each Joker digit came at one position or at all six.
#include <algorithm>
#include <stdexcept>

#include "statistics/Statistics.h"
#include "statistics/StatisticsSupport.h"

namespace ko::statistics {

namespace {
// Counts Joker digits over a date range, either as frequencies or as the number of drawings since
// each digit last came, and makes a chart of ten points from them. A record whose six digits are
// all 0 counts as having no Joker number: jokerDigits skips it, so it neither ages the counters
// nor enters the average.
bool hasJokerNumber(const TZiehung& z) {
    return std::any_of(z.Joker.begin(), z.Joker.end(), [](uint8_t digit) { return digit != 0; });
}
}  // namespace

void checkJokerPosition(int position) {
    if (position < 1 || position > kAllJokerPositions)
        throw std::out_of_range("Joker digit position outside 1 to 7");
}

ChartData jokerDigits(const HistorySnapshot& history, double start, double end, int position,
                      JokerCount count, const MessageList& messages) {
    checkJokerPosition(position);
    const bool outstanding = count == JokerCount::Outstanding;
    const int first = position == kAllJokerPositions ? 0 : position - 1;
    const int last = position == kAllJokerPositions ? 5 : position - 1;
    std::array<int, 10> counts{};
    double total = 0;
    int n = 0;
    for (const TZiehung& z : history.records) {
        if (!inRange(z.Datum, start, StartDate::Counted, end) || !hasJokerNumber(z)) continue;
        // Every counter ages by one before the digits of this drawing are set to 1. A digit in the
        // last counted record thus ends at 1, one last seen two records earlier at 3.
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
        // The average is per drawing, not per digit: with all six positions it is the mean digit
        // sum.
        for (int q = first; q <= last; ++q) total += z.Joker[q];
        ++n;
    }
    ChartData chart;
    for (int x = 0; x <= 9; ++x) chart.points.push_back({double(x), double(counts[x]), PointColour::Green});
    setAxisToPoints(chart, true);
    chart.bottomTitle = messages.text(kDistributionTitle) + QStringLiteral("  ") +
                        messages.text(kDrawingsWord) + QStringLiteral(": ") + QString::number(n) +
                        QStringLiteral("    ") + messages.text(kAverageWord) + QStringLiteral(": ") +
                        roundedRatio(total, n);
    return chart;
}

}  // namespace ko::statistics
