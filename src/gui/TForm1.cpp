// The main window.
#include "TForm1.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "CalculationRun.h"
#include "HintRelay.h"
#include "InputLock.h"
#include "InterfaceTexts.h"
#include "ProgramWindows.h"
#include "QtLanguage.h"
#include "ReplayRun.h"
#include "Scaling.h"
#include "SlipRender.h"
#include "WebLinks.h"
#include "app/Settings.h"
#include "app/TextExport.h"
#include "dialogs/ImportForm.h"
#include "dialogs/TAboutForm.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5.h"
#include "dialogs/TForm6.h"
#include "dialogs/THKSForm.h"
#include "dialogs/TSystemForm.h"
#include "formats/LanguageFiles.h"
#include "formats/TipFile.h"
#include "pages/CalculationPage.h"
#include "pages/ChartPage.h"
#include "pages/DatabasePage.h"
#include "pages/InternetPage.h"
#include "pages/JokerPage.h"
#include "pages/StatisticRun.h"
#include "pages/TipPage.h"
#include "ui_TForm1.h"

namespace {

// The designed client area; the menu bar comes on top of it.
constexpr int kClientWidth = 609;
constexpr int kClientHeight = 504;
constexpr int kPanel0Width = 150;
// The smallest window is the designed one scaled by this; smaller text is not readable.
constexpr double kSmallestScale = 0.75;
// A stored window size outside these bounds comes from a damaged store and is not applied.
constexpr int kMinStoredSize = 200;
constexpr int kMaxStoredSize = 10000;

// The message list's sentences for a file written or read; the file's name takes their place holder.
constexpr int kSavedMessage = 60;
constexpr int kLoadedMessage = 61;
// The tip-file dialogs start in the folder of the tip file chosen last.
const QString kTipFiles = QStringLiteral("hlt");

// The language items' handlers, in the order of the menu (ko::kLanguages).
using LanguageHandler = void (TForm1::*)();
constexpr LanguageHandler kLanguageHandlers[] = {
    &TForm1::Deutsch1Click,       &TForm1::Franzsisch1Click, &TForm1::Italienisch1Click,
    &TForm1::Englisch1Click,      &TForm1::Spanisch1Click,   &TForm1::Trkisch1Click,
    &TForm1::Russisch1Click,      &TForm1::Polnisch1Click,   &TForm1::schechisch1Click,
    &TForm1::Niederlndisch1Click,
};

// Switches a shared file dialog to tip files for one call; its own filter comes back however the call ends.
class TipFileFilter {
public:
    explicit TipFileFilter(QFileDialog& dialog)
        : dialog_(dialog), filters_(dialog.nameFilters()), suffix_(dialog.defaultSuffix()) {
        dialog.setNameFilter(QStringLiteral("Tippdatei (*.hlt)"));
        dialog.setDefaultSuffix(QStringLiteral("hlt"));
    }
    ~TipFileFilter() {
        dialog_.setNameFilters(filters_);
        dialog_.setDefaultSuffix(suffix_);
    }
    TipFileFilter(const TipFileFilter&) = delete;
    TipFileFilter& operator=(const TipFileFilter&) = delete;

private:
    QFileDialog& dialog_;
    QStringList filters_;
    QString suffix_;
};

}  // namespace

