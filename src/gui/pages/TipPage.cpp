// The page "Lottotipp".
#include "pages/TipPage.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

#include "Display.h"
#include "WebLinks.h"
#include "pages/ParameterControls.h"
#include "pages/StatisticRun.h"
#include "ui_TipPage.h"
#include "widgets/ChartIcon.h"
#include "widgets/ClickLabel.h"
#include "widgets/NumberBox.h"

namespace {

// Columns of the row grid.
constexpr int kLockColumn = 0;
// Box b sits in column kFirstBoxColumn + b, so the six boxes fill columns 1 to 6 and the lucky
// number follows in 7. Another number of boxes would shift every column after them.
constexpr int kFirstBoxColumn = 1;
constexpr int kLuckyColumn = 7;
constexpr int kEditColumn = 8;
constexpr int kHitsColumn = 9;
constexpr int kSumColumn = 10;
// The headings take the grid's first row.
constexpr int kFirstRow = 1;

const QString kLockHint = QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");

// Takes the row number as the user counts it, from 1; buildRow passes r + 1, so the row with index
// 0 reads "Tipp 1".
QString editHint(int rowNumber) {
    return QStringLiteral(
               "Klicken Sie hier um Tipp %1 mit dem Tippformular zu ändern oder per Zufallsgenerator "
               "erzeugen wollen")
        .arg(rowNumber);
}

}  // namespace

TipPage::TipPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet1", state, runner, parent), ui_(std::make_unique<Ui::TipPage>()) {
    ui_->setupUi(this);
    addColumnHeadings();
    // Fills rows_ completely before the page is first shown, because showRow uses the widget
    // pointers without checking them.
    for (int r = 0; r < 14; ++r) buildRow(r);
    // Column 11 holds no widget and takes the spare width, which keeps the columns with content
    // close together.
    ui_->rowsGrid->setColumnStretch(kSumColumn + 1, 1);
    // Room to spare goes below the rows, not between the headings and the drawing header.
    ui_->rowsGrid->setRowStretch(kFirstRow + 14, 1);
    sizeResultColumns();
    bindHeader();
    bindTipFileButtons();
    bindCalculation();
}

TipPage::~TipPage() = default;

void TipPage::addColumnHeadings() {
    auto heading = [this](const char* name, const char* text, int column, Qt::Alignment alignment) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(alignment | Qt::AlignBottom);
        ui_->rowsGrid->addWidget(label, 0, column);
    };
    heading("TrefferHeading", "Treffer", kHitsColumn, Qt::AlignLeft);
    heading("QSHeading", "QS", kSumColumn, Qt::AlignRight);
}

// Builds the widgets of one row, with r from 0 to 13, and names them from the table kRowControls.
// The page is their parent and deletes them; rows_ just keeps pointers for showRow and
// boxTextChanged. The headings occupy grid row 0, so row r goes to grid row r + 1.
void TipPage::buildRow(int r) {
    const ko::RowControls& names = ko::kRowControls[r];
    RowWidgets& row = rows_[r];
    QGridLayout* grid = ui_->rowsGrid;
    const int gridRow = kFirstRow + r;

    row.lock = new ClickLabel(QString::fromUtf8(names.caption), this);
    row.lock->setObjectName(QString::fromLatin1(names.lockLabel));
    row.lock->setToolTip(kLockHint);
    grid->addWidget(row.lock, gridRow, kLockColumn);
    connect(row.lock, &ClickLabel::clicked, this,
            [this, r] { runner_.run([&] { state_.Label30Click(r); }); });

    for (int b = 0; b < 6; ++b) {
        auto* box = new NumberBox(this);
        box->setObjectName(QStringLiteral("Edit%1").arg(names.boxNumbers[b]));
        // Tagged, so a language leaves the tip boxes alone.
        box->setProperty("tag", 1);
        grid->addWidget(box, gridRow, kFirstBoxColumn + b);
        // Row and box are captured by value, since the loop variables are gone when the signal
        // arrives.
        connect(box, &QLineEdit::textChanged, this, [this, r, b] { boxTextChanged(r, b); });
        connect(box, &NumberBox::left, this, [this] { runner_.run([this] { state_.Edit1Exit(); }); });
        row.boxes[b] = box;
    }

    row.lucky = new QComboBox(this);
    row.lucky->setObjectName(QString::fromLatin1(names.luckyBox));
    // The box accepts typed text besides its items, and NoInsert keeps what was typed out of the
    // list. That is why editTextChanged is used: it reports a chosen item and typing alike.
    row.lucky->setEditable(true);
    row.lucky->setInsertPolicy(QComboBox::NoInsert);
    row.lucky->addItems({"-", "1", "2", "3", "4", "5", "6"});
    row.lucky->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(row.lucky, gridRow, kLuckyColumn);
    connect(row.lucky, &QComboBox::editTextChanged, this,
            [this, r](const QString& text) { runner_.run([&] { state_.setLuckyText(r, text); }); });

    row.edit = new QToolButton(this);
    row.edit->setObjectName(QString::fromLatin1(names.editButton));
    row.edit->setText(QStringLiteral("…"));
    row.edit->setToolTip(editHint(r + 1));
    grid->addWidget(row.edit, gridRow, kEditColumn);
    // The signal carries the index from 0, unlike the tooltip, which counts from 1.
    connect(row.edit, &QToolButton::clicked, this, [this, r] { emit TippEditClicked(r); });

    row.hits = new QLabel(this);
    row.hits->setObjectName(QString::fromLatin1(names.hitsLabel));
    grid->addWidget(row.hits, gridRow, kHitsColumn);
    row.sum = new QLabel(this);
    row.sum->setObjectName(QString::fromLatin1(names.sumLabel));
    row.sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(row.sum, gridRow, kSumColumn);
}

