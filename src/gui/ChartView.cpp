// The bar chart of the statistics.
#include "ChartView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// Draws points as bars, working out all geometry anew from the data, the font and the widget's
// size at every paint or mouse query. leftAxis() settles the value range, drawnAxis() widens it,
// and yOf() turns values into pixels within plotRect(). Bars, grid lines and marks share that
// mapping, so they line up. The setters only store their value and ask for a repaint.
constexpr double kBarShare = 0.7;  // of the space each point has
constexpr int kMargin = 6;
constexpr int kTickLength = 4;
constexpr int kMinTickSpacing = 28;  // pixels between two labels of the left axis
// Shares of the left axis's span added to the plot: room above the largest bar, and below a minimum above 0 a
// stub for the smallest.
constexpr double kRoomAbove = 0.08;
constexpr double kStubBelow = 0.05;

QString valueText(double value) {
    // Whole numbers go through qint64 because 'g' with six digits would show 1234567 as
    // 1.23457e+06.
    return value == std::floor(value) ? QString::number(static_cast<qint64>(value))
                                      : QString::number(value, 'g', 6);
}

// 1, 2 or 5 times a power of ten: the smallest such step not below `rough`.
double niceStep(double rough) {
    // Written as a negation so that NaN ends here too, along with zero and negative input, for
    // which log10 has no usable result.
    if (!(rough > 0)) return 1;
    // For 37 the power is 10; 10 and 20 are too small, so the step is 50.
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) return factor * power;
    // Reached only if rounding in log10 or pow leaves even ten times the power below `rough`.
    return 10 * power;
}

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent() has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Window);
    // The chart takes the room a page has to spare, not the controls around it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::setData(const ko::ChartData& data) {
    data_ = data;
    update();
}

void ChartView::setSeriesColour(const QColor& colour) {
    seriesColour_ = colour;
    update();
}

void ChartView::setTitleLines(const QStringList& lines) {
    titleLines_ = lines;
    update();
}

QColor ChartView::colourOf(ko::PointColour colour, const QColor& seriesColour) {
    switch (colour) {
        case ko::PointColour::Red:
            return QColor(255, 0, 0);
        case ko::PointColour::Green:
            return QColor(0, 128, 0);
        default:
            return seriesColour;
    }
}

