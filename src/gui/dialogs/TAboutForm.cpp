// The about box.
#include "dialogs/TAboutForm.h"

#include <QDir>
#include <QLayout>

#include "DialogFrame.h"
#include "ui_TAboutForm.h"

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TAboutForm>()) {
    ui_->setupUi(this);
    dialogframe::fixedLayout(this);
    // Its size follows its texts (the language's, the paths'); there is nothing to enlarge.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui_->VersionValue->setText(QStringLiteral(KUGEL_VERSION));
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::showFor(const QString& home, const QString& settingsFile) {
    ui_->HomeEdit->setText(QDir::toNativeSeparators(home));
    ui_->SettingsEdit->setText(QDir::toNativeSeparators(settingsFile));
    // Each path shows from its start, however long it is.
    ui_->HomeEdit->setCursorPosition(0);
    ui_->SettingsEdit->setCursorPosition(0);
    ui_->CloseButton->setFocus();
    exec();
}
