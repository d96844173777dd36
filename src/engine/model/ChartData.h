// What a statistic leaves for a chart: points with their colours, the left axis, the bottom title.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace ko {

// Default is the series colour; Red and Green are set by the statistic itself.
enum class PointColour { Default, Red, Green };

struct ChartPoint {
    double x = 0;
    double y = 0;
    PointColour colour = PointColour::Default;
};

struct ChartData {
    std::vector<ChartPoint> points;
    bool axisFixed = false;  // left axis fixed to [axisMin, axisMax]; otherwise automatic
    // With automatic scaling the statistics still leave the smallest and the largest point value here, the
    // bounds the automatic axis spans, for the calculation to read.
    double axisMin = 0;
    double axisMax = 0;
    QString bottomTitle;
    bool marksVisible = true;  // the value marks above the bars

    // Another statistic's points, axis and titles; the value-mark switch belongs to the chart and stays.
    void show(ChartData content) {
        content.marksVisible = marksVisible;
        *this = std::move(content);
    }
};

}  // namespace ko
