// The number choice, with its weights.
#include "dialogs/TForm6.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>

#include "DialogFrame.h"
#include "GuiHost.h"
#include "app/MainState.h"
#include "core/Errors.h"
#include "ui_TForm6.h"
#include "widgets/NumberCheckBox.h"

namespace {

constexpr int kNumbersPerLine = 7;
constexpr int kTimerInterval = 25;  // ms, one step of the random fill
// The dialog's result for "&Rechnen" (the retry result).
constexpr int kRechnen = 2;

// Yellow is fixed; other values take the tool tip background from the application's palette, read
// at each call, so a changed palette shows at the next showChoice.
QColor choiceColour(ko::ChoiceColour colour) {
    return colour == ko::ChoiceColour::Yellow ? QColor(255, 255, 0)
                                              : QApplication::palette().color(QPalette::ToolTipBase);
}

}  // namespace

// No choice is bound yet; choose does that for one showing. The number boxes, BitBtn4 and the
// timer all act through change, which does nothing while choice_ is null.
TForm6::TForm6(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TForm6>()) {
    ui_->setupUi(this);
    dialogframe::fixedLayout(this);
    buildNumbers();
    buildFileDialogs();
    // "&Rechnen" lies over OK: while it is shown, OK is reached by the Enter key only.
    auto* okStack = new QStackedLayout(ui_->okPlace);
    // The default stacking mode would hide BitBtn1, and a dialog does not pass the Enter key on to
    // a hidden button.
    okStack->setStackingMode(QStackedLayout::StackAll);
    okStack->addWidget(ui_->BitBtn1);
    okStack->addWidget(ui_->BitBtn3);
    okStack->setCurrentWidget(ui_->BitBtn3);
    ui_->BitBtn4->hide();
    status_ = new QLabel(this);
    ui_->StatusBar1->addWidget(status_, 1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerInterval);

    connect(ui_->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // The value 2 differs from QDialog's Rejected (0) and Accepted (1), which lets choose tell the
    // three ways of closing apart.
    connect(ui_->BitBtn3, &QPushButton::clicked, this, [this] { done(kRechnen); });
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->BitBtn4, &QPushButton::clicked, this, [this] { change(&ko::NumberChoice::BitBtn4Click); });
    // state_ is read inside the handler, which change runs only while a choice is bound, so the
    // timer cannot reach an unset state.
    connect(Timer1, &QTimer::timeout, this,
            [this] { change([this](ko::NumberChoice& c) { c.Timer1Timer(state_->random()); }); });
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &TForm6::SpeedButton2Click);
}

TForm6::~TForm6() = default;

void TForm6::buildNumbers() {
    for (int n = 1; n <= 42; ++n) {
        auto* box = new NumberCheckBox(n, this);
        box->setChecked(true);
        box->setBackground(choiceColour(ko::ChoiceColour::Info));
        // Rows and columns count from 0: number 7 lands in row 0, column 6, and number 8 starts
        // row 1.
        ui_->numbersGrid->addWidget(box, (n - 1) / kNumbersPerLine, (n - 1) % kNumbersPerLine);
        // clicked, not toggled: the choice itself changes boxes, and only the user's changes come back here.
        connect(box, &NumberCheckBox::clicked, this,
                [this, n](bool on) { change([n, on](ko::NumberChoice& c) { c.setChecked(n, on); }); });
        connect(box, &NumberCheckBox::released, this, [this, n](Qt::MouseButton button) {
            change([n, button](ko::NumberChoice& c) { c.CheckBox17MouseDown(n, button == Qt::RightButton); });
        });
        connect(box, &NumberCheckBox::hovered, this,
                [this, n] { change([n](ko::NumberChoice& c) { c.CheckBox1MouseMove(n); }); });
        boxes_[n] = box;
    }
}

void TForm6::buildFileDialogs() {
    ui_->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui_->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    for (QFileDialog* dialog : {SaveDialog1, OpenDialog1}) {
        dialog->setNameFilter(QStringLiteral("Werteliste (*.hlw)"));
        dialog->setDefaultSuffix(QStringLiteral("hlw"));
    }
}

// The three objects are borrowed for one modal showing. Afterwards only choice_ is cleared while
// state_ and host_ keep their old targets, so code that uses them has to check choice_ first.
ko::NumberChoiceResult TForm6::choose(ko::NumberChoice& choice, ko::MainState& state, GuiHost& host) {
    choice_ = &choice;
    state_ = &state;
    host_ = &host;
    showChoice();
    int result = exec();
    choice_ = nullptr;
    if (result == QDialog::Accepted) return ko::NumberChoiceResult::Ok;
    return result == kRechnen ? ko::NumberChoiceResult::Rechnen : ko::NumberChoiceResult::Cancel;
}

// accept, reject and closing the window all end up here, while choose still waits in exec and
// choice_ is therefore still bound.
void TForm6::done(int result) {
    // FormClose: however the dialog closes, the random fill stops.
    Timer1->stop();
    if (choice_) {
        // FormClose has to come before showChoice, which would start Timer1 again if the choice
        // still had Timer1Enabled set.
        choice_->FormClose();
        showChoice();
    }
    QDialog::done(result);
}

void TForm6::change(const std::function<void(ko::NumberChoice&)>& handler) {
    if (!choice_) return;
    handler(*choice_);
    showChoice();
}

// Dereferences choice_ without a check, so callers make sure first that a choice is bound.
void TForm6::showChoice() {
    const ko::NumberChoice& c = *choice_;
    setWindowTitle(c.caption);
    for (int n = 1; n <= 42; ++n) {
        NumberCheckBox* box = boxes_[n];
        if (box->isChecked() != c.checked[n]) {
            QSignalBlocker blocker(box);
            box->setChecked(c.checked[n]);
        }
        box->setWeight(c.weight[n]);
        box->setBackground(choiceColour(c.colour[n]));
    }
    status_->setText(c.status);
    // Hiding BitBtn3 uncovers BitBtn1, which lies in the same place of the stack.
    ui_->BitBtn3->setVisible(c.rechnenVisible);
    ui_->BitBtn4->setVisible(c.zufallVisible);
    ui_->BitBtn4->setText(c.zufallCaption);
    // The timer is touched only when its state differs: start on a running QTimer begins the
    // interval anew, so mouse moves arriving every 10 ms would keep putting off the 25 ms step.
    if (c.Timer1Enabled != Timer1->isActive()) c.Timer1Enabled ? Timer1->start() : Timer1->stop();
}

void TForm6::SpeedButton1Click() {
    valueListFile(*SaveDialog1, [this](const QString& path) { choice_->SpeedButton1Save(path); });
}

void TForm6::SpeedButton2Click() {
    valueListFile(*OpenDialog1, [this](const QString& path) { choice_->SpeedButton2Load(path); });
}

// Common path of saving and loading. The check on choice_ also covers the lambdas passed as `use`,
// which dereference it; a cancelled file dialog ends here with nothing changed.
void TForm6::valueListFile(QFileDialog& dialog, const std::function<void(const QString& path)>& use) {
    if (!choice_) return;
    std::optional<QString> path = host_->askFileName(dialog, ko::defaultValueListName(state_->today()));
    if (!path) return;
    try {
        use(*path);
    } catch (const ko::Error& error) {
        host_->showFailure(error);
    }
    // Runs after a reported failure too, so the controls match whatever state the choice was left
    // in.
    showChoice();
}
