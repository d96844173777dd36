// Drawing the play slip: the crosses on a page, the page set-up, the PDF, and the test pictures of the slips.
#pragma once

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "printing/SlipLayout.h"

class QPagedPaintDevice;
class QPainter;

namespace render {

// Arial bold where installed, else the sans serif with the same metrics, kMarkHeight units high.
QFont markFont();

// The page of a paper format with no margins, so positions count from the paper's corner.
QPageLayout slipPageLayout(const ko::PaperFormat& paper);

// The test picture of the layout from the program's files (Home first); null when it is missing.
QImage loadSlipPicture(const QString& home, ko::SlipLayout layout);

// Paints the page onto a painter working on a page device whose origin is the paper's top-left corner:
// the test picture when the page asks for it and one is given, then every mark.
void paintSlip(QPainter& painter, const ko::SlipPage& page, const QImage& picture);

// Writes the page as a one-page PDF; the page is A4 portrait when it names no paper. An older file of that
// name is replaced only by a complete one. Throws ko::FileError when it cannot be written.
void writeSlipPdf(const ko::SlipPage& page, const QImage& picture, const QString& path);

// The picture of an empty slip drawn from the layout's grid: the fourteen fields with their 42 boxes, the
// lucky-number boxes and the Joker boxes, where the crosses fall at the designed offsets.
QImage drawSlipPicture(ko::SlipLayout layout);

}  // namespace render
