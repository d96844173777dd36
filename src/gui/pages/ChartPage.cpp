// The page "Diagramm".
#include "pages/ChartPage.h"

#include "ui_ChartPage.h"

ChartPage::ChartPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet5", state, runner, parent), ui_(std::make_unique<Ui::ChartPage>()) {
    ui_->setupUi(this);
}

ChartPage::~ChartPage() = default;
