// The slip report TForm4.
#include "dialogs/TForm4.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "GuiHost.h"
#include "SlipRender.h"
#include "core/Errors.h"

namespace {

// Qt names the buttons of its preview once, when the dialog is made, and in the language of that moment. The
// texts it makes them with (its translation context's source texts) let them follow a later language.
constexpr const char* kQtContext = "QPrintPreviewDialog";
constexpr const char* kQtButtons[] = {
    "First page",       "Fit page",  "Fit width",         "Landscape",
    "Last page",        "Next page", "Page setup",        "Portrait",
    "Previous page",    "Print",     "Show facing pages", "Show overview of all pages",
    "Show single page", "Zoom in",   "Zoom out"};
constexpr const char* kSourceText = "qtSourceText";

void rememberSourceTexts(const QList<QAction*>& actions) {
    for (QAction* action : actions)
        for (const char* source : kQtButtons)
            if (action->text() == QCoreApplication::translate(kQtContext, source)) {
                action->setProperty(kSourceText, QLatin1String(source));
                break;
            }
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QPrintPreviewDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Druck des Lottoscheines"));
    printer()->setFullPage(true);  // positions count from the paper's corner
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TForm4::paint);
    // The program's own button beside Qt's, a control with its texts in the language files. The usual keys
    // save and print the page shown, so the slip reaches a PDF by the keyboard alone; the hints name them.
    savePdf_ = new QToolButton(this);
    savePdf_->setObjectName(QStringLiteral("SavePdf"));
    savePdf_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    savePdf_->setText(QStringLiteral("Als PDF speichern"));
    savePdf_->setToolTip(QStringLiteral("Als PDF speichern (Strg+S)"));
    savePdf_->setAutoRaise(true);
    connect(savePdf_, &QToolButton::clicked, this, &TForm4::saveAsPdf);
    // The key works wherever the focus is, also while the tool bar has no room to show the button.
    auto* saveKey = new QAction(this);
    saveKey->setObjectName(QStringLiteral("SavePdfKey"));
    saveKey->setShortcut(QKeySequence::Save);
    addAction(saveKey);
    connect(saveKey, &QAction::triggered, this, &TForm4::saveAsPdf);
    // The page the preview shows, also after its orientation or page set-up buttons, is the page printed.
    if (auto* preview = findChild<QPrintPreviewWidget*>())
        connect(preview, &QPrintPreviewWidget::previewChanged, this,
                [this] { pageLayout_ = printer()->pageLayout(); });
    if (auto* toolBar = findChild<QToolBar*>()) {
        rememberSourceTexts(toolBar->actions());
        // The printer button prints through printSlip; the other buttons stay Qt's.
        for (QAction* action : toolBar->actions())
            if (disconnect(action, SIGNAL(triggered(bool)), this, SLOT(_q_print()))) {
                connect(action, &QAction::triggered, this, &TForm4::printSlip);
                action->setShortcut(QKeySequence::Print);
                print_ = action;
                nameThePrintKey();
                break;
            }
        savePdf_->setIconSize(toolBar->iconSize());
        toolBar->addWidget(savePdf_);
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

void TForm4::changeEvent(QEvent* event) {
    QPrintPreviewDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    if (auto* toolBar = findChild<QToolBar*>())
        for (QAction* action : toolBar->actions()) {
            QByteArray source = action->property(kSourceText).toString().toLatin1();
            if (!source.isEmpty())
                action->setText(QCoreApplication::translate(kQtContext, source.constData()));
        }
    nameThePrintKey();
}

// Qt's printer button names its key in its tool tip, in the language in effect.
void TForm4::nameThePrintKey() {
    if (!print_) return;
    print_->setToolTip(QStringLiteral("%1 (%2)").arg(print_->text().remove(u'&'),
                                                     print_->shortcut().toString(QKeySequence::NativeText)));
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
