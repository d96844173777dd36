// The test pictures of the two slips, drawn from the grid constants: boxes where the crosses fall.
#include <QFontMetricsF>
#include <QPainter>

#include "SlipRender.h"

namespace render {

namespace {

// Draws an empty slip as an image by running the same grid offsets that give the marks their
// places through a painter scaled to units. PictureDrawer works out the box size and shift once
// from the layout and the mark font; title, field and jokers then draw with them. Each drawing
// step sets its own pen and font, because the painter is shared and keeps what the step before
// left in it.
constexpr int kScale = 2;  // pixels per unit: 192 dots per inch
// The offsets the picture is drawn for: the designed TippLeft and TippTop.
constexpr ko::UnitPoint kDesignedOffsets{32, 53};

const QColor kNumberInk(214, 82, 38);
const QColor kLuckyInk(46, 110, 190);
const QColor kJokerInk(40, 140, 70);

class PictureDrawer {
public:
    PictureDrawer(QPainter& painter, ko::SlipLayout layout) : painter_(painter), layout_(layout) {
        const ko::SlipGrid& g = ko::slipGrid(layout);
        const ko::UnitRect box = ko::slipPictureBox(layout);
        QFontMetricsF metrics(markFont());
        // A box centred on the letter "x" drawn top-aligned at a mark's position.
        QPointF centre(metrics.horizontalAdvance(u'x') / 2, metrics.ascent() - metrics.xHeight() / 2);
        boxSize_ = QSizeF(g.b - 3, g.c - 4);
        // Turns a mark's paper position into the top-left corner of its box in the picture: to the
        // middle of the "x", back by half a box, then less the picture's own corner on the paper.
        boxShift_ = centre - QPointF(boxSize_.width() / 2, boxSize_.height() / 2) - QPointF(box.x, box.y);
    }

    void title() {
        QFont font = markFont();
        font.setPixelSize(12);
        painter_.setFont(font);
        painter_.setPen(Qt::darkGray);
        painter_.drawText(QPointF(22, 20), ko::slipLayoutName(layout_) + QStringLiteral(" \u2013 Testbild"));
    }

    void field(int slot) {
        const ko::UnitPoint origin = kDesignedOffsets + ko::slotOrigin(layout_, slot);
        // Starts null, and a null rectangle united with a box gives that box, so the extent ends
        // up spanning exactly the number and lucky boxes.
        QRectF extent;
        for (int n = 1; n <= 42; ++n)
            extent |= box(origin + ko::numberOffset(layout_, n), QString::number(n), kNumberInk);
        for (int lucky = 1; lucky <= 6; ++lucky)
            extent |= box(origin + ko::luckyOffset(layout_, lucky), QString::number(lucky), kLuckyInk);
        painter_.setPen(QPen(Qt::lightGray, 0.5));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRoundedRect(extent.adjusted(-3, -3, 3, 3), 3, 3);
        // Slots count from 0 but are labelled from 1. The point is a text baseline, so the digits
        // stand above the frame.
        label(QPointF(extent.left() - 3, extent.top() - 5), QString::number(slot + 1), Qt::gray);
    }

    void jokers() {
        const ko::SlipGrid& g = ko::slipGrid(layout_);
        for (int j = 0; j < 3; ++j) {
            QRectF r = box(kDesignedOffsets + g.jokers[j], QString(), kJokerInk);
            label(QPointF(r.right() + 3, r.bottom() - 2), QStringLiteral("Joker %1").arg(j + 1), kJokerInk);
        }
    }

private:
    QRectF box(ko::UnitPoint mark, const QString& text, const QColor& ink) {
        QRectF r(QPointF(mark.x, mark.y) + boxShift_, boxSize_);
        painter_.setPen(QPen(ink, 0.6));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(r);
        // The Joker boxes pass no text and stay empty; their label goes beside them.
        if (!text.isEmpty()) {
            QFont font = markFont();
            font.setBold(false);
            font.setPixelSize(6);
            painter_.setFont(font);
            painter_.setPen(ink.lighter(150));
            painter_.drawText(r, Qt::AlignCenter, text);
        }
        return r;
    }

    void label(QPointF baseline, const QString& text, const QColor& ink) {
        QFont font = markFont();
        font.setPixelSize(7);
        painter_.setFont(font);
        painter_.setPen(ink);
        painter_.drawText(baseline, text);
    }

    QPainter& painter_;
    ko::SlipLayout layout_;
    QSizeF boxSize_;
    QPointF boxShift_;
};

}  // namespace

QImage drawSlipPicture(ko::SlipLayout layout) {
    const ko::UnitRect box = ko::slipPictureBox(layout);
    QImage picture(box.width * kScale, box.height * kScale, QImage::Format_RGB32);
    // 192 dots per inch, so the picture's natural size is its box in units.
    const int dotsPerMeter = qRound(kScale * 96 / 0.0254);
    // 192 / 0.0254 rounds to 7559 dots per metre. A reader that sizes the picture by its
    // resolution depends on this.
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined pixels, so the ground must be filled before anything is drawn.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on coordinates and font sizes are in units: the title's baseline at (22, 20) lands
    // on pixel (44, 40).
    painter.scale(kScale, kScale);
    PictureDrawer drawer(painter, layout);
    drawer.title();
    for (int slot = 0; slot < 14; ++slot) drawer.field(slot);
    drawer.jokers();
    return picture;
}

}  // namespace render