TForm1::TForm1(const QString& home, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      host_(std::make_unique<GuiHost>(this, home)),
      state_(std::make_unique<ko::MainState>(*host_, home)),
      update_(std::make_unique<ko::DrawingUpdate>(*state_)),
      calculation_(std::make_unique<CalculationRun>(*this)) {
    ui_->setupUi(this);
    caption_ = windowTitle();
    host_->messages = &state_->messages();
    addPages();
    wireDrawingUpdate();
    buildLanguageMenu();
    buildStatusBar();
    buildTipFileDialogs();
    bindCalculation();
    bindReplays();
    connect(ui_->Schlieen1, &QAction::triggered, this, &QWidget::close);
    connect(ui_->Anleitung1, &QAction::triggered, this, &TForm1::Anleitung1Click);
    connect(ui_->UeberKugelorakel1, &QAction::triggered, this, &TForm1::UeberKugelorakel1Click);
    hints_ = std::make_unique<HintRelay>(ui_->centralWidget, [this](const QString& hint) {
        state_->statusBar().setPanel1(hint);
        showStatus();
    });
    // The page area scrolls when it is larger than the window; nothing on it holds the window at a size.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    QSize designed(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    setMinimumSize(designed * kSmallestScale);
    resize(designed);
    // The pages as designed, before any resize scales them.
    scaling::scaleTree(ui_->PageControl1, pageScale_);
    // Qt's dialogs speak the program's language from the start, German until the settings say otherwise.
    qtlanguage::apply(state_->mainWindow().Sprache());
    buildStartup();
    refresh();
    keepDesignOrder({this});
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // The pages and the hints write into the state: they go while it is still there, not with the widgets.
    hints_.reset();
    qDeleteAll(std::exchange(pages_, {}));
}

void TForm1::addPages() {
    ko::MainState& s = *state_;
    tipPage_ = new TipPage(s, *this);
    databasePage_ = new DatabasePage(s, *this, *this);
    pages_ = {tipPage_,      new CalculationPage(s, *this), new ChartPage(s, *this),
              databasePage_, new JokerPage(s, *this),       new InternetPage(s, *this)};
    const char* captions[] = {"Lottotipp", "Berechnung", "Diagramm",
                              "Datenbank", "Joker",      "Internet-Optionen"};
    for (size_t i = 0; i < pages_.size(); ++i)
        ui_->PageControl1->addTab(pages_[i], QString::fromUtf8(captions[i]));
}

void TForm1::buildLanguageMenu() {
    languages_ = new QActionGroup(this);
    for (size_t i = 0; i < ko::kLanguages.size(); ++i) {
        const ko::Language& language = ko::kLanguages[i];
        QAction* action = ui_->Sprache1->addAction(QString::fromUtf8(language.caption));
        action->setObjectName(QString::fromLatin1(language.menuItem));
        action->setCheckable(true);
        action->setData(language.sprache);
        showOwnName(action, qtlanguage::ownName(language.sprache));
        languages_->addAction(action);
        connect(action, &QAction::triggered, this, kLanguageHandlers[i]);
    }
    QAction* separator = ui_->Sprache1->addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    separator->setVisible(false);
    ui_->Sprache1->addAction(ui_->Export1);
    connect(ui_->Export1, &QAction::triggered, this, &TForm1::Export1Click);
}

void TForm1::Anleitung1Click() {
    weblinks::openGuide(*state_, *host_);
    showStatus();
}

void TForm1::UeberKugelorakel1Click() {
    QString settings = QFileInfo(ko::settingsFileOf(*state_)).absoluteFilePath();
    dialog<TAboutForm>()->showFor(state_->Home, settings);
}

void TForm1::buildStatusBar() {
    panel0_ = new QLabel(this);
    panel0_->setObjectName(QStringLiteral("StatusPanel0"));
    // The designed width; a longer progress text widens the panel rather than being cut, and one too long for
    // the bar (the note of a first start) wraps, so it is read whole (fitPanel0).
    panel0_->setMinimumWidth(kPanel0Width);
    // The progress and the hint are two texts, not one sentence.
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("StatusDivider"));
    divider->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    panel1_ = new QLabel(this);
    panel1_->setObjectName(QStringLiteral("StatusPanel1"));
    // A long hint takes the width that is left and is cut at the window's edge; it never squeezes panel 0.
    panel1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui_->StatusBar1->addWidget(panel0_);
    ui_->StatusBar1->addWidget(divider);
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
        s.mainWindow().setGroesse(height());
        s.startupChartMarks();
    });
    addStartupAction(QStringLiteral("working state"), [&s] { s.startupBegin(); });
    addStartupAction(QStringLiteral("settings"), [this, &s] {
        ko::WindowCallbacks window;
        window.applyLanguage = [this](int sprache) { languageItemClick(sprache); };
        window.resizeWindow = [this](int height, int width) { resizeToStored(height, width); };
        window.moveWindow = [this](QPoint position) { moveToStored(position); };
        ko::startupSettings(s, window);
    });
    addStartupAction(QStringLiteral("old history"), [&s] { s.convertOldHistory(); });
    // The window's run shows a failure and the outcome, and start-up goes on.
    startup_.addAction(QStringLiteral("first drawings"), [this, &s] {
        run([this, &s] {
            if (s.createFirstHistory()) firstStartNote_ = s.statusBar().panel0();
        });
    });
    addStartupAction(QStringLiteral("random seed"), [&s] { s.seedRandomFromClock(); });
    addStartupAction(QStringLiteral("dates"), [&s] { s.startupDates(); });
    // The drawing update runs without blocking the window; the evaluation waits for its end.
    startup_.add(QStringLiteral("drawing update"), [this](ko::StartupSequence::Done done) {
        ko::UpdateStart start = KugelOrakelClick(ko::UpdateOrigin::Startup);
        if (start != ko::UpdateStart::Started) {
            // The note of a first start already says how to set a server.
            if (start == ko::UpdateStart::NoServer && !firstStartNote_.isEmpty()) {
                state_->statusBar().setPanel0(firstStartNote_);
                showStatus();
            }
            done();
            return;
        }
        connect(
            update_.get(), &ko::DrawingUpdate::finished, this, [done] { done(); }, Qt::SingleShotConnection);
    });
    addStartupAction(QStringLiteral("evaluation"), [&s] { s.SpeedButton5Click(); });
    addStartupAction(QStringLiteral("distribution chart"), [&s] { s.SpeedButton2Click(); });
    addStartupAction(QStringLiteral("command line"), [this] { commandLineTips(); });
}

