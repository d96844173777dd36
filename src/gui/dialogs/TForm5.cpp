// The print settings dialog TForm5.
#include "dialogs/TForm5.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>

#include "DialogFrame.h"
#include "Display.h"
#include "OperationRunner.h"
#include "app/MainState.h"
#include "printing/Price.h"
#include "ui_TForm5.h"

// Ties the print settings controls to a MainState in a loop. A control's signal reaches the state
// through change, directly or by way of changeSettings; change runs the operation through the
// runner and then calls showState, which writes the whole state back into the controls and
// refreshes the price. The state and runner are bound only while ask runs, so signals outside it
// alter nothing. The digit table has to be filled before bindJoker, which connects its spinners.
TForm5::TForm5(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TForm5>()) {
    ui_->setupUi(this);
    dialogframe::fixedLayout(this);
    // Row is the Joker, column the digit's position. The spinners' numbers do not follow that
    // order: the second row starts with UpDown3 and goes on with UpDown10.
    digits_ = {{{ui_->UpDown4, ui_->UpDown5, ui_->UpDown6, ui_->UpDown7, ui_->UpDown8, ui_->UpDown9},
                {ui_->UpDown3, ui_->UpDown10, ui_->UpDown11, ui_->UpDown12, ui_->UpDown13, ui_->UpDown14},
                {ui_->UpDown15, ui_->UpDown16, ui_->UpDown17, ui_->UpDown18, ui_->UpDown19, ui_->UpDown20}}};
    // Each spinner carries its box: EditN is the text field of UpDownN.
    for (QSpinBox* spinner : findChildren<QSpinBox*>())
        spinner->findChild<QLineEdit*>()->setObjectName(
            spinner->objectName().replace(QLatin1String("UpDown"), QLatin1String("Edit")));
    for (QToolButton* button : {ui_->SpeedButton2, ui_->SpeedButton1, ui_->SpeedButton5})
        button->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    for (QToolButton* button : {ui_->SpeedButton3, ui_->SpeedButton4, ui_->SpeedButton6})
        button->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    bindControls();
    for (int joker = 1; joker <= 3; ++joker) bindJoker(joker);
}

// Defined here, where Ui::TForm5 is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TForm5::~TForm5() = default;

void TForm5::change(const std::function<void(ko::MainState&)>& operation) {
    if (!state_) return;
    runner_->run([&] { operation(*state_); });
    showState();
}

// Edits a copy of the current settings and hands it back whole, so the fields the edit leaves
// alone keep their values.
void TForm5::changeSettings(const std::function<void(ko::PrintSettings&)>& edit) {
    change([&edit](ko::MainState& s) {
        ko::PrintSettings settings = s.slip().printSettings();
        edit(settings);
        s.slip().setPrintSettings(settings);
    });
}

void TForm5::bindControls() {
    connect(ui_->CheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { changeSettings([on](ko::PrintSettings& p) { p.CheckBox1 = on; }); });
    connect(ui_->CheckBox2, &QCheckBox::toggled, this,
            [this](bool on) { changeSettings([on](ko::PrintSettings& p) { p.CheckBox2 = on; }); });
    connect(ui_->CheckBox5, &QCheckBox::toggled, this,
            [this](bool on) { changeSettings([on](ko::PrintSettings& p) { p.CheckBox5 = on; }); });
    connect(ui_->UpDown1, &QSpinBox::valueChanged, this,
            [this](int value) { changeSettings([value](ko::PrintSettings& p) { p.UpDown1 = value; }); });
    connect(ui_->UpDown2, &QSpinBox::valueChanged, this,
            [this](int value) { changeSettings([value](ko::PrintSettings& p) { p.UpDown2 = value; }); });
    connect(ui_->ComboBox2, &QComboBox::editTextChanged, this, [this](const QString& text) {
        change([&text](ko::MainState& s) { s.slip().setScheinBild(text); });
    });
    // A text typed into the list that is none of its entries chooses no entry.
    connect(ui_->ComboBox1, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // MatchFixedString alone ignores case, hence the second flag. Without a match findText
        // gives -1, which is stored and which showState takes as no entry chosen.
        int entry = ui_->ComboBox1->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        changeSettings([entry](ko::PrintSettings& p) { p.ComboBox1 = entry; });
    });
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->BitBtn3, &QPushButton::clicked, this, [this] { done(kOnline); });
}

