// ChartView: a flat bar chart drawn from the engine's chart data, as Chart1 and Chart2 show their statistics.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include "model/ChartData.h"

// One bar per point in the point's colour (or the series colour), the left axis fixed to the data's bounds or
// scaled automatically, the bottom axis labelled with the points' x values and titled, value marks above the
// bars when the data asks for them, optional title lines above the plot. No legend, no 3D.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    void setData(const ko::ChartData& data);
    const ko::ChartData& data() const { return data_; }
    // The colour of the points left in the series colour (Series2 is green).
    void setSeriesColour(const QColor& colour);
    QColor seriesColour() const { return seriesColour_; }
    // Lines above the plot, as Chart2 carries its two-line title; none by default.
    void setTitleLines(const QStringList& lines);
    const QStringList& titleLines() const { return titleLines_; }

    static QColor colourOf(ko::PointColour colour, const QColor& seriesColour);

    // The left axis: the data's fixed bounds, or the automatic span rounded out to whole steps.
    struct AxisRange {
        double low = 0, high = 1;
    };
    AxisRange leftAxis() const;
    // The span the plot shows: the left axis with a little room above its maximum and, when its minimum lies
    // above 0, below its minimum, so the smallest bar still shows and the largest does not touch the frame.
    AxisRange drawnAxis() const;
    // Where bar i stands, in widget coordinates; empty when its value lies at or below 0 or the shown span.
    QRectF barRect(int index) const;
    QRectF plotRect() const;
    // The index of the bar whose column holds `pos`, or -1.
    int barAt(QPointF pos) const;

    QSize sizeHint() const override { return {560, 380}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A bar's tooltip is its value.
    bool event(QEvent* event) override;

private:
    double tickStep(const AxisRange& axis) const;
    double yOf(double value, const AxisRange& axis) const;
    void drawLeftAxis(QPainter& painter, const AxisRange& axis) const;
    void drawAxisLabel(QPainter& painter, double value, const AxisRange& axis) const;
    void drawBars(QPainter& painter, const AxisRange& axis) const;
    void drawBottomAxis(QPainter& painter) const;
    void drawTitles(QPainter& painter) const;

    ko::ChartData data_;
    QColor seriesColour_{0, 128, 0};
    QStringList titleLines_;
};
