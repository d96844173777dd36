// The page "Joker".
#include "pages/JokerPage.h"

#include <QStyle>

#include "Display.h"
#include "ui_JokerPage.h"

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
}

JokerPage::~JokerPage() = default;

void JokerPage::showState() { display::setText(ui_->Label77, state_.Label77); }