void TForm1::setArguments(const QStringList& arguments) {
    arguments_ = arguments;
    host_->unattended = printMode();
}

bool TForm1::printMode() const { return arguments_.value(0) == QLatin1String("D"); }

void TForm1::commandLineTips() {
    if (!printMode()) return;
    state_->Textladen(arguments_.value(1));
    if (!pdfOutput_.isEmpty()) {
        printSlipToPdf();
        return;
    }
    SpeedButton12Click();
    close();
}

void TForm1::printSlipToPdf() {
    state_->SpeedButton12Prepare();
    ko::SlipPage page = state_->SpeedButton12Print();
    render::writeSlipPdf(page, render::loadSlipPicture(state_->Home, page.layout), pdfOutput_);
    // As closing the window would: the settings are saved.
    ko::writeSettings(*state_, true, height(), width(), pos());
    pdfWritten_ = true;
}

void TForm1::startWithoutWindow() {
    auto toStandardError = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    host_->messageHook = toStandardError;
    host_->questionHook = [toStandardError](const QString& text, const QString&) {
        toStandardError(text);
        return false;
    };
    startupScheduled_ = true;
    // Queued, so the exit reaches the running event loop.
    QTimer::singleShot(0, this, [this, toStandardError] {
        startup_.run([this] { QCoreApplication::exit(pdfWritten_ ? 0 : 1); },
                     [toStandardError](const QString&, const ko::Error& error) {
                         toStandardError(error.message());
                         QCoreApplication::exit(1);
                     });
    });
}

template <class Dialog>
Dialog* TForm1::dialog() {
    auto* found = findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? found : new Dialog(this);
}

void TForm1::SpeedButton12Click() {
    run([this] { state_->SpeedButton12Prepare(); });
    int result = dialog<TForm5>()->ask(*state_, *this);
    if (result == TForm5::kOnline) {
        OnlineTippClick();
        return;
    }
    if (result != QDialog::Accepted) return;
    std::optional<ko::SlipPage> page;
    run([this, &page] { page = state_->SpeedButton12Print(); });
    if (!page) return;
    TForm4* preview = dialog<TForm4>();
    preview->pdfWritten = [this](const QString& path) { tellFileWritten(path); };
    preview->QuickRep1Preview(*page, render::loadSlipPicture(state_->Home, page->layout), *host_);
}

void TForm1::OnlineTippClick() { AutoWebScript(); }

void TForm1::AutoWebScript() {
    std::optional<ko::AutoWebScriptStart> start;
    run([this, &start] { start = state_->AutoWebScriptBegin(); });
    if (!start) return;
    if (!start->programFound) {
        if (!start->openAddress.isEmpty())
            run([this, &start] { weblinks::openWebAddress(*state_, start->openAddress); });
        return;
    }
    std::optional<ko::ScriptChoice> choice = dialog<THKSForm>()->ask(
        start->choice, state_->Home + QStringLiteral("Script"), state_->online().ScriptServer(), *host_);
    if (choice) run([this, &start, &choice] { state_->AutoWebScriptConfirmed(*start, *choice); });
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
                     host_->showFailure(error);
                     refresh();
                     // The print mode ends, whatever failed: nobody is there to close the window.
                     if (printMode()) {
                         commandLineFailed_ = true;
                         close();
                     }
                 });
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
    fitPanel0();
}

