// The page "Diagramm".
#include "pages/ChartPage.h"

#include <QPainter>

#include "Display.h"
#include "core/Dates.h"
#include "pages/StatisticRun.h"
#include "ui_ChartPage.h"

namespace {

// The distribution button has no caption: a small bar chart in the series colour stands for it.
QIcon barChartIcon(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int heights[] = {9, 14, 6, 11};
    for (int i = 0; i < 4; ++i) painter.fillRect(1 + 4 * i, 16 - heights[i], 3, heights[i], colour);
    return QIcon(pixmap);
}

}  // namespace

ChartPage::ChartPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet5", state, runner, parent), ui_(std::make_unique<Ui::ChartPage>()) {
    ui_->setupUi(this);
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

void ChartPage::showState() {
    ui_->Chart1->setData(state_.Chart1);
    display::setDate(ui_->DateTimePicker2, state_.DateTimePicker2);
}
