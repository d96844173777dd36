// Binding the parameter controls to the main state.
#include "pages/ParameterControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <functional>

#include "Display.h"

namespace {

// The number in a control's name ("CheckBox14" gives 14), or 0 when the name is not `prefix` and a number.
int numberIn(const QObject* control, const QString& prefix, int highest) {
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]+)(\\d+)$"));
    QRegularExpressionMatch match = pattern.match(control->objectName());
    if (!match.hasMatch() || match.captured(1) != prefix) return 0;
    int number = match.captured(2).toInt();
    return number <= highest ? number : 0;
}

// The coupling handlers, by spinner and mouse event. The spinner's own part (the arrows) gets the events; the
// edit box inside it keeps its own, so typing couples nothing.
struct Coupling {
    int upDown;
    QEvent::Type event;
    void (ko::MainState::*handler)();
};
const Coupling kCouplings[] = {
    {ko::spin::kMaxOverlap, QEvent::MouseButtonPress, &ko::MainState::UpDown3MouseDown},
    {ko::spin::kMinOverlap, QEvent::MouseButtonRelease, &ko::MainState::UpDown9MouseUp},
    {ko::spin::kMinEven, QEvent::MouseButtonPress, &ko::MainState::UpDown15MouseDown},
    {ko::spin::kMinEven, QEvent::MouseButtonRelease, &ko::MainState::UpDown15MouseUp},
    {ko::spin::kMinOdd, QEvent::MouseButtonPress, &ko::MainState::UpDown16MouseDown},
    {ko::spin::kMinOdd, QEvent::MouseButtonRelease, &ko::MainState::UpDown16MouseUp},
};

}  // namespace

ParameterControls::ParameterControls(QWidget* root, ko::MainState& state, OperationRunner& runner)
    : QObject(root), state_(state), runner_(runner) {
    const int lastCheckBox = int(state.params().CheckBox.size()) - 1;
    const int lastSpinner = int(state.params().UpDown.size()) - 1;
    for (QCheckBox* box : root->findChildren<QCheckBox*>())
        if (int n = numberIn(box, QStringLiteral("CheckBox"), lastCheckBox)) bindCheckBox(box, n);
    for (QSpinBox* spinner : root->findChildren<QSpinBox*>())
        if (int n = numberIn(spinner, QStringLiteral("UpDown"), lastSpinner)) bindSpinner(spinner, n);
    bindRadioGroup(root, QStringLiteral("RadioGroup1"), &ko::Parameters::RadioGroup1,
                   [](ko::MainState& s, int item) { s.setRadioGroup1(item); });
    bindRadioGroup(root, QStringLiteral("RadioGroup2"), &ko::Parameters::RadioGroup2,
                   [](ko::MainState& s, int item) { s.setRadioGroup2(item); });
}

void ParameterControls::bindCheckBox(QCheckBox* box, int n) {
    checkBoxes_.push_back({box, n});
    connect(box, &QCheckBox::toggled, this,
            [this, n](bool on) { runner_.run([&] { state_.setCheckBox(n, on); }); });
}

void ParameterControls::bindSpinner(QSpinBox* spinner, int n) {
    spinners_.push_back({spinner, n});
    QString edit = spinner->property("edit").toString();
    if (!edit.isEmpty()) spinner->findChild<QLineEdit*>()->setObjectName(edit);
    connect(spinner, &QSpinBox::valueChanged, this, [this, n](int value) {
        runner_.run([&] {
            // UpDown7Changing: the budget follows the position the spinner had before the change.
            if (n == 7) state_.UpDown7Changing();
            state_.setUpDown(n, value);
        });
    });
    // Before the spinner steps on the press, so a handler's new limits already hold for that step. Only the
    // coupled spinners are watched.
    if (std::any_of(std::begin(kCouplings), std::end(kCouplings),
                    [n](const Coupling& coupling) { return coupling.upDown == n; }))
        spinner->installEventFilter(this);
}

bool ParameterControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    for (const SpinnerControl& control : spinners_) {
        if (control.spinner != watched) continue;
        // The handler is called on a plain reference, not through this->state_: GCC 12 with
        // -fsanitize=undefined loses `this` on the non-virtual path of a member-pointer call on a member
        // and calls the handler on whatever object the register held (here the main window).
        for (const Coupling& coupling : kCouplings)
            if (coupling.upDown == control.number && coupling.event == event->type()) {
                ko::MainState& state = state_;
                const auto handler = coupling.handler;
                runner_.run([&state, handler] { std::invoke(handler, state); });
            }
    }
    return false;
}

void ParameterControls::bindRadioGroup(QWidget* root, const QString& name, int ko::Parameters::*index,
                                       void (*set)(ko::MainState&, int)) {
    QWidget* box = root->findChild<QWidget*>(name);
    if (!box) return;
    auto* group = new QButtonGroup(box);
    for (QRadioButton* item : box->findChildren<QRadioButton*>())
        group->addButton(item, group->buttons().size());
    radioGroups_.push_back({group, index});
    connect(group, &QButtonGroup::idClicked, this,
            [this, set](int item) { runner_.run([this, set, item] { set(state_, item); }); });
}

void ParameterControls::showState() {
    const ko::Parameters& p = state_.params();
    for (const CheckBoxControl& control : checkBoxes_)
        display::setChecked(control.box, p.CheckBox[control.number]);
    for (const SpinnerControl& control : spinners_) {
        const ko::SpinnerRange& range = state_.calculation().spinners[control.number];
        QSignalBlocker blocker(control.spinner);
        control.spinner->setRange(range.Min, range.Max);
        control.spinner->setValue(p.UpDown[control.number]);
    }
    for (const RadioGroupControl& control : radioGroups_) {
        // An index outside the items (-1 from the store) selects none.
        QAbstractButton* item = control.group->button(p.*control.index);
        if (item) {
            display::setChecked(item, true);
        } else if (QAbstractButton* checked = control.group->checkedButton()) {
            control.group->setExclusive(false);
            checked->setChecked(false);
            control.group->setExclusive(true);
        }
    }
}
