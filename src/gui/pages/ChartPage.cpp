// The page "Diagramm".
#include "pages/ChartPage.h"

#include "Display.h"
#include "core/Dates.h"
#include "pages/StatisticRun.h"
#include "ui_ChartPage.h"
#include "widgets/ChartIcon.h"
#include "widgets/FlowLayout.h"

// Connects the statistics chart, its start date and its buttons to the main state. A click goes
// through bindStatistic, which runs the paired state handler under the hourglass and then opens
// the page that handler asked for. A changed date is stored as a day count through the runner. The
// chart data and the date come back through showState. setupUi has to run first, since everything
// after it uses the widgets it creates.
ChartPage::ChartPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet5", state, runner, parent), ui_(std::make_unique<Ui::ChartPage>()) {
    ui_->setupUi(this);
    wrapToolBar();
    ui_->Chart1->setSeriesColour(QColor(0, 128, 0));
    ui_->SpeedButton200->setIcon(barChartIcon(ui_->Chart1->seriesColour()));
    connect(ui_->DateTimePicker2, &QDateEdit::dateChanged, this,
            [this](QDate date) { runner_.run([&] { state_.setDateTimePicker2(ko::dayCount(date)); }); });
    // Several buttons run a handler named after another control.
    using ko::MainState;
    const std::pair<QAbstractButton*, void (MainState::*)()> statistics[] = {
        {ui_->SpeedButton200, &MainState::SpeedButton2Click},
        {ui_->SpeedButton900, &MainState::SpeedButton9Click},
        {ui_->SpeedButton9, &MainState::Button5Click},
        {ui_->SpeedButton33, &MainState::SuperseltenClick},
        {ui_->SpeedButton34, &MainState::SpeedButton34Click},
        {ui_->SpeedButton1, &MainState::Button2Click},
        {ui_->SpeedButton3, &MainState::Button3Click},
        {ui_->SpeedButton2, &MainState::Button4Click},
    };
    for (const auto& [button, handler] : statistics) bindStatistic(button, state_, runner_, handler);
}

ChartPage::~ChartPage() = default;

void ChartPage::wrapToolBar() {
    // The buttons' captions are translated: in a longer language the bar takes a second line rather than
    // pushing the page wider than the window.
    auto* bar = new FlowLayout;
    bar->setObjectName(QStringLiteral("chartToolBar"));
    // takeAt hands over the layout item but not the widget in it, so the item is deleted here
    // while the button moves on to the new bar.
    while (QLayoutItem* item = ui_->chartToolBar->takeAt(0)) {
        if (item->widget()) bar->addWidget(item->widget());
        delete item;
    }
    // Read before the delete: afterwards the old layout is no longer in pageLayout and its
    // position could not be found.
    int at = ui_->pageLayout->indexOf(ui_->chartToolBar);
    delete ui_->chartToolBar;
    ui_->chartToolBar = nullptr;
    ui_->pageLayout->insertLayout(at, bar);
}

void ChartPage::showState() {
    ui_->Chart1->setData(state_.charts().Chart1);
    display::setDate(ui_->DateTimePicker2, state_.dates().DateTimePicker2);
}