void TipPage::bindHeader() {
    ui_->SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ui_->SpeedButton7->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ui_->SpeedButton10->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(ui_->SpeedButton10, &QToolButton::clicked, this, &TipPage::SpeedButton10Clicked);
    ui_->SpeedButton11->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    display::setTextColour(ui_->Label43, QColor(Qt::blue));
    display::setTextColour(ui_->Label44, QColor(Qt::blue));

    connect(ui_->SpeedButton6, &QToolButton::clicked, this,
            [this] { runner_.run([this] { state_.SpeedButton6Click(); }); });
    connect(ui_->SpeedButton7, &QToolButton::clicked, this,
            [this] { runner_.run([this] { state_.SpeedButton7Click(); }); });
    connect(ui_->SpeedButton11, &QToolButton::clicked, this,
            [this] { runner_.run([this] { state_.Loeschendertipp(); }); });
    // Both labels lead to the same handler, which opens the product page whatever their captions
    // say.
    connect(ui_->Label43, &ClickLabel::clicked, this, &TipPage::Label43Click);
    connect(ui_->Label44, &ClickLabel::clicked, this, &TipPage::Label43Click);
}

// These clicks are passed on as signals of the page and do not go through the runner here. Whoever
// answers them has to run the operation.
void TipPage::bindTipFileButtons() {
    ui_->SpeedButton15->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui_->SpeedButton16->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(ui_->SpeedButton15, &QToolButton::clicked, this, &TipPage::SpeedButton15Clicked);
    connect(ui_->SpeedButton16, &QToolButton::clicked, this, &TipPage::SpeedButton16Clicked);
    connect(ui_->BitBtn7, &QPushButton::clicked, this, &TipPage::BitBtn7Clicked);
    connect(ui_->Losnummer, &ClickLabel::clicked, this, &TipPage::LosnummerClicked);
    connect(ui_->SpeedButton12, &QPushButton::clicked, this, &TipPage::SpeedButton12Clicked);
    connect(ui_->OnlineTipp, &QPushButton::clicked, this, &TipPage::OnlineTippClicked);
}

void TipPage::bindCalculation() {
    // The day filters and the number of rows to compute.
    parameters_ = new ParameterControls(this, state_, runner_);
    connect(ui_->BitBtn4, &QPushButton::clicked, this, &TipPage::BitBtn4Clicked);
    connect(ui_->SpeedButton13, &QPushButton::clicked, this, &TipPage::SpeedButton13Clicked);
    // runChart brings the chart page to the front once the handler has succeeded, whichever page
    // the handler itself asks for.
    connect(ui_->Button6, &QPushButton::clicked, this,
            [this] { runChart(this, state_, runner_, &ko::MainState::Button6Click); });
    // Its caption is the name the language files give it; the button shows the magnifying glass.
    ui_->SpeedButton4->setIcon(magnifierIcon(palette().color(QPalette::ButtonText)));
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &TipPage::SpeedButton4Clicked);
    connect(ui_->SystemButton, &QPushButton::clicked, this, &TipPage::SystemButtonClicked);
}

