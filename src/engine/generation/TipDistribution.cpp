// The tip distribution: the numbers of the tip rows counted in the order of their boxes.
#include "generation/TipDistribution.h"

#include "core/IntConv.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

namespace {
constexpr int kBottomTitle = 29;
}  // namespace

ChartData tipDistribution(const std::array<TipRow, 14>& rows, const MessageList& messages) {
    // The boxes by their numbers: rows 1 to 12 in order, then 96 to 107, alternating rows 13 and 14.
    std::vector<const QString*> boxes;
    for (int r = 0; r < 12; ++r)
        for (const QString& box : rows[r].boxes) boxes.push_back(&box);
    for (size_t b = 0; b < 6; ++b) {
        boxes.push_back(&rows[12].boxes[b]);
        boxes.push_back(&rows[13].boxes[b]);
    }
    std::array<int, 43> counts{};
    for (const QString* box : boxes) {
        auto n = toInt(*box);
        if (!n || !statistics::hasCounter(counts, *n)) break;
        ++counts[*n];
    }
    ChartData chart;
    for (int x = 1; x <= 42; ++x)
        chart.points.push_back({double(x), double(counts[x]), statistics::primeColour(x)});
    statistics::setAxisToPoints(chart, true);
    chart.bottomTitle = messages.text(kBottomTitle);
    return chart;
}

}  // namespace ko
