// The main window.
#include "TForm1.h"

#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include "HintRelay.h"
#include "pages/CalculationPage.h"
#include "pages/ChartPage.h"
#include "pages/DatabasePage.h"
#include "pages/InternetPage.h"
#include "pages/JokerPage.h"
#include "pages/TipPage.h"
#include "ui_TForm1.h"

namespace {

// The designed client area; the menu bar comes on top of it.
constexpr int kClientWidth = 609;
constexpr int kClientHeight = 504;
constexpr int kPanel0Width = 150;

struct LanguageItem {
    const char* name;
    const char* caption;
    int sprache;
};
// In the order of the menu, which is not the order of the language numbers.
constexpr LanguageItem kLanguageItems[] = {
    {"Deutsch1", "Deutsch", 0},         {"Franzsisch1", "Französisch", 2},
    {"Italienisch1", "Italienisch", 9}, {"Englisch1", "Englisch", 1},
    {"Spanisch1", "Spanisch", 3},       {"Trkisch1", "Türkisch", 4},
    {"Russisch1", "Russisch", 5},       {"Polnisch1", "Polnisch", 8},
    {"schechisch1", "Tschechisch", 7},  {"Niederlndisch1", "Niederländisch", 6},
};

// Scales the font of the widget and of everything on it. Each widget gets its own scaled font, so widgets
// that were designed with a font of their own keep their proportions.
void scaleFonts(QWidget* root, double factor) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    std::vector<QFont> scaled;
    scaled.reserve(widgets.size());
    for (QWidget* widget : widgets) {
        QFont font = widget->font();
        font.setPointSizeF(font.pointSizeF() * factor);
        scaled.push_back(font);
    }
    for (qsizetype i = 0; i < widgets.size(); ++i) widgets[i]->setFont(scaled[i]);
}

}  // namespace

TForm1::TForm1(const QString& home, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      host_(std::make_unique<GuiHost>(this, home)),
      state_(std::make_unique<ko::MainState>(*host_, home)) {
    ui_->setupUi(this);
    addPages();
    buildLanguageMenu();
    buildStatusBar();
    connect(ui_->Schlieen1, &QAction::triggered, this, &QWidget::close);
    hints_ = std::make_unique<HintRelay>(this, [this](const QString& hint) {
        state_->statusPanel1 = hint;
        showStatus();
    });
    // The page area follows the window's height by its fonts; its layout must not hold the window at a size.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(kClientWidth / 2, kClientHeight / 2);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    buildStartup();
    refresh();
}

TForm1::~TForm1() {
    // The pages and the hints write into the state: they go while it is still there, not with the widgets.
    hints_.reset();
    qDeleteAll(std::exchange(pages_, {}));
}

void TForm1::addPages() {
    ko::MainState& s = *state_;
    pages_ = {new TipPage(s, *this),      new CalculationPage(s, *this), new ChartPage(s, *this),
              new DatabasePage(s, *this), new JokerPage(s, *this),       new InternetPage(s, *this)};
    const char* captions[] = {"Lottotipp", "Berechnung", "Diagramm",
                              "Datenbank", "Joker",      "Internet-Optionen"};
    for (size_t i = 0; i < pages_.size(); ++i)
        ui_->PageControl1->addTab(pages_[i], QString::fromUtf8(captions[i]));
}

void TForm1::buildLanguageMenu() {
    languages_ = new QActionGroup(this);
    for (const LanguageItem& item : kLanguageItems) {
        QAction* action = ui_->Sprache1->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setData(item.sprache);
        languages_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, sprache = item.sprache] { languageItemClick(sprache); });
    }
    QAction* separator = ui_->Sprache1->addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    separator->setVisible(false);
    ui_->Sprache1->addAction(ui_->Export1);
}

void TForm1::buildStatusBar() {
    panel0_ = new QLabel(this);
    panel0_->setObjectName(QStringLiteral("StatusPanel0"));
    panel0_->setFixedWidth(kPanel0Width);
    panel1_ = new QLabel(this);
    panel1_->setObjectName(QStringLiteral("StatusPanel1"));
    ui_->StatusBar1->addWidget(panel0_);
    ui_->StatusBar1->addWidget(panel1_, 1);
}

void TForm1::addStartupAction(const QString& name, std::function<void()> action) {
    startup_.addAction(name, [this, action = std::move(action)] {
        action();
        refresh();
    });
}

void TForm1::buildStartup() {
    ko::MainState& s = *state_;
    addStartupAction(QStringLiteral("window size"), [this, &s] {
        s.groesse = height();
        s.Chart1.marksVisible = false;
        s.Chart2.marksVisible = false;
    });
    addStartupAction(QStringLiteral("working state"), [&s] { s.startupBegin(); });
    // The settings store reads its first groups here, before the language is applied.
    addStartupAction(QStringLiteral("language"), [&s] {
        s.loadMessages(QStringLiteral("de"));
        s.updateLosnummerCaption();
    });
    addStartupAction(QStringLiteral("complete check on"), [&s] { s.sortieren = true; });
    // Here the settings store reads its remaining groups and mends what they hold (a start date within the
    // last week, the run limit from its spinner, the proxy port), then closes the settings.
    addStartupAction(QStringLiteral("old history"), [&s] { s.convertOldHistory(); });
    addStartupAction(QStringLiteral("random seed"), [&s] { s.seedRandomFromClock(); });
    addStartupAction(QStringLiteral("dates"), [&s] { s.startupDates(); });
    // The drawing update runs without blocking the window and calls `done` when it ends; until it comes,
    // there is nothing to wait for.
    startup_.add(QStringLiteral("drawing update"), [](ko::StartupSequence::Done done) { done(); });
    addStartupAction(QStringLiteral("evaluation"), [&s] { s.SpeedButton5Click(); });
    // The distribution chart is drawn here, and a tip file given on the command line is printed.
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (startupScheduled_) return;
    startupScheduled_ = true;
    // Queued, so the window is painted before the start-up works.
    QTimer::singleShot(0, this, &TForm1::FormShow);
}

void TForm1::FormShow() {
    startup_.run([this] { emit startupDone(); },
                 [this](const QString&, const ko::Error& error) {
                     host_->showMessage(error.message());
                     refresh();
                 });
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    int groesse = state_->groesse;
    if (groesse <= 0 || height() == groesse) return;  // before start-up, or only the width changed
    scaleFonts(ui_->PageControl1, static_cast<double>(height()) / groesse);
    state_->groesse = height();
}

void TForm1::run(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const ko::Error& error) {
        host_->showMessage(error.message());
    }
    refresh();
}

void TForm1::refresh() {
    for (Page* page : pages_) page->showState();
    for (QAction* action : languages_->actions())
        action->setChecked(action->data().toInt() == state_->Sprache);
    showStatus();
}

void TForm1::showStatus() {
    panel0_->setText(state_->statusPanel0);
    panel1_->setText(state_->statusPanel1);
}

void TForm1::languageItemClick(int sprache) {
    run([this, sprache] { state_->Sprache = sprache; });
}
