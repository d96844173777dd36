// The page "Internet-Optionen".
#include "pages/InternetPage.h"

#include "Display.h"
#include "WebLinks.h"
#include "ui_InternetPage.h"

// Binds the proxy, server and fee fields, the Saturday choice and two web links to the main state.
// Each edit of a field is written at once through the runner, so there is no separate step to
// apply the changes. showState copies the same values back into the controls. The two labels get
// their addresses as captions here, and a click opens whatever the caption then says.
InternetPage::InternetPage(ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : Page("TabSheet3", state, runner, parent), ui_(std::make_unique<Ui::InternetPage>()) {
    ui_->setupUi(this);
    ui_->Label52->setText(QString::fromLatin1(weblinks::kOperatorWebPage));
    ui_->Label53->setText(QString::fromLatin1(weblinks::kProductWebPage));

    // The setter is copied into the connection because the connection outlives this constructor.
    // The text is held by reference, which is enough for the duration of the signal.
    const auto bind = [this](QLineEdit* edit, auto set) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, set](const QString& text) { runner_.run([this, set, &text] { set(state_, text); }); });
    };
    bind(ui_->ProxyHostEdit, [](ko::MainState& s, const QString& t) { s.online().setProxyHostEdit(t); });
    bind(ui_->ProxyPortEdit, [](ko::MainState& s, const QString& t) { s.online().setProxyPortEdit(t); });
    bind(ui_->ServerEdit, [](ko::MainState& s, const QString& t) { s.online().setServer(t); });
    bind(ui_->Edit81, [](ko::MainState& s, const QString& t) { s.slip().setZWEIPREIS(t); });
    bind(ui_->Edit82, [](ko::MainState& s, const QString& t) { s.slip().setEINPREIS(t); });
    connect(ui_->CheckBox32, &QCheckBox::toggled, this,
            [this](bool on) { runner_.run([&] { state_.setCheckBox(ko::box::kSaturdaysOnly, on); }); });
    // Both labels share one handler. The pointer is captured by value, so each connection keeps
    // its own label after the loop has moved on.
    for (ClickLabel* link : {ui_->Label52, ui_->Label53}) {
        display::setTextColour(link, QColor(Qt::blue));
        connect(link, &ClickLabel::clicked, this, [this, link] { Label52Click(link); });
    }
}

InternetPage::~InternetPage() = default;

void InternetPage::showState() {
    display::setText(ui_->ProxyHostEdit, state_.online().ProxyHostEdit());
    display::setText(ui_->ProxyPortEdit, state_.online().ProxyPortEdit());
    display::setText(ui_->ServerEdit, state_.online().Server());
    display::setText(ui_->Edit81, state_.slip().ZWEIPREIS());
    display::setText(ui_->Edit82, state_.slip().EINPREIS());
    display::setChecked(ui_->CheckBox32, state_.params().CheckBox[ko::box::kSaturdaysOnly]);
}

void InternetPage::Label52Click(const ClickLabel* label) {
    runner_.run([this, label] { weblinks::openWebAddress(state_, label->text()); });
}
