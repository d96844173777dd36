// The entry dialog TForm3.
#include "dialogs/TForm3.h"

#include <QLineEdit>
#include <QSpinBox>

#include "core/Dates.h"
#include "ui_TForm3.h"

namespace {

void setRange(QSpinBox* spinner, ko::EntryRange range) { spinner->setRange(range.min, range.max); }

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    QSpinBox* spinners[] = {ui_->UpDown1, ui_->UpDown2, ui_->UpDown3, ui_->UpDown4, ui_->UpDown5,
                            ui_->UpDown6, ui_->UpDown7, ui_->UpDown8, ui_->UpDown9};
    // Each spinner carries its number box: EditN is the text field of UpDownN.
    for (int i = 0; i < 9; ++i)
        spinners[i]->findChild<QLineEdit*>()->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    for (int i = 0; i < 7; ++i) setRange(spinners[i], ko::kEntryNumberRange);
    setRange(ui_->UpDown8, ko::kEntryLuckyRange);
    setRange(ui_->UpDown9, ko::kEntryReplayRange);
    // The extra number is not entered: the record keeps the template's.
    ui_->Label1->hide();
    ui_->UpDown7->hide();
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm3::~TForm3() = default;

void TForm3::fill(const ko::TZiehung& entryTemplate) {
    ui_->DateTimePicker1->setDate(ko::dateOf(entryTemplate.Datum));
    QSpinBox* numbers[] = {ui_->UpDown1, ui_->UpDown2, ui_->UpDown3,
                           ui_->UpDown4, ui_->UpDown5, ui_->UpDown6};
    for (int i = 0; i < 6; ++i) numbers[i]->setValue(entryTemplate.Zahlen[i]);
    ui_->UpDown8->setValue(entryTemplate.Glueckszahl);
    ui_->UpDown9->setValue(entryTemplate.Replay);
    QLineEdit* joker[] = {ui_->SS_1, ui_->SS_2, ui_->SS_3, ui_->SS_4, ui_->SS_5, ui_->SS_6};
    for (int i = 0; i < 6; ++i) joker[i]->setText(QString::number(entryTemplate.Joker[i]));
}

ko::EntryValues TForm3::values() const {
    ko::EntryValues v;
    v.date = ko::dayCount(ui_->DateTimePicker1->date());
    const QSpinBox* numbers[] = {ui_->UpDown1, ui_->UpDown2, ui_->UpDown3,
                                 ui_->UpDown4, ui_->UpDown5, ui_->UpDown6};
    for (int i = 0; i < 6; ++i) v.numbers[i] = numbers[i]->value();
    v.lucky = ui_->UpDown8->value();
    v.replay = ui_->UpDown9->value();
    const QLineEdit* joker[] = {ui_->SS_1, ui_->SS_2, ui_->SS_3, ui_->SS_4, ui_->SS_5, ui_->SS_6};
    for (int i = 0; i < 6; ++i) v.jokerTexts[i] = joker[i]->text();
    return v;
}

std::optional<ko::EntryValues> TForm3::ask(const ko::TZiehung& entryTemplate) {
    fill(entryTemplate);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return values();
}