void TForm1::resizeToStored(int height, int width) {
    auto bounded = [](int stored, int designed) {
        return stored >= kMinStoredSize && stored <= kMaxStoredSize ? stored : designed;
    };
    resize(bounded(width, this->width()), bounded(height, this->height()));
}

void TForm1::moveToStored(QPoint position) {
    // Only onto a screen that is still there: a screen unplugged since would leave the window out of reach.
    if (QGuiApplication::screenAt(position)) move(position);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!calculation_->mayClose() || !replay_->mayClose()) {
        event->ignore();
        return;
    }
    // FormClose: a store that cannot be written must not keep the program from ending; a start-up that did
    // not read the settings to their end writes nothing.
    ko::writeSettings(*state_, !isMaximized() && !isMinimized(), height(), width(), pos());
    QMainWindow::closeEvent(event);
}

void TForm1::FormResize() {
    int groesse = state_->mainWindow().groesse();
    if (groesse <= 0 || height() == groesse) return;  // before start-up, or only the width changed
    // Each resize scales what the one before left by new height / groesse; the scale of the pages is the
    // product of them all.
    pageScale_ *= static_cast<double>(height()) / groesse;
    scaling::scaleTree(ui_->PageControl1, pageScale_);
    state_->mainWindow().setGroesse(height());
}

void TForm1::run(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const ko::Error& error) {
        host_->showFailure(error);
    }
    refresh();
}

void TForm1::refresh() {
    for (Page* page : pages_) page->showState();
    for (QAction* action : languages_->actions())
        action->setChecked(action->data().toInt() == state_->mainWindow().Sprache());
    showStatus();
}

void TForm1::showStatus() {
    // A text wider than the window can still be read whole.
    panel0_->setText(state_->statusBar().panel0());
    panel0_->setToolTip(state_->statusBar().panel0());
    panel1_->setText(state_->statusBar().panel1());
    panel1_->setToolTip(state_->statusBar().panel1());
    fitPanel0();
}

void TForm1::fitPanel0() {
    // On one line, widening the panel, while it takes at most two thirds of the bar; a longer text wraps
    // there and panel 1 keeps the rest for the hints.
    int whole = panel0_->fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, panel0_->text()).width() +
                panel0_->contentsMargins().left() + panel0_->contentsMargins().right() +
                2 * panel0_->margin();
    int room = std::max(kPanel0Width, width() * 2 / 3);
    bool wrap = whole > room;
    panel0_->setWordWrap(wrap);
    panel0_->setMinimumWidth(wrap ? room : kPanel0Width);
}

void TForm1::showMainPage(const QString& name) { showPage(ui_->PageControl1, name); }

InputLock TForm1::lockInputs() {
    return InputLock(*ui_->PageControl1, tipPage_->calculateButton(),
                     {ui_->Aktualisieren1, ui_->Abgeben1, ui_->Sprache1->menuAction()});
}

void TForm1::addStatusWidget(QWidget* widget) {
    // The status bar takes the height of every widget it holds, shown or not: the widget stays within a line
    // of text, so the window keeps its layout.
    widget->setMaximumHeight(statusBar()->fontMetrics().height());
    statusBar()->addPermanentWidget(widget);
}

TForm3* TForm1::entryDialog() { return findChild<TForm3*>(QString(), Qt::FindDirectChildrenOnly); }
ImportForm* TForm1::importDialog() { return findChild<ImportForm*>(QString(), Qt::FindDirectChildrenOnly); }

void TForm1::repaintStatus() {
    showStatus();
    ui_->StatusBar1->repaint();
}

void TForm1::tellFileWritten(const QString& path) {
    state_->statusBar().setPanel0(state_->messages().text(kSavedMessage).arg(QFileInfo(path).fileName()));
    showStatus();
}

void TForm1::tellFileRead(const QString& path) {
    state_->statusBar().setPanel0(state_->messages().text(kLoadedMessage).arg(QFileInfo(path).fileName()));
    showStatus();
}

void TForm1::setCaption(const QString& caption) {
    caption_ = caption;
    showTitle();
}

void TForm1::showTipFile(const QString& path) {
    tipFile_ = QFileInfo(path).fileName();
    showTitle();
}

void TForm1::showTitle() {
    setWindowTitle(tipFile_.isEmpty() ? caption_ : caption_ + QStringLiteral(" – ") + tipFile_);
}

