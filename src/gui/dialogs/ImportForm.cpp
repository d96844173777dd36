// The preview of an import.
#include "dialogs/ImportForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "OperationRunner.h"
#include "app/MainState.h"
#include "core/Dates.h"

namespace {

// Shows what an import would bring before anything is stored, and imports it on OK. A file or the
// clipboard supplies text, which goes through preview() into preview_; showPreview() then redraws
// the list, the four counts and the OK button from that field alone. The state and the runner are
// borrowed from ask() and held only while the dialog is open, so the slots that need them first
// check state_.
QLabel* namedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Indexed by the numeric value of ko::ImportKind, with 3 for unreadable lines. The names, the
// captions in the constructor and the counts in showPreview() must keep this same order.
const char* const kKindLabels[] = {"NewLabel", "SameLabel", "DifferentLabel", "UnreadableLabel"};

}  // namespace

ImportForm::ImportForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(QStringLiteral("Ziehungen importieren"));
    auto* layout = new QVBoxLayout(this);

    auto* sources = new QHBoxLayout;
    auto* file = new QPushButton(QStringLiteral("&Datei öffnen…"), this);
    file->setObjectName(QStringLiteral("FileButton"));
    file->setToolTip(QStringLiteral("Eine Tabelle oder Textdatei mit Ziehungen wählen"));
    auto* paste = new QPushButton(QStringLiteral("Aus der &Zwischenablage"), this);
    paste->setObjectName(QStringLiteral("PasteButton"));
    paste->setToolTip(QStringLiteral("Den kopierten Text einer Ergebnisseite oder Tabelle übernehmen"));
    // Enter means OK whichever control has the focus.
    file->setAutoDefault(false);
    paste->setAutoDefault(false);
    sources->addWidget(file);
    sources->addWidget(paste);
    sources->addStretch();
    sources->addWidget(namedLabel("FormatLabel", QStringLiteral("Erkannte Form:"), this));
    format_ = new QLabel(this);
    sources->addWidget(format_);
    layout->addLayout(sources);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("PreviewList"));
    list_->setColumnCount(3);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setMinimumSize(560, 280);
    layout->addWidget(list_, 1);

    auto* counts = new QGridLayout;
    const QString kindTexts[] = {QStringLiteral("Neu:"), QStringLiteral("Schon gespeichert:"),
                                 QStringLiteral("Abweichend:"), QStringLiteral("Nicht lesbar:")};
    for (int i = 0; i < 4; ++i) {
        // Caption and count alternate in one row: kind 2 takes columns 4 and 5.
        counts->addWidget(namedLabel(kKindLabels[i], kindTexts[i], this), 0, 2 * i);
        counts_[i] = new QLabel(QStringLiteral("0"), this);
        counts->addWidget(counts_[i], 0, 2 * i + 1);
    }
    layout->addLayout(counts);

    replace_ = new QCheckBox(QStringLiteral("Abweichende Ziehungen &ersetzen"), this);
    replace_->setObjectName(QStringLiteral("ReplaceBox"));
    replace_->setToolTip(
        QStringLiteral("Eine Ziehung, die von der gespeicherten desselben Tages abweicht, ersetzt diese"));
    layout->addWidget(replace_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons_);

    connect(file, &QPushButton::clicked, this, &ImportForm::openFile);
    connect(paste, &QPushButton::clicked, this, &ImportForm::takeClipboard);
    // OK leads to importShown() instead of accept(), so the dialog closes only once the import has
    // gone through.
    connect(buttons_, &QDialogButtonBox::accepted, this, &ImportForm::importShown);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Blocks until the dialog is closed. The same dialog can be asked again, so the last preview and
// the replace tick are cleared first; drawing the empty preview also disables OK.
void ImportForm::ask(ko::MainState& state, OperationRunner& runner) {
    state_ = &state;
    runner_ = &runner;
    preview_ = {};
    replace_->setChecked(false);
    showPreview();
    exec();
    state_ = nullptr;
    runner_ = nullptr;
}

// When the operation ends early, the assignment does not happen and the earlier preview is drawn
// again.
void ImportForm::preview(const QString& text) {
    if (!state_) return;
    runner_->run([&] { preview_ = ko::previewImport(*state_, text); });
    showPreview();
}

void ImportForm::openFile() {
    QString path = QFileDialog::getOpenFileName(this, windowTitle(), QString(), QString(), nullptr,
                                                QFileDialog::DontUseNativeDialog);
    if (path.isEmpty() || !state_) return;
    QString text;
    bool read = false;
    // The lambda fills locals by reference and they are read right after the call, so the runner
    // must have finished the operation when run() returns. `read` stays false if reading or
    // decoding throws, and the preview on display is then left alone.
    runner_->run([&] {
        text = ko::decodeImportText(ko::readImportFile(path));
        read = true;
    });
    if (read) preview(text);
}

void ImportForm::takeClipboard() { preview(QApplication::clipboard()->text()); }

// The box is read at this moment, so ticking it after the preview still counts. On a failed import
// `done` stays false and the dialog stays open with its preview.
void ImportForm::importShown() {
    if (!state_ || preview_.read.drawings.empty()) return;
    bool done = false;
    runner_->run([&] {
        ko::importPreviewed(*state_, preview_.read, replace_->isChecked());
        done = true;
    });
    if (done) accept();
}

void ImportForm::showPreview() {
    list_->clear();
    const ko::ImportComparison& c = preview_.comparison;
    // The format stays blank only while there is nothing to report; text with nothing but
    // unreadable lines still gets the name for None.
    format_->setText(preview_.read.format == ko::ImportFormat::None && preview_.read.unreadable.empty() &&
                             c.drawings.empty()
                         ? QString()
                         : ko::importFormatName(preview_.read.format));
    // The kind column takes its text from the labels below the list, so both show the same
    // wording, even if the labels' texts were changed after construction. The lookup relies on the
    // object names set by namedLabel().
    auto kindText = [this](int kind) { return findChild<QLabel*>(QLatin1String(kKindLabels[kind]))->text(); };
    for (const ko::ComparedDrawing& d : c.drawings) {
        QString date = ko::formatDdMmYyyy(d.incoming.Datum);
        QString shown = ko::describeImported(d.incoming);
        if (d.kind == ko::ImportKind::Different)
            shown = ko::describeStored(d.stored) + QStringLiteral("  →  ") + shown;
        // The list owns its rows, and clear() deletes them at the next redraw.
        auto* item = new QTreeWidgetItem(list_, {kindText(static_cast<int>(d.kind)), date, shown});
        if (d.kind == ko::ImportKind::Different) item->setForeground(2, Qt::darkRed);
    }
    for (const ko::UnreadableLine& u : preview_.read.unreadable)
        new QTreeWidgetItem(list_, {kindText(3), QStringLiteral("#%1").arg(u.line), u.reason});
    for (int column = 0; column < 3; ++column) list_->resizeColumnToContents(column);
    const int values[] = {c.newCount, c.sameCount, c.differentCount,
                          static_cast<int>(preview_.read.unreadable.size())};
    for (int i = 0; i < 4; ++i) counts_[i]->setText(QString::number(values[i]));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!c.drawings.empty());
}
