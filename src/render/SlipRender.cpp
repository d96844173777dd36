// The play slip drawn with QPainter: the page, the PDF and the crosses.
#include "SlipRender.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>

#include "core/Errors.h"
#include "core/ProgramFolders.h"
#include "core/TextCodec.h"

namespace render {

namespace {

constexpr double kUnitsPerInch = 96;

// Units of 1/96 inch for the device's own resolution.
void scaleToUnits(QPainter& painter) {
    QPaintDevice* device = painter.device();
    painter.scale(device->logicalDpiX() / kUnitsPerInch, device->logicalDpiY() / kUnitsPerInch);
}

// The picture's natural size in units, from its resolution.
QSizeF naturalSize(const QImage& picture) {
    auto dpi = [](int dotsPerMeter) { return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : kUnitsPerInch; };
    return {picture.width() * kUnitsPerInch / dpi(picture.dotsPerMeterX()),
            picture.height() * kUnitsPerInch / dpi(picture.dotsPerMeterY())};
}

void paintPicture(QPainter& painter, ko::SlipLayout layout, const QImage& picture) {
    ko::UnitRect box = ko::slipPictureBox(layout);
    painter.save();
    painter.setClipRect(QRectF(box.x, box.y, box.width, box.height));
    painter.drawImage(QRectF(QPointF(box.x, box.y), naturalSize(picture)), picture);
    painter.restore();
}

}  // namespace

QFont markFont() {
    QFont font(QFontDatabase::families().contains(QStringLiteral("Arial"))
                   ? QStringLiteral("Arial")
                   : QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(ko::kMarkHeight);
    return font;
}

QPageLayout slipPageLayout(const ko::PaperFormat& paper) {
    QPageSize size(QSizeF(paper.shortMm, paper.longMm), QPageSize::Millimeter, QString::fromUtf8(paper.text),
                   QPageSize::FuzzyMatch);
    return QPageLayout(size, paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QImage loadSlipPicture(const QString& home, ko::SlipLayout layout) {
    QString file = ko::findProgramFile(home, ko::slipPictureFile(layout));
    // A pipe or device in the picture's place is not read (it could keep the reader waiting): no picture.
    return file.isEmpty() || !QFileInfo(file).isFile() ? QImage() : QImage(file);
}

void paintSlip(QPainter& painter, const ko::SlipPage& page, const QImage& picture) {
    painter.save();
    scaleToUnits(painter);
    if (page.testPicture && !picture.isNull()) paintPicture(painter, page.layout, picture);
    painter.setFont(markFont());
    painter.setPen(Qt::black);
    for (const ko::SlipMark& mark : page.marks)
        painter.drawText(QRectF(mark.position.x, mark.position.y, 4 * ko::kMarkHeight, 4 * ko::kMarkHeight),
                         Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x"));
    painter.restore();
}

// The PDF is made in memory and then written as every file is, so a full disk cannot leave a cut file behind.
void writeSlipPdf(const ko::SlipPage& page, const QImage& picture, const QString& path) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Druck des Lottoscheines"));
        writer.setCreator(QStringLiteral("Kugelorakel"));
        writer.setPageLayout(slipPageLayout(page.paper.value_or(ko::kInitialPaper)));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ko::FileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                                    .arg(path, buffer.errorString()));
        paintSlip(painter, page, picture);
        painter.end();
    }
    ko::writeFileBytes(path, bytes, QStringLiteral("Die Datei"));
}

}  // namespace render
