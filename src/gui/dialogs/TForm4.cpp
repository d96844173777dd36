// The slip report TForm4.
#include "dialogs/TForm4.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include "GuiHost.h"
#include "SlipRender.h"
#include "core/Errors.h"

TForm4::TForm4(QWidget* parent) : QPrintPreviewDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Druck des Lottoscheines"));
    printer()->setFullPage(true);  // positions count from the paper's corner
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TForm4::paint);
    savePdf_ = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                           QStringLiteral("Als PDF speichern"), this);
    savePdf_->setObjectName(QStringLiteral("SavePdf"));
    connect(savePdf_, &QAction::triggered, this, &TForm4::saveAsPdf);
    // The page the preview shows, also after its orientation or page set-up buttons, is the page printed.
    if (auto* preview = findChild<QPrintPreviewWidget*>())
        connect(preview, &QPrintPreviewWidget::previewChanged, this,
                [this] { pageLayout_ = printer()->pageLayout(); });
    if (auto* toolBar = findChild<QToolBar*>()) {
        // The printer button prints through printSlip; the other buttons stay Qt's.
        for (QAction* action : toolBar->actions())
            if (disconnect(action, SIGNAL(triggered(bool)), this, SLOT(_q_print()))) {
                connect(action, &QAction::triggered, this, &TForm4::printSlip);
                break;
            }
        toolBar->addAction(savePdf_);
    }
}

void TForm4::QuickRep1Preview(const ko::SlipPage& page, const QImage& picture, GuiHost& host) {
    page_ = page;
    picture_ = picture;
    host_ = &host;
    if (page.paper) printer()->setPageLayout(render::slipPageLayout(*page.paper));
    pageLayout_ = printer()->pageLayout();
    // The dialog keeps its preview between prints: this print's page is drawn afresh.
    if (auto* preview = findChild<QPrintPreviewWidget*>()) preview->updatePreview();
    exec();
    host_ = nullptr;
}

void TForm4::paint(QPrinter* printer) {
    QPainter painter(printer);
    render::paintSlip(painter, page_, picture_);
}

void TForm4::printSlip() {
    if (printer()->outputFormat() == QPrinter::NativeFormat) {
        QPrintDialog dialog(printer(), this);
        if (dialog.exec() != QDialog::Accepted) return;
    } else {
        std::optional<QString> path = askPdfFile(
            QCoreApplication::translate("QPrintPreviewDialog", "Export to PDF"),
            printer()->outputFileName().isEmpty() ? proposedPdfName() : printer()->outputFileName());
        if (!path) return;
        printer()->setOutputFileName(*path);
    }
    // A printer's dialog may have set the page to its printer's paper (Letter, say): the page shown comes
    // back. A printer that refuses that page prints on its own.
    printer()->setPageLayout(pageLayout_);
    QPainter painter;
    if (!painter.begin(printer())) {
        if (printer()->outputFormat() == QPrinter::PdfFormat) {
            QString path = QDir::toNativeSeparators(printer()->outputFileName());
            host_->showFailure(
                ko::FileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden").arg(path),
                              ko::kNotWrittenMessage, path));
        }
        return;
    }
    render::paintSlip(painter, page_, picture_);
    painter.end();
    if (printer()->outputFormat() == QPrinter::PdfFormat && pdfWritten)
        pdfWritten(printer()->outputFileName());
    accept();
}

std::optional<QString> TForm4::askPdfFile(const QString& title, const QString& name) {
    QFileDialog dialog(this, title);
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // PDFs go where the last one went, else among the user's documents (the user's folder while there is no
    // such folder yet), never into the working folder.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return host_->askFileOfKind(dialog, QStringLiteral("pdf"), name,
                                QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QString TForm4::proposedPdfName() {
    return QStringLiteral("Schein-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

void TForm4::saveAsPdf() {
    std::optional<QString> path = askPdfFile(QStringLiteral("Als PDF speichern"), proposedPdfName());
    if (!path) return;
    try {
        render::writeSlipPdf(page_, picture_, *path);
        if (pdfWritten) pdfWritten(*path);
    } catch (const ko::Error& error) {
        host_->showFailure(error);
    }
}
