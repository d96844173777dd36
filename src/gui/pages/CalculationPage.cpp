// The page "Berechnung".
#include "pages/CalculationPage.h"

#include "ui_CalculationPage.h"

CalculationPage::CalculationPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet6", state, runner, parent), ui_(std::make_unique<Ui::CalculationPage>()) {
    ui_->setupUi(this);
}

CalculationPage::~CalculationPage() = default;
