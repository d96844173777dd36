// The page "Datenbank".
#include "pages/DatabasePage.h"

#include <QFileDialog>
#include <QStyle>

#include "Display.h"
#include "SharedDialogs.h"
#include "app/WindowImport.h"
#include "core/Dates.h"
#include "core/TextCodec.h"
#include "dialogs/ImportForm.h"
#include "dialogs/TForm3.h"
#include "formats/HistoryFile.h"
#include "pages/ParameterControls.h"
#include "pages/StatisticRun.h"
#include "ui_DatabasePage.h"

// Connects the drawing database's controls to the main state, with clicks taking one of three
// ways. The statistics buttons go through bindStatistic, short operations and the dialogs for
// entry, import and export are handled here with the runner, and the update and the two analyses
// are passed on as signals of the page. The parameter controls bind themselves by object name, so
// they are created after setupUi has made and named the widgets. showState brings the state back
// into the controls and sets which update buttons can be used.
DatabasePage::DatabasePage(ko::MainState& state, OperationRunner& runner, SharedDialogs& dialogs,
                           QWidget* parent)
    : Page("TabSheet4", state, runner, parent), ui_(std::make_unique<Ui::DatabasePage>()), dialogs_(dialogs) {
    ui_->setupUi(this);
    ui_->SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui_->SpeedButton8->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    bindEvaluations();
    connect(ui_->DateTimePicker1, &QDateEdit::dateChanged, this,
            [this](QDate date) { runner_.run([&] { state_.setDateTimePicker1(ko::dayCount(date)); }); });
    connect(ui_->SpeedButton5, &QToolButton::clicked, this,
            [this] { runner_.run([this] { state_.SpeedButton5Click(); }); });
    connect(ui_->BitBtn8, &QPushButton::clicked, this, &DatabasePage::BitBtn8Click);
    // The handler's number differs from the button's: BitBtn6 runs the state's BitBtn4Click.
    connect(ui_->BitBtn6, &QPushButton::clicked, this,
            [this] { runner_.run([this] { state_.BitBtn4Click(); }); });
    connect(ui_->BitBtn36, &QPushButton::clicked, this, &DatabasePage::BitBtn36Click);
    connect(ui_->BitBtn37, &QPushButton::clicked, this, &DatabasePage::BitBtn37Click);
    connect(ui_->BitBtn9, &QPushButton::clicked, this, &DatabasePage::BitBtn9Clicked);
    connect(ui_->BitBtn19, &QPushButton::clicked, this, &DatabasePage::BitBtn19Clicked);
    connect(ui_->BitBtn1, &QAbstractButton::clicked, this, &DatabasePage::BitBtn1Clicked);
    connect(ui_->SpeedButton8, &QAbstractButton::clicked, this, &DatabasePage::SpeedButton8Clicked);
    parameters_ = new ParameterControls(this, state_, runner_);
}

DatabasePage::~DatabasePage() = default;

void DatabasePage::bindEvaluations() {
    using ko::MainState;
    // "Pluszahl ausstehende" shares the handler of the chart page's "Plus+ offen".
    const std::pair<QAbstractButton*, void (MainState::*)()> statistics[] = {
        {ui_->Button2, &MainState::Button2Click},       {ui_->Button3, &MainState::Button3Click},
        {ui_->Button4, &MainState::Button4Click},       {ui_->Button5, &MainState::Button5Click},
        {ui_->Button8, &MainState::SpeedButton34Click}, {ui_->Button9, &MainState::Button9Click},
        {ui_->Button10, &MainState::Button10Click},     {ui_->Button11, &MainState::Button11Click},
    };
    for (const auto& [button, handler] : statistics) bindStatistic(button, state_, runner_, handler);
}

void DatabasePage::BitBtn8Click() {
    // Stays empty when the operation ends before the assignment, which is how a refusal is
    // recognised after the runner returns.
    std::optional<ko::TZiehung> entryTemplate;
    runner_.run([this, &entryTemplate] { entryTemplate = state_.entryTemplate(); });
    if (!entryTemplate) return;  // refused, and told why
    // The dialog made at start-up; a window without one gets its own for this entry.
    TForm3* dialog = dialogs_.entryDialog();
    // Declared outside the condition so that a dialog made here lives until the function ends; the
    // shared one is not owned and not deleted.
    std::unique_ptr<TForm3> ownDialog;
    if (!dialog) dialog = (ownDialog = std::make_unique<TForm3>(window())).get();
    // The user is asked between two runner calls, so no operation is open while the dialog waits.
    // An empty answer is handed on as well, together with the template it belongs to.
    std::optional<ko::EntryValues> values = dialog->ask(*entryTemplate);
    runner_.run([&] { state_.BitBtn8Click(*entryTemplate, values); });
}

void DatabasePage::BitBtn36Click() {
    // The dialog made at start-up; a window without one gets its own.
    ImportForm* dialog = dialogs_.importDialog();
    std::unique_ptr<ImportForm> ownDialog;
    if (!dialog) dialog = (ownDialog = std::make_unique<ImportForm>(window())).get();
    // The dialog gets the state and the runner because it carries out the import itself; nothing
    // is left to do here afterwards.
    dialog->ask(state_, runner_);
}

void DatabasePage::BitBtn37Click() {
    // text() returns a copy, so removing the ellipsis gives the dialog its title and leaves the
    // button's caption alone.
    QString path = QFileDialog::getSaveFileName(this, ui_->BitBtn37->text().remove(u'…'), QString(),
                                                QStringLiteral("CSV (*.csv)"), nullptr,
                                                QFileDialog::DontUseNativeDialog);
    // The path is empty when the user cancels.
    if (path.isEmpty()) return;
    runner_.run([this, &path] {
        ko::HistoryFile& history = state_.history();
        int skipped = 0;
        // Without a history file an empty list is exported, so the chosen file is still written.
        // The call also counts in skipped the records it leaves out.
        QByteArray bytes = ko::exportedDrawings(
            history.exists() ? history.snapshot()->records : std::vector<ko::TZiehung>{}, &skipped);
        ko::writeFileBytes(path, bytes, QStringLiteral("Die Ziehungsdatei"));
        // Comes after the write, so the message speaks of a file that has already been put out.
        // With skipped at 3 the text begins "3 Datensätze".
        if (skipped > 0)
            state_.host.showWarning(
                QStringLiteral("%1 Datensätze, deren Datum kein ganzer Tag vom 01.01.1800 bis "
                               "31.12.9999 ist, wurden nicht ausgegeben.")
                    .arg(skipped));
    });
}

void DatabasePage::showState() {
    display::setText(ui_->Label29, state_.shown().Label29);
    display::setDate(ui_->DateTimePicker1, state_.dates().DateTimePicker1);
    // Update and import are both locked while an update runs. The stop button follows a flag of
    // its own, so it need not appear and vanish together with that lock.
    ui_->BitBtn1->setEnabled(!state_.updateRunning());
    ui_->BitBtn36->setEnabled(!state_.updateRunning());
    ui_->SpeedButton8->setVisible(state_.updateStopShown());
    parameters_->showState();
}