void TForm1::Deutsch1Click() { languageItemClick(0); }
void TForm1::Englisch1Click() { languageItemClick(1); }
void TForm1::Franzsisch1Click() { languageItemClick(2); }
void TForm1::Spanisch1Click() { languageItemClick(3); }
void TForm1::Trkisch1Click() { languageItemClick(4); }
void TForm1::Russisch1Click() { languageItemClick(5); }
void TForm1::Niederlndisch1Click() { languageItemClick(6); }
void TForm1::schechisch1Click() { languageItemClick(7); }
void TForm1::Polnisch1Click() { languageItemClick(8); }
void TForm1::Italienisch1Click() { languageItemClick(9); }

void TForm1::languageItemClick(int sprache) {
    run([this, sprache] {
        QString master = ko::findMasterFile(state_->Home);
        try {
            if (!master.isEmpty()) DateiLaden1Click(master, ko::languageCode(sprache));
        } catch (const ko::Error&) {
            // At the start `Sprache` already holds the stored language, which did not take effect.
            state_->mainWindow().setSprache(languageInEffect_);
            throw;
        }
        qtlanguage::apply(sprache);
        languageInEffect_ = sprache;
        state_->mainWindow().setSprache(sprache);
        state_->updateLosnummerCaption();
    });
}

void TForm1::DateiLaden1Click(const QString& master, const QString& code) {
    ko::MessageList messages = state_->messages();
    loadLanguage(programWindows(this), ko::LanguageFiles{master, code}, messages);
    state_->setMessages(messages);
}

void TForm1::Export1Click() {
    std::vector<TextControl> controls = textControls(programWindows(this));
    SaveDialog1->selectFile(QStringLiteral("bezeichch.txt"));
    std::optional<QString> path = host_->askFileName(*SaveDialog1);
    if (path) run([&] { ko::writeExport(*path, exportEntries(controls)); });
}

void TForm1::wireDrawingUpdate() {
    connect(update_.get(), &ko::DrawingUpdate::changed, this, &TForm1::refresh);
    auto start = [this] { KugelOrakelClick(ko::UpdateOrigin::Button); };
    connect(databasePage_, &DatabasePage::BitBtn1Clicked, this, start);
    connect(tipPage_, &TipPage::SpeedButton10Clicked, this, start);
    connect(ui_->Aktualisieren1, &QAction::triggered, this, start);
    connect(databasePage_, &DatabasePage::SpeedButton8Clicked, this, [this] {
        update_->SpeedButton8Click();
        refresh();
    });
    // Ctrl+A updates from anywhere in the window but an editable field, where it selects all as everywhere.
    ui_->Aktualisieren1->setShortcutContext(Qt::ApplicationShortcut);
    qApp->installEventFilter(this);
}

ko::UpdateStart TForm1::KugelOrakelClick(ko::UpdateOrigin origin) {
    ko::UpdateStart start = update_->KugelOrakelClick(origin);
    refresh();
    return start;
}

namespace {

// A field the user types into: a line edit (the row boxes too), a spin box, an editable combo box or a text
// box, none of them read-only. Ctrl+A selects all there.
bool editableField(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return !edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return !spin->isReadOnly();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
    return false;
}

}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this && !editableField(widget) &&
            QKeySequence(key->keyCombination()) == ui_->Aktualisieren1->shortcut()) {
            // Left unaccepted, the key goes to the shortcut, not to the widget's own handling.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::buildTipFileDialogs() {
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setNameFilter(QStringLiteral("Textdatei (*.txt)"));
    SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);

    TipPage* tipPage = tipPage_;
    connect(tipPage, &TipPage::SpeedButton15Clicked, this, &TForm1::SpeedButton15Click);
    connect(tipPage, &TipPage::SpeedButton16Clicked, this, &TForm1::SpeedButton16Click);
    connect(tipPage, &TipPage::BitBtn7Clicked, this, &TForm1::BitBtn7Click);
    connect(tipPage, &TipPage::LosnummerClicked, this, &TForm1::LosnummerClick);
    connect(tipPage, &TipPage::SpeedButton12Clicked, this, &TForm1::SpeedButton12Click);
    connect(tipPage, &TipPage::OnlineTippClicked, this, &TForm1::OnlineTippClick);
    // The usual keys for loading, saving and printing reach the tip page's buttons from every page; a
    // button that is disabled ignores its key as it ignores a click. The buttons' hints name the keys.
    const std::tuple<QAbstractButton*, const char*, const char*> keys[] = {
        {&tipPage->loadButton(), "SpeedButton16", "Ctrl+O"},
        {&tipPage->saveButton(), "SpeedButton15", "Ctrl+S"},
        {&tipPage->printButton(), "SpeedButton12", "Ctrl+P"}};
    for (const auto& [button, name, key] : keys) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name) + QStringLiteral("Key"));
        action->setShortcut(QKeySequence(QLatin1String(key)));
        addAction(action);
        connect(action, &QAction::triggered, button, &QAbstractButton::click);
    }
}

