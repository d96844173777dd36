// The page "Berechnung".
#include "pages/CalculationPage.h"

#include <QRegularExpression>

#include "Display.h"
#include "Hourglass.h"
#include "pages/ParameterControls.h"
#include "pages/StatisticRun.h"
#include "ui_CalculationPage.h"
#include "widgets/ChartIcon.h"

// setupUi has to come first because the later steps use the page's widgets, and showState last
// because it dereferences parameters_.
CalculationPage::CalculationPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet6", state, runner, parent), ui_(std::make_unique<Ui::CalculationPage>()) {
    ui_->setupUi(this);
    parameters_ = new ParameterControls(this, state_, runner_);
    bindCharts();
    connect(ui_->MoeglicheReihen, &QPushButton::clicked, this, &CalculationPage::MoeglicheReihenClick);
    showState();
}

CalculationPage::~CalculationPage() = default;

void CalculationPage::bindCharts() {
    using ko::MainState;
    using Handler = void (MainState::*)();
    // Several widgets may open the same chart: SpeedButton23, SpeedButton21 and Label89 all lead
    // to Button2Click. The numbers in widget and handler names do not correspond, so go by the
    // pairs.
    const std::pair<QAbstractButton*, Handler> buttons[] = {
        {ui_->SpeedButton26, &MainState::SpeedButton2Click},
        {ui_->SpeedButton22, &MainState::Button5Click},
        {ui_->SpeedButton23, &MainState::Button2Click},
        {ui_->SpeedButton24, &MainState::Button3Click},
        {ui_->SpeedButton25, &MainState::Button4Click},
        {ui_->SpeedButton17, &MainState::SpeedButton9Click},
        {ui_->SpeedButton21, &MainState::Button2Click},
        {ui_->SpeedButton27, &MainState::Button3Click},
        {ui_->SpeedButton28, &MainState::Button4Click},
        {ui_->SpeedButton29, &MainState::Button9Click},
        {ui_->SpeedButton31, &MainState::Button11Click},
        {ui_->SpeedButton32, &MainState::Button10Click},
        {ui_->Superselten, &MainState::SuperseltenClick},
        {ui_->SuperAus, &MainState::SpeedButton34Click},
    };
    // The series colour of the chart they open.
    const QIcon icon = barChartIcon(QColor(0, 128, 0));
    for (const auto& [button, handler] : buttons) {
        // A button designed with a text keeps it and gets no icon.
        if (button->text().isEmpty()) button->setIcon(icon);
        // The capture copies handler under its own name because C++17 lambdas cannot capture a
        // structured binding directly.
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = handler] { runChart(this, state_, runner_, handler); });
    }
    const std::pair<ClickLabel*, Handler> labels[] = {
        {ui_->Label88, &MainState::SpeedButton9Click},
        {ui_->Label89, &MainState::Button2Click},
        {ui_->Label91, &MainState::Button3Click},
        {ui_->Label90, &MainState::Button4Click},
    };
    for (const auto& [label, handler] : labels)
        connect(label, &ClickLabel::clicked, this,
                [this, handler = handler] { runChart(this, state_, runner_, handler); });
}

void CalculationPage::MoeglicheReihenClick() {
    Hourglass hourglass;
    bool counted = false;
    // counted is set after the state's handler, so it stays false if that throws. The panel is
    // then not read and the previous count remains.
    runner_.run([this, &counted] {
        state_.MoeglicheReihenClick();
        counted = true;
    });
    // The count stays beside the button, where the next hint in the status bar does not replace it.
    if (counted) possibleLines_ = state_.statusBar().panel1();
    ui_->MoeglicheReihenZahl->setText(possibleLines_);
}

// Shows the last count again without recounting, so it may belong to earlier settings.
void CalculationPage::showState() {
    parameters_->showState();
    ui_->MoeglicheReihenZahl->setText(possibleLines_);
    showSumSentence();
}

void CalculationPage::showSumSentence() {
    QString caption = ui_->Label42->text();
    // Skips the work while the caption is unchanged. A new text, for instance from another
    // language, is split again.
    if (caption == sumSentence_) return;
    sumSentence_ = caption;
    // The designed caption leaves a run of blanks where each spinner stands.
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    // Trimming first keeps blanks at the start from producing an empty first piece. "A   B   C
    // D" splits into four parts and is shown as "A", "B" and "C D"; a caption without gaps goes
    // whole into the first label, since value and mid give empty results past the end.
    QStringList parts = caption.trimmed().split(gap);
    QLabel* pieces[] = {ui_->Label42Part1, ui_->Label42Part2, ui_->Label42Part3};
    for (int i = 0; i < 3; ++i) {
        // A caption with more gaps than spinners keeps its remaining words in the last piece.
        pieces[i]->setText(i < 2 ? parts.value(i) : parts.mid(2).join(u' '));
        pieces[i]->setToolTip(ui_->Label42->toolTip());
    }
}
