// The system dialog.
#include "dialogs/TSystemForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <set>

#include "GuiHost.h"
#include "OperationRunner.h"
#include "app/MainState.h"
#include "printing/Price.h"
#include "systems/WheelTipFiles.h"
#include "ui_TSystemForm.h"

namespace {

constexpr int kNumbersPerLine = 7;
constexpr int kProgressInterval = 100;  // ms

QString rowText(const ko::WheelRow& row) {
    QStringList words;
    for (int n : row) words << QString::number(n);
    return words.join(u' ');
}

// The price of the rows on one drawing day, without lucky numbers and Joker, as the print settings show it.
QString priceOf(size_t rows) {
    ko::PrintSettings settings;
    // Apart from this flag and the row count the settings keep their defaults, so the price
    // depends on the number of rows alone.
    settings.CheckBox1 = true;
    settings.Tipp = static_cast<int>(rows);
    return ko::formatPricePlain(ko::priceCents(settings, {}));
}

// The rows in order into the unlocked tip rows, which are cleared first as loading a tip file clears them;
// the rows beyond them go only into the files.
void fillUnlockedRows(ko::MainState& state, const std::vector<ko::WheelRow>& rows) {
    state.SpeedButton11Click();
    size_t next = 0;
    // r walks the tip rows and next the found rows, which moves on only when a row was filled.
    // With rows 0 and 3 locked, found row 0 goes to tip row 1, 1 to 2 and 2 to 4; of 20 found rows
    // 12 fit and 8 are left over.
    for (int r = 0; r < 14 && next < rows.size(); ++r) {
        if (state.tips().rows[r].locked) continue;
        for (int b = 0; b < 6; ++b) state.setBoxText(r, b, QString::number(rows[next][b]));
        ++next;
    }
    state.Komplettcheck();
}

}  // namespace

// The dialog is built without a state; prepare binds one before each showing, so slots that need
// it check state_ first. showInput comes last because it reads the boxes, spinners and labels set
// up above it.
TSystemForm::TSystemForm(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TSystemForm>()) {
    ui_->setupUi(this);
    buildNumbers();
    // The values beside their captions carry no texts of the language files, so they have no names.
    chosenValue_ = new QLabel(this);
    ui_->chooseLine->addWidget(chosenValue_);
    rowsValue_ = new QLabel(this);
    boundValue_ = new QLabel(this);
    priceValue_ = new QLabel(this);
    ui_->resultGrid->addWidget(rowsValue_, 0, 1);
    ui_->resultGrid->addWidget(boundValue_, 1, 1);
    ui_->resultGrid->addWidget(priceValue_, 2, 1);
    ui_->resultGrid->setColumnStretch(1, 1);
    writtenValue_ = new QLabel(this);
    writtenValue_->setWordWrap(true);
    writtenValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui_->writtenGrid->addWidget(writtenValue_, 0, 1);
    ui_->writtenGrid->setColumnStretch(1, 1);
    ui_->RowsList->setSelectionMode(QAbstractItemView::NoSelection);
    ui_->RowsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_->StopButton->setEnabled(false);
    ui_->ApplyButton->setEnabled(false);

    folderDialog_ = new QFileDialog(this);
    folderDialog_->setObjectName(QStringLiteral("FolderDialog"));
    folderDialog_->setFileMode(QFileDialog::Directory);
    folderDialog_->setOption(QFileDialog::ShowDirsOnly);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(kProgressInterval);

    connect(ui_->FromPoolButton, &QPushButton::clicked, this, [this] {
        if (!state_) return;
        setChosenNumbers(state_->calculation().calculationPool);
    });
    connect(ui_->FromTipsButton, &QPushButton::clicked, this, [this] {
        if (!state_) return;
        // toInt gives 0 for an empty or non-numeric box, which the range check drops. A number
        // found in several rows is collected repeatedly and reduced to one in setChosenNumbers.
        std::vector<int> numbers;
        for (const ko::TipRow& row : state_->tips().rows)
            for (const QString& box : row.boxes)
                if (int n = box.toInt(); n >= 1 && n <= 42) numbers.push_back(n);
        setChosenNumbers(numbers);
    });
    connect(ui_->ClearButton, &QPushButton::clicked, this, [this] { setChosenNumbers({}); });
    // T never exceeds M: each spinner holds the other within its range.
    connect(ui_->TSpin, &QSpinBox::valueChanged, this, [this](int t) {
        if (ui_->MSpin->value() < t) ui_->MSpin->setValue(t);
        showInput();
    });
    connect(ui_->MSpin, &QSpinBox::valueChanged, this, [this](int m) {
        if (ui_->TSpin->value() > m) ui_->TSpin->setValue(m);
        showInput();
    });
    connect(ui_->CalculateButton, &QPushButton::clicked, this, &TSystemForm::startSearch);
    connect(ui_->StopButton, &QPushButton::clicked, this, &TSystemForm::stopSearch);
    // The search leaves its progress in atomics and this timer polls them, so the labels and the
    // bar are touched on the window's thread only.
    connect(progressTimer_, &QTimer::timeout, this, &TSystemForm::showProgress);
    connect(ui_->FolderButton, &QToolButton::clicked, this, &TSystemForm::chooseFolder);
    connect(ui_->ApplyButton, &QPushButton::clicked, this, &TSystemForm::apply);
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    showInput();
}

