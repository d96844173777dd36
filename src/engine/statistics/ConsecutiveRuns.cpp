// Pairs, triples and quadruples: in how many drawings each run of consecutive numbers came.
#include <algorithm>

#include "statistics/Statistics.h"
#include "statistics/StatisticsSupport.h"

namespace ko::statistics {

namespace {

// What differs between the three group sizes.
struct RunShape {
    int lastStart;   // the run starts the count visits: 1 to lastStart
    int lastPoint;   // the chart shows the points 1 to lastPoint
    int groupWord;   // message line of "Paare", "Dreier", "Vierer"
    bool fixedAxis;  // otherwise the left axis scales automatically
};

RunShape shapeOf(int groupSize) {
    switch (groupSize) {
        case 2:
            return {41, 41, 9, true};
        case 3:
            return {40, 40, 11, true};
        default:
            return {40, 42, 15, false};
    }
}

// The row the row check is given for a run: its numbers, then "0" for the free positions.
std::array<QString, 6> runRow(int start, int groupSize) {
    std::array<QString, 6> row;
    for (int k = 0; k < 6; ++k) row[k] = QString::number(k < groupSize ? start + k : 0);
    return row;
}

// Whether the row check of the run gives as many hits as the run has numbers. Where the drawing's mask
// describes it exactly (six different numbers 1 to 63) that is a mask test; any other record goes through the
// row check itself, whose hits a repeated number or a 0 matching the free positions can change.
bool runDrawn(const HistorySnapshot& history, size_t index, const CheckDrawing& Zahl, int start,
              int groupSize) {
    if (history.maskExact[index]) {
        uint64_t run = ((uint64_t(1) << groupSize) - 1) << start;
        return (history.numberMasks[index] & run) == run;
    }
    return Zettelcheck(runRow(start, groupSize), QStringLiteral("0"), Zahl).Gewinn == groupSize;
}

// One procedure for the three group sizes. It leaves the last drawing of the range and the last row check,
// as checking each run against each drawing always has.
VisitingResult runStatistic(const StatisticInput& in, int groupSize) {
    const RunShape shape = shapeOf(groupSize);
    std::array<int, 43> counts{};
    int n = 0, found = 0;
    VisitingResult result;
    for (size_t index = 0; index < in.history.size(); ++index) {
        const TZiehung& z = in.history.records[index];
        if (!inRange(z.Datum, in.start, StartDate::NotCounted, in.end) || !in.days.passes(z.Datum)) continue;
        ++n;
        const CheckDrawing& Zahl = result.lastDrawing.emplace(checkDrawingOf(z));
        for (int start = 1; start <= shape.lastStart; ++start)
            if (runDrawn(in.history, index, Zahl, start, groupSize)) {
                ++counts[start];
                ++found;
            }
    }
    if (result.lastDrawing)
        result.lastRowCheck =
            Zettelcheck(runRow(shape.lastStart, groupSize), QStringLiteral("0"), *result.lastDrawing);

    ChartData& chart = result.chart;
    for (int x = 1; x <= shape.lastPoint; ++x) chart.points.push_back({double(x), double(counts[x])});
    setAxisToPoints(chart, shape.fixedAxis);
    const MessageList& m = in.messages;
    chart.bottomTitle = m.text(kDrawingsWord) + QStringLiteral(": ") + QString::number(n) +
                        QStringLiteral("     ") + m.text(shape.groupWord) + u' ' + m.text(kFoundWord) +
                        QStringLiteral(" : ") + QString::number(found);
    return result;
}

}  // namespace

VisitingResult pairs(const StatisticInput& in) { return runStatistic(in, 2); }
VisitingResult triples(const StatisticInput& in) { return runStatistic(in, 3); }
VisitingResult quadruples(const StatisticInput& in) { return runStatistic(in, 4); }

}  // namespace ko::statistics