ChartView::AxisRange ChartView::leftAxis() const {
    if (data_.axisFixed) {
        // A range of one value (all bars equal) still needs a height to draw in.
        if (data_.axisMax > data_.axisMin) return {data_.axisMin, data_.axisMax};
        // Bars all at 5 get the range 4 to 6, bars all at 0 get 0 to 1; the lower end is not
        // pushed below 0 for counts.
        return {data_.axisMin >= 1 ? data_.axisMin - 1 : data_.axisMin, data_.axisMax + 1};
    }
    // Both ends start at 0, so the automatic range includes 0 whatever the points are.
    double low = 0, high = 0;
    for (const ko::ChartPoint& p : data_.points) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // True only without points or with all values 0; the range becomes 0 to 1, which keeps later
    // divisions by the span valid.
    if (high <= low) high = low + 1;
    AxisRange axis{low, high};
    double step = tickStep(axis);
    // With values up to 37 and a plot 280 pixels high, ten ticks fit, 3.7 is rounded up to a step
    // of 5, and the axis ends at 40.
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

ChartView::AxisRange ChartView::drawnAxis() const {
    AxisRange axis = leftAxis();
    double span = axis.high - axis.low;
    // A fixed axis from 10 to 30 is drawn from 9 to 31.6. The stub stops at 0, so an axis from 1
    // to 101 starts at 0 and not at -4.
    double low = axis.low > 0 ? std::max(0.0, axis.low - span * kStubBelow) : axis.low;
    return {low, axis.high + span * kRoomAbove};
}

double ChartView::tickStep(const AxisRange& axis) const {
    // At least one tick, so a very low plot does not divide by a number near 0.
    double ticks = std::max(1.0, plotRect().height() / kMinTickSpacing);
    double step = niceStep((axis.high - axis.low) / ticks);
    return std::max(step, 1.0);  // the statistics count: no ticks between whole numbers
}

QRectF ChartView::plotRect() const {
    QFontMetrics fm(font());
    // Has to match drawTitles(), which puts one font height per line below the top margin.
    double titleHeight = titleLines_.size() * fm.height() + (titleLines_.isEmpty() ? 0 : kMargin);
    double marksHeight = data_.marksVisible ? fm.height() : 0;
    // Room for half a label above the top tick.
    double top = std::max<double>(kMargin, fm.height() / 2.0 + 1) + titleHeight + marksHeight;
    double left = kMargin + fm.horizontalAdvance(QStringLiteral("00000")) + kTickLength;
    // From the plot downwards this leaves room for the ticks, a line of x labels, the bottom title
    // and the margin, as drawBottomAxis() uses them.
    double bottom = height() - kMargin - 2 * fm.height() - kTickLength;
    // In a widget too small for its texts the corners change places; normalized() keeps width and
    // height from going negative.
    return QRectF(QPointF(left, top), QPointF(width() - kMargin - 1, bottom)).normalized();
}

double ChartView::yOf(double value, const AxisRange& axis) const {
    QRectF plot = plotRect();
    // Needs high to differ from low. On an axis from 0 to 40 the value 10 gives 0.25, a quarter of
    // the height above the bottom; values outside the axis land on its edge.
    double share = (value - axis.low) / (axis.high - axis.low);
    return plot.bottom() - std::clamp(share, 0.0, 1.0) * plot.height();
}

QRectF ChartView::barRect(int index) const {
    // Without points no index is valid, so the division by their number below is never reached
    // with 0.
    if (index < 0 || index >= static_cast<int>(data_.points.size())) return {};
    QRectF plot = plotRect();
    AxisRange axis = drawnAxis();
    double slot = plot.width() / data_.points.size();
    double barWidth = std::max(1.0, slot * kBarShare);
    // Centres the bar in its slot: a slot of 20 pixels holds a bar of 14 with 3 free on either
    // side.
    double left = plot.left() + index * slot + (slot - barWidth) / 2;
    // Bars grow from 0; a span that starts above 0 cuts them off at its bottom.
    double base = yOf(std::max(0.0, axis.low), axis);
    double top = yOf(data_.points[index].y, axis);
    // Pixel rows count downwards, so a top at or below the base means there is nothing to show.
    if (top >= base) return {};
    return QRectF(left, top, barWidth, base - top);
}

int ChartView::barAt(QPointF pos) const {
    QRectF plot = plotRect();
    if (data_.points.empty() || !plot.contains(pos)) return -1;
    // The whole slot counts, including the gaps beside the bar and the space above it, so small
    // bars are easy to hit.
    int index = static_cast<int>((pos.x() - plot.left()) / (plot.width() / data_.points.size()));
    // A position on the plot's right edge can yield the number of points itself, which is one too
    // many.
    return std::clamp(index, 0, static_cast<int>(data_.points.size()) - 1);
}

bool ChartView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    int index = barAt(help->pos());
    if (index < 0) {
        QToolTip::hideText();
        return true;
    }
    const ko::ChartPoint& p = data_.points[index];
    QToolTip::showText(help->globalPos(), valueText(p.x) + QStringLiteral(": ") + valueText(p.y), this);
    return true;
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(plotRect(), Qt::white);
    // The order of drawing matters: grid lines go under the bars, and the bottom axis is drawn
    // over their feet.
    AxisRange axis = drawnAxis();
    drawLeftAxis(painter, axis);
    drawBars(painter, axis);
    drawBottomAxis(painter);
    drawTitles(painter);
}