// Jokers count from 1 for a new lot number and the look-up, from 0 in the slip and the arrays
// here. Joker 2 gives j = 1: CheckBox4, the second digit row, SpeedButton1 and SpeedButton4.
void TForm5::bindJoker(int joker) {
    QCheckBox* boxes[] = {ui_->CheckBox3, ui_->CheckBox4, ui_->CheckBox7};
    QToolButton* newButtons[] = {ui_->SpeedButton2, ui_->SpeedButton1, ui_->SpeedButton5};
    QToolButton* lookUpButtons[] = {ui_->SpeedButton3, ui_->SpeedButton4, ui_->SpeedButton6};
    const int j = joker - 1;
    connect(boxes[j], &QCheckBox::toggled, this,
            [this, j](bool on) { change([j, on](ko::MainState& s) { s.slip().setJokerEnabled(j, on); }); });
    // j and p are captured by value, so each spinner keeps its own place: UpDown11 sets digit 2 of
    // lot 1, both counted from 0.
    for (int p = 0; p < 6; ++p)
        connect(digits_[j][p], &QSpinBox::valueChanged, this, [this, j, p](int digit) {
            change([j, p, digit](ko::MainState& s) { s.slip().setJokerDigit(j, p, digit); });
        });
    connect(newButtons[j], &QToolButton::clicked, this, [this, joker] { newLotNumber(joker); });
    connect(lookUpButtons[j], &QToolButton::clicked, this, [this, joker] { lookUpLotNumber(joker); });
}

// The result tells only how the dialog was closed; nothing is rolled back here on abort, as the
// changes are already in the state.
int TForm5::ask(ko::MainState& state, OperationRunner& runner) {
    state_ = &state;
    runner_ = &runner;
    showState();
    int result = exec();
    state_ = nullptr;
    runner_ = nullptr;
    return result;
}

// The controls must stay silent here: a change signal would lead through change back into this
// method.
void TForm5::showState() {
    if (!state_) return;
    const ko::MainState& s = *state_;
    const ko::PrintSettings& p = s.slip().printSettings();
    display::setChecked(ui_->CheckBox1, p.CheckBox1);
    display::setChecked(ui_->CheckBox2, p.CheckBox2);
    display::setChecked(ui_->CheckBox5, p.CheckBox5);
    QCheckBox* boxes[] = {ui_->CheckBox3, ui_->CheckBox4, ui_->CheckBox7};
    for (int j = 0; j < 3; ++j) {
        display::setChecked(boxes[j], s.slip().jokerLots()[j].enabled);
        for (int d = 0; d < 6; ++d) display::setValue(digits_[j][d], s.slip().jokerLots()[j].digits[d]);
    }
    display::setValue(ui_->UpDown1, p.UpDown1);
    display::setValue(ui_->UpDown2, p.UpDown2);
    display::setEditText(ui_->ComboBox2, s.slip().ScheinBild());
    // The chosen paper entry; none (a text of the user's own, or a stored entry the list does not have) shows
    // no entry of the list.
    QComboBox* paper = ui_->ComboBox1;
    // The stored entry may be -1 or past the list's end: with three entries, only 0 to 2 count as
    // chosen.
    const bool chosen = p.ComboBox1 >= 0 && p.ComboBox1 < paper->count();
    // Texts are compared because typing can leave the current index behind. When no entry is
    // chosen, the box is emptied only if it still shows one of the list's texts, so a text the
    // user is typing stays.
    if (chosen && paper->currentText() != paper->itemText(p.ComboBox1)) {
        QSignalBlocker blocker(paper);
        paper->setCurrentIndex(p.ComboBox1);
    } else if (!chosen &&
               paper->findText(paper->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) {
        QSignalBlocker blocker(paper);
        paper->setCurrentIndex(-1);
        paper->clearEditText();
    }
    CheckBox1Click();
}

// Needs a bound state; its one caller, showState, has checked that. The check box itself gets here
// by way of change.
void TForm5::CheckBox1Click() {
    // Swiss francs, in the system's format: the interface language sets the default locale, not this one.
    ui_->Label4->setText(ko::formatPrice(state_->price(), QLocale::system()));
}

// The new digits reach the spinners through the showState at the end of change.
void TForm5::newLotNumber(int joker) {
    change([joker](ko::MainState& s) { s.newJokerLot(joker); });
}

void TForm5::lookUpLotNumber(int joker) {
    change([joker](ko::MainState& s) { s.host.showMessage(s.lookUpJokerLot(joker)); });
}
