// The entry dialog TForm3.
#include "dialogs/TForm3.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "DialogFrame.h"
#include "core/Dates.h"
#include "ui_TForm3.h"

namespace {

void setRange(QSpinBox* spinner, ko::EntryRange range) { spinner->setRange(range.min, range.max); }

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    dialogframe::fixedLayout(this);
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
    // A Joker box takes one digit: a larger number would be stored as a byte no Joker number can show.
    for (QLineEdit* box : jokerBoxes()) {
        box->setMaxLength(1);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]")), box));
    }
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm3::~TForm3() = default;

std::array<QLineEdit*, 6> TForm3::jokerBoxes() const {
    return {ui_->SS_1, ui_->SS_2, ui_->SS_3, ui_->SS_4, ui_->SS_5, ui_->SS_6};
}

void TForm3::fill(const ko::TZiehung& entryTemplate) {
    ui_->DateTimePicker1->setDate(ko::dateOf(entryTemplate.Datum));
    QSpinBox* numbers[] = {ui_->UpDown1, ui_->UpDown2, ui_->UpDown3,
                           ui_->UpDown4, ui_->UpDown5, ui_->UpDown6};
    for (int i = 0; i < 6; ++i) numbers[i]->setValue(entryTemplate.Zahlen[i]);
    ui_->UpDown8->setValue(entryTemplate.Glueckszahl);
    ui_->UpDown9->setValue(entryTemplate.Replay);
    // A byte above 9 from an older record leaves its box empty, to be typed again.
    auto joker = jokerBoxes();
    for (int i = 0; i < 6; ++i)
        joker[i]->setText(entryTemplate.Joker[i] <= 9 ? QString::number(entryTemplate.Joker[i]) : QString());
}

ko::EntryValues TForm3::values() const {
    ko::EntryValues v;
    v.date = ko::dayCount(ui_->DateTimePicker1->date());
    const QSpinBox* numbers[] = {ui_->UpDown1, ui_->UpDown2, ui_->UpDown3,
                                 ui_->UpDown4, ui_->UpDown5, ui_->UpDown6};
    for (int i = 0; i < 6; ++i) v.numbers[i] = numbers[i]->value();
    v.lucky = ui_->UpDown8->value();
    v.replay = ui_->UpDown9->value();
    auto joker = jokerBoxes();
    for (int i = 0; i < 6; ++i) v.jokerTexts[i] = joker[i]->text();
    return v;
}

std::optional<ko::EntryValues> TForm3::ask(const ko::TZiehung& entryTemplate) {
    fill(entryTemplate);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return values();
}
