// A small bar chart as an icon.
#include "widgets/ChartIcon.h"

#include <QPainter>
#include <QPixmap>

// Paints 16 by 16 icons in the caller's colour on a transparent ground, using plain QPainter
// strokes.
QIcon barChartIcon(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int heights[] = {9, 14, 6, 11};
    // y counts down from the top, so 16 - height stands each bar on the bottom edge: the first, 9
    // high, fills y 7 to 15.
    for (int i = 0; i < 4; ++i) painter.fillRect(1 + 4 * i, 16 - heights[i], 3, heights[i], colour);
    return QIcon(pixmap);
}

QIcon magnifierIcon(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(pixmap);
}
