// The report of the play slip: its preview, printed to any printer or saved as a PDF.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QString>
#include <functional>
#include <optional>

#include "printing/SlipLayout.h"

class GuiHost;
class QAction;
class QToolButton;

class TForm4 : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // QuickRep1's preview: shows the page (with the test picture when the page asks for it) and returns when
    // the user closes it. The printer takes the page's paper format; a page without one keeps the printer's.
    void QuickRep1Preview(const ko::SlipPage& page, const QImage& picture, GuiHost& host);

    // Told the path of each PDF written.
    std::function<void(const QString& path)> pdfWritten;
    // The name the PDF dialogs propose: "Schein-" and today's date.
    static QString proposedPdfName();

protected:
    // A language chosen after the dialog was made reaches Qt's own buttons too.
    void changeEvent(QEvent* event) override;

private:
    void paint(QPrinter* printer);
    void nameThePrintKey();
    // The preview's printer button: the printer is chosen as Qt's preview chooses it (the print dialog, or
    // the file of a PDF printer), then the job is printed on the page the preview shows, whatever paper the
    // chosen printer came with.
    void printSlip();
    std::optional<QString> askPdfFile(const QString& title, const QString& name);
    void saveAsPdf();

    ko::SlipPage page_;
    QPageLayout pageLayout_;  // the page the preview shows
    QImage picture_;
    GuiHost* host_ = nullptr;
    QToolButton* savePdf_ = nullptr;
    QAction* print_ = nullptr;  // Qt's printer button, which prints through printSlip
};
