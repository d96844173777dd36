// The page "Datenbank".
#include "pages/DatabasePage.h"

#include <QStyle>

#include "Display.h"
#include "app/Dates.h"
#include "ui_DatabasePage.h"

DatabasePage::DatabasePage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet4", state, runner, parent), ui_(std::make_unique<Ui::DatabasePage>()) {
    ui_->setupUi(this);
    ui_->SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    connect(ui_->DateTimePicker1, &QDateEdit::dateChanged, this,
            [this](QDate date) { runner_.run([&] { state_.setDateTimePicker1(ko::dayCount(date)); }); });
    connect(ui_->SpeedButton5, &QToolButton::clicked, this,
            [this] { runner_.run([this] { state_.SpeedButton5Click(); }); });
}

DatabasePage::~DatabasePage() = default;

void DatabasePage::showState() {
    display::setText(ui_->Label29, state_.Label29);
    display::setDate(ui_->DateTimePicker1, state_.DateTimePicker1);
}
