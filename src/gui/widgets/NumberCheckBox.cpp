// A number box with its weight.
#include "widgets/NumberCheckBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// Room kept for the weight even while it is short, so the boxes do not shift as weights grow.
const QString kWeightRoom = QStringLiteral("99");
const QColor kWeightColour(0, 0, 160);
}  // namespace

NumberCheckBox::NumberCheckBox(int number, QWidget* parent)
    : QCheckBox(QString::number(number), parent), number_(number) {
    setObjectName(QStringLiteral("CheckBox%1").arg(number));
}

void NumberCheckBox::setWeight(const QString& weight) {
    if (weight == weight_) return;
    weight_ = weight;
    setToolTip(weight);
    updateGeometry();
    update();
}

void NumberCheckBox::setBackground(const QColor& colour) {
    if (colour == background_) return;
    background_ = colour;
    update();
}

QFont NumberCheckBox::weightFont() const {
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.75);
    return small;
}

int NumberCheckBox::weightWidth() const {
    QFontMetrics metrics(weightFont());
    return std::max(metrics.horizontalAdvance(weight_), metrics.horizontalAdvance(kWeightRoom)) +
           metrics.horizontalAdvance(u' ');
}

QSize NumberCheckBox::sizeHint() const {
    QSize size = QCheckBox::sizeHint();
    return {size.width() + weightWidth(), size.height()};
}

QSize NumberCheckBox::minimumSizeHint() const { return sizeHint(); }

void NumberCheckBox::paintEvent(QPaintEvent* event) {
    // Painted here rather than through the palette, whose colours the style also draws the check mark with.
    QPainter(this).fillRect(rect(), background_);
    QCheckBox::paintEvent(event);
    // The weight stands small and raised right after the number, in a colour of its own, so it reads as the
    // number's and not as the next box's.
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect caption = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    int x =
        caption.left() + fontMetrics().horizontalAdvance(text()) + fontMetrics().horizontalAdvance(u' ') / 2;
    QPainter painter(this);
    painter.setFont(weightFont());
    painter.setPen(isEnabled() ? kWeightColour : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(x, 0, width() - x, caption.center().y() + 1), Qt::AlignLeft | Qt::AlignVCenter,
                     weight_);
}

void NumberCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    QCheckBox::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint())) emit released(event->button());
}

void NumberCheckBox::enterEvent(QEnterEvent* event) {
    QCheckBox::enterEvent(event);
    emit hovered();
}

bool NumberCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }
