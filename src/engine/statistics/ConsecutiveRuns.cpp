// Button2Click, Button3Click, Button4Click: in how many drawings each run of consecutive numbers came.
#include <algorithm>

#include "app/MainState.h"
#include "statistics/StatisticsSupport.h"

namespace ko {

using namespace statistics;

namespace {

// What differs between the three group sizes.
struct RunShape {
    int lastStart;   // the run starts the count visits: 1 to lastStart
    int lastPoint;   // the chart shows the points 1 to lastPoint
    int groupWord;   // message line of "Paare", "Dreier", "Vierer"
    bool fixedAxis;  // otherwise the left axis scales automatically
    bool storesEnd;  // the end date goes into dfb
};

RunShape shapeOf(int groupSize) {
    switch (groupSize) {
        case 2:
            return {41, 41, 9, true, false};
        case 3:
            return {40, 40, 11, true, true};
        default:
            return {40, 42, 15, false, true};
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

// One procedure for the three group sizes. It leaves the last drawing of the range in the check drawing and
// the last row check's result, as checking each run against each drawing always has.
void runStatistic(MainState& s, int groupSize) {
    auto snapshot = s.history().snapshot();
    const RunShape shape = shapeOf(groupSize);
    s.aktDatum = s.DateTimePicker2;
    double end = s.DateTimePicker1;
    if (shape.storesEnd) s.dfb = end;
    std::array<int, 43> counts{};
    int n = 0, found = 0;
    for (size_t index = 0; index < snapshot->size(); ++index) {
        const TZiehung& z = snapshot->records[index];
        if (!inRange(z.Datum, s.aktDatum, StartDate::NotCounted, end) || !s.passesDayFilter(z.Datum))
            continue;
        ++n;
        for (int i = 1; i <= 8; ++i) s.Zahl[i] = z.numberByte(i);
        for (int start = 1; start <= shape.lastStart; ++start)
            if (runDrawn(*snapshot, index, s.Zahl, start, groupSize)) {
                ++counts[start];
                ++found;
            }
    }
    if (n > 0) s.rowCheck = Zettelcheck(runRow(shape.lastStart, groupSize), QStringLiteral("0"), s.Zahl);

    ChartData chart;
    for (int x = 1; x <= shape.lastPoint; ++x) chart.points.push_back({double(x), double(counts[x])});
    setAxisToPoints(chart, shape.fixedAxis);
    const MessageList& m = s.messages;
    chart.bottomTitle = m.text(1) + QStringLiteral(": ") + QString::number(n) + QStringLiteral("     ") +
                        m.text(shape.groupWord) + u' ' + m.text(10) + QStringLiteral(" : ") +
                        QString::number(found);
    publish(s.Chart1, std::move(chart));
    s.statisticPage = kChartPage;
}

}  // namespace

void MainState::Button2Click() { runStatistic(*this, 2); }
void MainState::Button3Click() { runStatistic(*this, 3); }
void MainState::Button4Click() { runStatistic(*this, 4); }

}  // namespace ko
