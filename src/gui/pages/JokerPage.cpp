// The page "Joker".
#include "pages/JokerPage.h"

#include <QButtonGroup>
#include <QStyle>

#include "Display.h"
#include "pages/StatisticRun.h"
#include "ui_JokerPage.h"

// Shows the Joker line of the current drawing and a chart of its digits. The arrows step through
// the drawings with the same state handlers as the tip page, so both pages move together. The mode
// buttons store their index in the state, and a position button starts the count for one digit.
// Results arrive through showState, which also selects the stored mode.
JokerPage::JokerPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet11", state, runner, parent), ui_(std::make_unique<Ui::JokerPage>()) {
    ui_->setupUi(this);
    ui_->SpeedButton30->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ui_->SpeedButton18->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // The same steps as the buttons of the tip page.
    connect(ui_->SpeedButton30, &QToolButton::clicked, this,
            [this] { runner_.run([this] { state_.SpeedButton6Click(); }); });
    connect(ui_->SpeedButton18, &QToolButton::clicked, this,
            [this] { runner_.run([this] { state_.SpeedButton7Click(); }); });
    bindDigitChart();
}

JokerPage::~JokerPage() = default;

void JokerPage::bindDigitChart() {
    ui_->Chart2->setTitleLines(
        {QStringLiteral("Beim Online-Tipp können Sie so eine Losnummer wählen noch nie gezogen wurde. "),
         QStringLiteral("Weitere Möglichkeiten finden Sie in der Berechnung auf der Seite \"Allgemein\".")});
    // The ids 0 and 1 are the values stored as RadioGroup3, and showState looks the button up by
    // the same id. Renumbering them would change what a stored mode selects.
    modes_ = new QButtonGroup(this);
    modes_->addButton(ui_->RadioGroup3Item0, 0);
    modes_->addButton(ui_->RadioGroup3Item1, 1);
    connect(modes_, &QButtonGroup::idClicked, this,
            [this](int index) { runner_.run([this, index] { state_.setRadioGroup3(index); }); });
    // The digit position of each button; 7 counts all six digits.
    const std::pair<QAbstractButton*, int> positions[] = {
        {ui_->BitBtn33, 1}, {ui_->BitBtn34, 2}, {ui_->BitBtn32, 3}, {ui_->BitBtn31, 4},
        {ui_->BitBtn30, 5}, {ui_->BitBtn10, 6}, {ui_->BitBtn35, 7},
    };
    // The buttons' numbers do not follow the positions, so the table decides: BitBtn33 runs
    // Verteilung(1), BitBtn32 runs Verteilung(3). The position is copied by name in the capture
    // because a structured binding cannot be captured directly in C++17.
    for (const auto& [button, position] : positions)
        connect(button, &QAbstractButton::clicked, this, [this, position = position] {
            runStatistic(this, state_, runner_, [this, position] { state_.Verteilung(position); });
        });
}

void JokerPage::showState() {
    display::setText(ui_->Label77, state_.shown().Label77);
    ui_->Chart2->setData(state_.charts().Chart2);
    // A language file may have given the group more items than it was designed with.
    if (QAbstractButton* item = modes_->button(state_.charts().RadioGroup3)) display::setChecked(item, true);
}