// The thread writes to found_ and the atomics of this object, so it must have ended before the
// members are destroyed.
TSystemForm::~TSystemForm() {
    stop_ = true;
    if (worker_) worker_->wait();
    delete worker_;
}

void TSystemForm::buildNumbers() {
    for (int n = 1; n <= 42; ++n) {
        auto* box = new QCheckBox(QString::number(n), this);
        box->setProperty("number", n);
        ui_->numbersGrid->addWidget(box, (n - 1) / kNumbersPerLine, (n - 1) % kNumbersPerLine);
        connect(box, &QCheckBox::toggled, this, &TSystemForm::showInput);
        boxes_[n] = box;
    }
    // The tab order runs from the numbers to the buttons below them.
    QWidget::setTabOrder(boxes_[42], ui_->FromPoolButton);
    for (int n = 41; n >= 1; --n) QWidget::setTabOrder(boxes_[n], boxes_[n + 1]);
}

// Keeps plain pointers, so the three objects have to outlive the showing. showInput runs again
// because the pool button depends on the state just bound.
void TSystemForm::prepare(ko::MainState& state, GuiHost& host, OperationRunner& runner) {
    state_ = &state;
    host_ = &host;
    runner_ = &runner;
    if (ui_->FolderEdit->text().isEmpty()) ui_->FolderEdit->setText(QDir::toNativeSeparators(state.Home));
    showInput();
}

int TSystemForm::execFor(ko::MainState& state, GuiHost& host, OperationRunner& runner) {
    prepare(state, host, runner);
    return exec();
}

std::vector<int> TSystemForm::chosenNumbers() const {
    std::vector<int> numbers;
    for (int n = 1; n <= 42; ++n)
        if (boxes_[n]->isChecked()) numbers.push_back(n);
    return numbers;
}

// Replaces the whole selection. Duplicates collapse in the set and numbers outside 1 to 42 are not
// looked up: {7, 7, 50} ticks just 7. Signals are blocked so that showInput runs once at the end
// and not for each box that changes.
void TSystemForm::setChosenNumbers(const std::vector<int>& numbers) {
    std::set<int> chosen(numbers.begin(), numbers.end());
    for (int n = 1; n <= 42; ++n) {
        QSignalBlocker blocker(boxes_[n]);
        boxes_[n]->setChecked(chosen.count(n) > 0);
    }
    showInput();
}

// Derives the state of the controls from the inputs, result_ and searchRunning, so it has to be
// called after a change to any of them.
void TSystemForm::showInput() {
    std::vector<int> numbers = chosenNumbers();
    ko::WheelGuarantee g{ui_->TSpin->value(), ui_->MSpin->value()};
    chosenValue_->setText(QString::number(numbers.size()));
    bool valid = ko::checkWheelInput(numbers, g) == ko::WheelInputProblem::None;
    bool running = searchRunning();
    // The bound of the guarantee as it stands, until a search shows the one of its result.
    if (!running) {
        // Too few numbers or an impossible pair of T and M leaves the bound blank, and
        // wheelLowerBound is not called with them.
        int v = static_cast<int>(numbers.size());
        boundValue_->setText(v >= ko::kWheelMinNumbers && ko::isWheelGuarantee(g)
                                 ? QString::number(ko::wheelLowerBound(v, g))
                                 : QString());
    }
    ui_->CalculateButton->setEnabled(valid && !running);
    ui_->StopButton->setEnabled(running);
    // Changed inputs do not clear result_; until the next search starts, the button still takes
    // over the system last found.
    ui_->ApplyButton->setEnabled(result_.has_value() && !running);
    // state_ is still null when the constructor calls this.
    ui_->FromPoolButton->setEnabled(!running && state_ && !state_->calculation().calculationPool.empty());
    ui_->FromTipsButton->setEnabled(!running);
    ui_->ClearButton->setEnabled(!running);
    ui_->TSpin->setEnabled(!running);
    ui_->MSpin->setEnabled(!running);
    ui_->EffortSpin->setEnabled(!running);
    for (int n = 1; n <= 42; ++n) boxes_[n]->setEnabled(!running);
}