void TForm1::bindCalculation() {
    TipPage* tipPage = tipPage_;
    connect(tipPage, &TipPage::SpeedButton13Clicked, this, &TForm1::SpeedButton13Click);
    connect(tipPage, &TipPage::TippEditClicked, this, &TForm1::TippEdit);
    // Berechnen1Click only calls the button's handler.
    auto Label28Click = [this] { calculation_->Label28Click(); };
    connect(tipPage, &TipPage::BitBtn4Clicked, this, Label28Click);
    connect(ui_->Berechnen1, &QAction::triggered, this, Label28Click);
    connect(tipPage, &TipPage::SystemButtonClicked, this, &TForm1::SystemClick);
    connect(ui_->System1, &QAction::triggered, this, &TForm1::SystemClick);
}

void TForm1::bindReplays() {
    replay_ = std::make_unique<ReplayRun>(*this);
    connect(tipPage_, &TipPage::SpeedButton4Clicked, this, [this] { replay_->SpeedButton4Click(); });
    DatabasePage* databasePage = databasePage_;
    connect(databasePage, &DatabasePage::BitBtn9Clicked, this, [this] { replay_->BitBtn9Click(); });
    connect(databasePage, &DatabasePage::BitBtn19Clicked, this, [this] { replay_->BitBtn19Click(); });
}

void TForm1::SpeedButton15Click() {
    std::optional<QString> path;
    {
        TipFileFilter filter(*SaveDialog1);
        path = host_->askFileOfKind(*SaveDialog1, kTipFiles,
                                    ko::defaultTipFileName(state_->dates().DateTimePicker1, state_->today()));
    }
    if (!path) return;
    bool saved = false;
    run([this, &path, &saved] {
        ko::saveTipFile(state_->tips().rows, *path);
        saved = true;
    });
    if (!saved) return;
    showTipFile(*path);
    tellFileWritten(*path);
}

void TForm1::SpeedButton16Click() {
    std::optional<QString> path;
    {
        TipFileFilter filter(*OpenDialog1);
        path = host_->askFileOfKind(*OpenDialog1, kTipFiles);
    }
    bool loaded = false;
    run([this, &path, &loaded] {
        state_->SpeedButton16Click(path);
        loaded = path.has_value();
    });
    if (!loaded) return;
    showTipFile(*path);
    tellFileRead(*path);
}

void TForm1::BitBtn7Click() {
    QString path;
    run([this, &path] { path = state_->BitBtn7Click(); });
    if (path.isEmpty()) return;
    tellFileWritten(path);
    weblinks::openFile(*state_, *host_, path);
    showStatus();
}

void TForm1::LosnummerClick() {
    const ko::MessageList& m = state_->messages();
    std::optional<QString> answer =
        host_->askText(m.text(ko::kEnterReplayMessage), m.text(ko::kReplayWordMessage) + QStringLiteral(": "),
                       state_->tips().LosNr);
    run([this, &answer] { state_->LosnummerClick(answer); });
}

void TForm1::SpeedButton13Click() {
    run([this] {
        state_->SpeedButton13Click([this](const QString& title, const QString& prompt, const QString& text) {
            return host_->askText(title, prompt, text);
        });
    });
}

void TForm1::SystemClick() { dialog<TSystemForm>()->execFor(*state_, *host_, *this); }

void TForm1::TippEdit(int row) {
    // The dialog keeps its weights between rows.
    TForm6* form6 = dialog<TForm6>();
    run([&] {
        state_->TippEditClick(row, [&](ko::NumberChoice& choice) {
            return form6->choose(choice, *state_, *host_) == ko::NumberChoiceResult::Ok;
        });
    });
}