void ChartView::drawLeftAxis(QPainter& painter, const AxisRange& axis) const {
    QRectF plot = plotRect();
    QFontMetrics fm(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The largest value has a label of its own; the ticks next to it leave it room.
    double top = leftAxis().high, topY = yOf(top, axis);
    double step = tickStep(axis);
    // Starts at the first multiple of the step inside the drawn span; the small allowance keeps a
    // last tick that summed rounding errors push just past the end.
    for (double value = std::ceil(axis.low / step) * step; value <= axis.high + step / 1e6; value += step) {
        double y = yOf(value, axis);
        // Set on every pass, as drawAxisLabel() leaves the painter with the text colour.
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(plot.left() + 1, y), QPointF(plot.right(), y));
        // A tick too close to the top label loses its mark and number but keeps its grid line.
        if (std::abs(y - topY) >= fm.height()) drawAxisLabel(painter, value, axis);
    }
    drawAxisLabel(painter, top, axis);
}

void ChartView::drawAxisLabel(QPainter& painter, double value, const AxisRange& axis) const {
    QRectF plot = plotRect();
    QFontMetrics fm(font());
    double y = yOf(value, axis);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
    QRectF label(0, y - fm.height() / 2.0, plot.left() - kTickLength - 2, fm.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, valueText(value));
}

void ChartView::drawBars(QPainter& painter, const AxisRange& axis) const {
    QFontMetrics fm(font());
    painter.save();
    for (int i = 0; i < static_cast<int>(data_.points.size()); ++i) {
        const ko::ChartPoint& p = data_.points[i];
        QRectF bar = barRect(i);
        if (!bar.isEmpty()) painter.fillRect(bar, colourOf(p.colour, seriesColour_));
        if (!data_.marksVisible) continue;
        double plotLeft = plotRect().left(), slot = plotRect().width() / data_.points.size();
        // Three slots wide and centred on the bar, so a number broader than its slot is not cut
        // off. It stands there for a value without a visible bar too.
        QRectF mark(plotLeft + i * slot - slot, yOf(p.y, axis) - fm.height() - 1, 3 * slot, fm.height());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(mark, Qt::AlignHCenter | Qt::AlignBottom, valueText(p.y));
    }
    painter.restore();
}

void ChartView::drawBottomAxis(QPainter& painter) const {
    QRectF plot = plotRect();
    QFontMetrics fm(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    int count = static_cast<int>(data_.points.size());
    // Without points there is no slot width to divide by; the axis line and the title are still
    // drawn.
    if (count > 0) {
        double slot = plot.width() / count;
        int widest = 0;
        for (const ko::ChartPoint& p : data_.points)
            widest = std::max(widest, fm.horizontalAdvance(valueText(p.x)));
        // Every label where they fit, else every second, fifth, tenth, ...
        int every = static_cast<int>(niceStep((widest + 4) / slot));
        // Labels 30 pixels wide in slots of 10 give 3.4, so every fifth is drawn. Very wide slots
        // give a step below 1, which the cast turns into 0; the lower limit of 1 keeps the loop
        // moving.
        for (int i = 0; i < count; i += std::max(1, every)) {
            double x = plot.left() + (i + 0.5) * slot;
            painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
            QRectF label(x - widest, plot.bottom() + kTickLength, 2.0 * widest, fm.height());
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, valueText(data_.points[i].x));
        }
    }
    // One font height below the ticks, which clears the row of x labels.
    QRectF title(0, plot.bottom() + kTickLength + fm.height(), width(), fm.height());
    painter.drawText(title, Qt::AlignHCenter | Qt::AlignTop, data_.bottomTitle);
}

void ChartView::drawTitles(QPainter& painter) const {
    QFontMetrics fm(font());
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < titleLines_.size(); ++i)
        painter.drawText(QRectF(0, kMargin + i * fm.height(), width(), fm.height()),
                         Qt::AlignHCenter | Qt::AlignTop, titleLines_[i]);
}