void TSystemForm::startSearch() {
    if (searchRunning()) return;
    // The search keeps its own inputs; the controls may change while it runs without reaching it.
    std::vector<int> numbers = chosenNumbers();
    ko::WheelGuarantee g{ui_->TSpin->value(), ui_->MSpin->value()};
    if (ko::checkWheelInput(numbers, g) != ko::WheelInputProblem::None) return;
    ko::WheelOptions options;
    options.effort = ui_->EffortSpin->value();
    // The search calls both functions away from the window's thread, so they may touch atomics but
    // no widgets.
    options.stopRequested = [this] { return stop_.load(); };
    options.progress = [this](const ko::WheelProgress& p) {
        permille_ = p.permille;
        bestRows_ = p.bestRows;
    };
    // The flag stays set after a stopped search, so it must be cleared before the thread starts or
    // the new search would be told to stop at once.
    stop_ = false;
    permille_ = 0;
    bestRows_ = 0;
    found_.reset();
    result_.reset();
    ui_->RowsList->clear();
    rowsValue_->clear();
    priceValue_->clear();
    writtenValue_->clear();
    ui_->ProgressBar1->setValue(0);
    // The inputs are captured by value, while found_ is reached through this and belongs to the
    // thread until it has ended. From this assignment on searchRunning is true, even before start.
    worker_ = QThread::create([this, numbers, g, options] {
        // The input was checked above, so the search does not refuse it.
        found_ = ko::findWheel(numbers, g, options);
    });
    // The end of a thread that was already waited for (closing does that) is old news.
    connect(worker_, &QThread::finished, this, [this, thread = QPointer<QThread>(worker_)] {
        if (thread && thread == worker_) finishSearch();
    });
    worker_->start();
    progressTimer_->start();
    showInput();
    // Follows showInput because a disabled button cannot take the focus.
    ui_->StopButton->setFocus();
}

// Only raises the flag and returns. The thread ends once the search has noticed it, and its
// finished signal then leads to finishSearch as after a full run.
void TSystemForm::stopSearch() { stop_ = true; }

// Reached from the finished signal and from done; whichever comes second finds worker_ null and
// does nothing.
void TSystemForm::finishSearch() {
    if (!worker_) return;
    // A QThread must not be deleted while it runs. Waiting also makes the thread's write to found_
    // visible here, so found_ needs no lock.
    worker_->wait();
    delete worker_;
    // searchRunning rests on this pointer, so it is cleared before showInput enables the controls
    // again.
    worker_ = nullptr;
    progressTimer_->stop();
    result_ = std::move(found_);
    // Moving out of an optional leaves it holding a moved-from value, so it is emptied explicitly.
    found_.reset();
    showResult();
    showInput();
    if (result_) ui_->ApplyButton->setFocus();
    emit searchFinished();
}

void TSystemForm::showProgress() {
    ui_->ProgressBar1->setValue(permille_.load());
    // Zero means that no system has been reported yet; the label then stays blank.
    if (int best = bestRows_.load(); best > 0) rowsValue_->setText(QString::number(best));
}

void TSystemForm::showResult() {
    ui_->RowsList->clear();
    if (!result_) return;
    // The bar is filled even when the search was stopped early and its last progress was lower.
    ui_->ProgressBar1->setValue(ui_->ProgressBar1->maximum());
    for (const ko::WheelRow& row : result_->rows) ui_->RowsList->addItem(rowText(row));
    rowsValue_->setText(QString::number(result_->rows.size()));
    boundValue_->setText(QString::number(result_->lowerBound));
    priceValue_->setText(priceOf(result_->rows.size()));
}

void TSystemForm::chooseFolder() {
    if (!host_) return;
    std::optional<QString> folder = host_->askFileName(*folderDialog_, {}, ui_->FolderEdit->text());
    if (folder) ui_->FolderEdit->setText(QDir::toNativeSeparators(*folder));
}

void TSystemForm::apply() {
    if (!result_ || searchRunning() || !state_) return;
    // The rows as found when the button was pressed, into the folder as it stands now.
    const std::vector<ko::WheelRow> rows = result_->rows;
    QString folderText = QDir::fromNativeSeparators(ui_->FolderEdit->text().trimmed());
    // An empty folder field falls back to Home.
    QDir folder(folderText.isEmpty() ? state_->Home : folderText);
    QStringList written;
    // The lambda refers to locals and `written` is read right after the call, so run has to be
    // finished with it when it returns.
    runner_->run([&] {
        for (const QString& path : ko::saveWheelTipFiles(
                 rows, [&](int file) { return folder.filePath(QStringLiteral("System-%1.hlt").arg(file)); }))
            written << QFileInfo(path).fileName();
        // Only once every file is written: a file that fails leaves the rows as they were.
        fillUnlockedRows(*state_, rows);
    });
    // If saving threw, `written` is still empty and the label is cleared. Otherwise it shows the
    // folder and the names, such as System-1.hlt, System-2.hlt.
    writtenValue_->setText(written.isEmpty() ? QString()
                                             : QDir::toNativeSeparators(folder.absolutePath()) +
                                                   QStringLiteral(": ") + written.join(QStringLiteral(", ")));
}

// The window's thread blocks here until the search has noticed the flag. What the search returned
// is kept in result_, and searchFinished is emitted before the dialog closes.
void TSystemForm::done(int result) {
    if (worker_) {
        stop_ = true;
        finishSearch();
    }
    QDialog::done(result);
}
