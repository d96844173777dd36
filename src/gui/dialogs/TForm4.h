// The report of the play slip: its preview, printed to any printer or saved as a PDF.
#pragma once

#include <QImage>
#include <QPrintPreviewDialog>

#include "printing/SlipLayout.h"

class GuiHost;
class QAction;

class TForm4 : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // QuickRep1's preview: shows the page (with the test picture when the page asks for it) and returns when
    // the user closes it. The printer takes the page's paper format; a page without one keeps the printer's.
    void QuickRep1Preview(const ko::SlipPage& page, const QImage& picture, GuiHost& host);

private:
    void paint(QPrinter* printer);
    void saveAsPdf();

    ko::SlipPage page_;
    QImage picture_;
    GuiHost* host_ = nullptr;
    QAction* savePdf_ = nullptr;
};
