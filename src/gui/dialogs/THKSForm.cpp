// The script choice dialog THKSForm.
#include "dialogs/THKSForm.h"

#include <QFileDialog>

#include "DialogFrame.h"
#include "GuiHost.h"
#include "ui_THKSForm.h"

// Fills an editable template box and four text fields from a stored choice, runs modally and reads
// the same controls back as the result. OK need not close at once: BitBtn2Click starts the
// template check, whose finished signal leads through updateFinished to accept; if the check does
// not start, the dialog accepts straight away. waiting_ is both the busy cursor and the mark that
// a check is pending. ask must set scriptFolder_, scriptServer_ and host_ before the handlers use
// them, and host_ is cleared again when exec returns.
THKSForm::THKSForm(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::THKSForm>()) {
    ui_->setupUi(this);
    dialogframe::fixedLayout(this);
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setNameFilter(QStringLiteral("Brandlofs Click Script (*.hks)"));
    OpenDialog1->setDefaultSuffix(QStringLiteral("hks"));
    connect(ui_->BitBtn1, &QToolButton::clicked, this, &THKSForm::BitBtn1Click);
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &THKSForm::BitBtn2Click);
    connect(ui_->BitBtn3, &QPushButton::clicked, this, &THKSForm::reject);
    connect(&update_, &ko::TemplateUpdate::finished, this, &THKSForm::updateFinished);
}

THKSForm::~THKSForm() = default;

std::optional<ko::ScriptChoice> THKSForm::ask(const ko::ScriptChoice& stored, const QString& scriptFolder,
                                              const QString& scriptServer, GuiHost& host) {
    scriptFolder_ = scriptFolder;
    scriptServer_ = scriptServer;
    host_ = &host;
    ui_->LabeledEdit1->setEditText(stored.templatePath);
    ui_->LabeledEdit2->setText(stored.ZAHL1);
    ui_->LabeledEdit4->setText(stored.TEXT1);
    ui_->LabeledEdit3->setText(stored.ZAHL2);
    ui_->LabeledEdit5->setText(stored.TEXT2);
    FormShow();
    int result = exec();
    host_ = nullptr;
    if (result != QDialog::Accepted) return std::nullopt;
    return ko::ScriptChoice{ui_->LabeledEdit1->currentText(), ui_->LabeledEdit2->text(),
                            ui_->LabeledEdit4->text(), ui_->LabeledEdit3->text(), ui_->LabeledEdit5->text()};
}

// Clearing the combo box also empties its edit text, and adding items to an empty one selects the
// first, so the path is read before the refill and set after it.
void THKSForm::FormShow() {
    QString remembered = ui_->LabeledEdit1->currentText();
    ui_->LabeledEdit1->clear();
    QStringList templates = ko::scriptTemplates(scriptFolder_);
    ui_->LabeledEdit1->addItems(templates);
    ui_->LabeledEdit1->setEditText(ko::shownTemplate(remembered, templates));
}

void THKSForm::BitBtn1Click() {
    // The templates' own folder, whatever folder the window's other file dialogs used last.
    if (auto path = host_->askFileName(*OpenDialog1, {}, scriptFolder_))
        ui_->LabeledEdit1->setEditText(*path);
}

// The dialog closes with OK once the check has ended, whatever its outcome; it says nothing about it.
void THKSForm::BitBtn2Click() {
    if (!update_.start(scriptServer_, ui_->LabeledEdit1->currentText())) {
        accept();
        return;
    }
    waiting(true);
}

void THKSForm::updateFinished() {
    // Without the mark the check was cancelled in the meantime, and a late finish must not accept
    // the dialog.
    if (!waiting_) return;
    waiting(false);
    accept();
}

// Cancelling while the check runs ends the check; the template stays as it was.
void THKSForm::reject() {
    // The mark goes before the abort, so a finished signal raised by it would be ignored by
    // updateFinished.
    if (waiting_) waiting(false);
    update_.abort();
    QDialog::reject();
}

void THKSForm::waiting(bool on) {
    // Only OK is locked, which prevents a second start; Cancel stays usable during the check.
    ui_->BitBtn2->setEnabled(!on);
    if (on)
        waiting_.emplace(Qt::BusyCursor);
    else
        waiting_.reset();
}
