// The slip report TForm4.
#include "dialogs/TForm4.h"

#include <QAction>
#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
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
    if (auto* toolBar = findChild<QToolBar*>()) toolBar->addAction(savePdf_);
}

void TForm4::QuickRep1Preview(const ko::SlipPage& page, const QImage& picture, GuiHost& host) {
    page_ = page;
    picture_ = picture;
    host_ = &host;
    if (page.paper) printer()->setPageLayout(render::slipPageLayout(*page.paper));
    // The dialog keeps its preview between prints: this print's page is drawn afresh.
    if (auto* preview = findChild<QPrintPreviewWidget*>()) preview->updatePreview();
    exec();
    host_ = nullptr;
}

void TForm4::paint(QPrinter* printer) {
    QPainter painter(printer);
    render::paintSlip(painter, page_, picture_);
}

void TForm4::saveAsPdf() {
    QFileDialog dialog(this, QStringLiteral("Als PDF speichern"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    std::optional<QString> path = host_->askFileName(dialog);
    if (!path) return;
    try {
        render::writeSlipPdf(page_, picture_, *path);
    } catch (const ko::Error& error) {
        host_->showMessage(error.message());
    }
}