// Swaps the calculate button's caption for the stop text while something runs, and back
// afterwards. calculateCaption_ holds the normal caption during that time and is empty otherwise,
// so it also tells whether there is anything to restore. showState calls this on every redraw, so
// repeated calls must change nothing.
void TipPage::showCalculateCaption() {
    // The search and the analyses stop with this button too.
    if (state_.calculationRunning() || state_.replayRunning()) {
        QString stop = state_.messages().text(ko::kStopCalculationMessage);
        // Without this return a second redraw during the run would save the stop text as the
        // normal caption, and the button would keep it after the end.
        if (ui_->BitBtn4->text() == stop) return;
        calculateCaption_ = ui_->BitBtn4->text();
        ui_->BitBtn4->setText(stop);
    } else if (!calculateCaption_.isEmpty()) {
        // Restores the caption and empties the saved copy in one step. Later idle redraws then
        // leave the button alone, even if its caption has been translated meanwhile.
        ui_->BitBtn4->setText(std::exchange(calculateCaption_, QString()));
    }
}

void TipPage::boxTextChanged(int row, int box) {
    NumberBox* edit = rows_[row].boxes[box];
    // Read before the runner call, because setting a line edit's text moves its cursor to the end.
    int cursor = edit->cursorPosition();
    runner_.run([&] { state_.setBoxText(row, box, edit->text()); });
    // The check may have shortened the text ("07" becomes "7"): keep the cursor where the typing was.
    edit->setCursorPosition(std::min(cursor, static_cast<int>(edit->text().size())));
}

void TipPage::Label43Click() {
    runner_.run([this] { weblinks::openWebAddress(state_, QString::fromLatin1(weblinks::kProductWebPage)); });
}

// These four give the page's owner access to buttons that live in the private form. The references
// hold as long as the page does.
QAbstractButton& TipPage::saveButton() { return *ui_->SpeedButton15; }
QAbstractButton& TipPage::loadButton() { return *ui_->SpeedButton16; }
QAbstractButton& TipPage::printButton() { return *ui_->SpeedButton12; }
QAbstractButton& TipPage::calculateButton() { return *ui_->BitBtn4; }

// Brings the whole page in line with the state: header, parameters, calculate caption and all 14
// rows. The reload button is locked while an update runs.
void TipPage::showState() {
    display::setText(ui_->Label35, state_.shown().Label35);
    ui_->SpeedButton10->setEnabled(!state_.updateRunning());
    display::setText(ui_->Label13, state_.shown().Label13);
    display::setText(ui_->Losnummer, state_.tips().LosnummerCaption);
    display::setTextColour(ui_->Losnummer, display::textColour(state_.tips().LosnummerColour));
    parameters_->showState();
    showCalculateCaption();
    for (int r = 0; r < 14; ++r) showRow(r);
}

// Copies one row of the state into its widgets, with r from 0 to 13. Each box gets its text and
// the colour of its mark, and the lock label's colour shows whether the row is locked.
void TipPage::showRow(int r) {
    const ko::TipRow& row = state_.tips().rows[r];
    RowWidgets& w = rows_[r];
    for (int b = 0; b < 6; ++b) {
        display::setText(w.boxes[b], row.boxes[b]);
        display::setBoxColour(w.boxes[b], display::boxColour(row.marks[b]));
    }
    // Sets the text instead of choosing an item, since the user may have typed something that is
    // not in the list.
    display::setEditText(w.lucky, row.lucky);
    display::setTextColour(w.lock, display::lockColour(row.locked));
    display::setText(w.hits, row.hitsLabel);
    display::setTextColour(w.hits, display::textColour(row.hitsColour));
    display::setText(w.sum, row.sumLabel);
}

void TipPage::changeEvent(QEvent* event) {
    Page::changeEvent(event);
    // The column widths are measured in pixels of the current font, so they have to be taken again
    // when it changes.
    if (event->type() == QEvent::FontChange) sizeResultColumns();
}

// Reserves room for long results, "6 + Z + G" for the hits and three digits for the sum, so the
// columns keep their width when labels go from empty to filled. These are minimum widths; a longer
// text still widens its column.
void TipPage::sizeResultColumns() {
    QFontMetrics metrics(font());
    ui_->rowsGrid->setColumnMinimumWidth(kHitsColumn, metrics.horizontalAdvance(QStringLiteral("6 + Z + G")));
    ui_->rowsGrid->setColumnMinimumWidth(kSumColumn, metrics.horizontalAdvance(QStringLiteral("000")));
}
