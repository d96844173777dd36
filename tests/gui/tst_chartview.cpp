// The chart view: bar colours and heights, the fixed and the automatic left axis, value marks, title lines.
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "ChartView.h"

namespace {

// The heights 1, 2 and 4 double from bar to bar, which makes the proportions easy to check, and
// the three colours cover both explicit ones and the default. `low` and `high` are the bounds for
// a fixed axis.
ko::ChartData threeBars(bool fixed, double low = 0, double high = 0) {
    ko::ChartData data;
    data.points = {
        {1, 1, ko::PointColour::Red}, {2, 2, ko::PointColour::Green}, {3, 4, ko::PointColour::Default}};
    data.axisFixed = fixed;
    data.axisMin = low;
    data.axisMax = high;
    data.bottomTitle = QStringLiteral("Ziehungen: 3");
    data.marksVisible = false;
    return data;
}

// grab() renders the view without it having been shown, so the colour tests need no window on the
// screen.
QColor colourAt(ChartView& view, QPointF point) { return view.grab().toImage().pixelColor(point.toPoint()); }

}  // namespace

class ChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void barsTakeThePointColoursOrTheSeriesColour() {
        ChartView view;
        view.resize(400, 300);
        view.setSeriesColour(Qt::blue);
        view.setData(threeBars(false));
        QCOMPARE(colourAt(view, view.barRect(0).center()), QColor(255, 0, 0));
        QCOMPARE(colourAt(view, view.barRect(1).center()), QColor(0, 128, 0));
        // The third point has the colour Default and so takes the blue of the series, while the
        // first two keep their own.
        QCOMPARE(colourAt(view, view.barRect(2).center()), QColor(Qt::blue));
    }

    void automaticAxisStartsAtZero() {
        ChartView view;
        view.resize(400, 300);
        view.setData(threeBars(false));
        QCOMPARE(view.leftAxis().low, 0.0);
        QVERIFY(view.leftAxis().high >= 4);
        // On an axis from 0 the heights are proportional to the values, 4 to 1 here and 2 to 1
        // below; less than a pixel is allowed for rounding.
        QVERIFY(qAbs(view.barRect(2).height() - 4 * view.barRect(0).height()) < 1);
        QVERIFY(qAbs(view.barRect(1).height() - 2 * view.barRect(0).height()) < 1);
        QCOMPARE(view.barRect(0).bottom(), view.plotRect().bottom());
    }

    // Fixed to the smallest and largest bar, as the calculation reads them back; the drawing adds a stub
    // for the smallest bar and room above the largest, whose value gets a label of its own.
    void fixedAxisKeepsTheDataBoundsAndPadsTheDrawing() {
        ChartView view;
        view.resize(400, 300);
        view.setData(threeBars(true, 1, 4));
        QCOMPARE(view.leftAxis().low, 1.0);
        QCOMPARE(view.leftAxis().high, 4.0);
        // leftAxis() keeps the exact bounds 1 and 4, while drawnAxis() is wider. Drawn from 1
        // itself, the bar of value 1 would have no height.
        QVERIFY(view.drawnAxis().low >= 0 && view.drawnAxis().low < 1);
        QVERIFY(view.drawnAxis().high > 4);
        QVERIFY(view.barRect(0).height() >= 3);
        QCOMPARE(view.barRect(0).bottom(), view.plotRect().bottom());
        QVERIFY(view.barRect(2).top() > view.plotRect().top() + 3);
        // The stub must not disturb the order: the bars still rise with the values 1, 2 and 4.
        QVERIFY(view.barRect(1).height() > view.barRect(0).height());
        QVERIFY(view.barRect(2).height() > view.barRect(1).height());
    }

    void aBarsTooltipIsItsValue() {
        ChartView view;
        view.resize(400, 300);
        view.setData(threeBars(true, 1, 4));
        view.show();
        // The tooltip is placed at a global position and belongs to a window, so the view must be
        // on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto tipAt = [&view](QPointF pos) {
            // Sent directly, so the test need not hover and wait for the delay of the tooltip.
            QHelpEvent help(QEvent::ToolTip, pos.toPoint(), view.mapToGlobal(pos.toPoint()));
            QCoreApplication::sendEvent(&view, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipAt(view.barRect(2).center()), QStringLiteral("3: 4"));
        // Above a bar, in its column, as well: the smallest bar is hard to hit.
        QCOMPARE(tipAt(QPointF(view.barRect(0).center().x(), view.plotRect().top() + 2)),
                 QStringLiteral("1: 1"));
        tipAt(QPointF(1, 1));  // outside the plot: no bar, no tooltip
        // A tooltip may take a moment to hide, so the check is repeated until it holds or times
        // out.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void equalBoundsAndEmptyChartsStillDraw() {
        ChartView view;
        view.resize(400, 300);
        ko::ChartData zeros = threeBars(true, 0, 0);
        // All bars equal means bounds of 0 and 0, a span no height can be scaled by; the axis
        // widens to 0 to 1, and a bar of 0 stays empty.
        for (ko::ChartPoint& p : zeros.points) p.y = 0;
        view.setData(zeros);
        QCOMPARE(view.leftAxis().low, 0.0);
        QCOMPARE(view.leftAxis().high, 1.0);
        QVERIFY(view.barRect(1).isEmpty());
        QVERIFY(!view.grab().isNull());

        view.setData(ko::ChartData{});
        // Without points index 0 does not exist, and barRect() must answer with an empty
        // rectangle.
        QVERIFY(view.barRect(0).isEmpty());
        QVERIFY(!view.grab().isNull());
    }

    void valueMarksAndTitleLines() {
        ChartView view;
        view.resize(400, 300);
        ko::ChartData data = threeBars(false);
        view.setData(data);
        QRectF withoutMarks = view.plotRect();
        QImage plain = view.grab().toImage();
        data.marksVisible = true;
        view.setData(data);
        // The marks stand above the bars, so the plot gives up room at the top for them.
        QVERIFY(view.plotRect().top() > withoutMarks.top());
        QVERIFY(view.grab().toImage() != plain);

        // Measured again with the marks on, so that the further shift comes from the title lines
        // alone.
        double top = view.plotRect().top();
        view.setTitleLines({QStringLiteral("erste Zeile"), QStringLiteral("zweite Zeile")});
        QVERIFY(view.plotRect().top() > top);
    }
};

QTEST_MAIN(ChartViewTest)
#include "tst_chartview.moc"
