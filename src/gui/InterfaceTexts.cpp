// The interface texts of the windows.
#include "InterfaceTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "app/TextExport.h"
#include "core/Errors.h"
#include "core/TextCodec.h"

using ko::ControlKind;

namespace {

// The tag of a control, as the designer gives it: the dynamic property "tag"; 0 when it has none.
int tagOf(const QObject* object) { return object->property("tag").toInt(); }

// Qt fonts need no character set; the number the language files give is kept so that "Export" writes it
// back.
int charsetOf(const QObject* object) {
    QVariant charset = object->property("charset");
    return charset.isValid() ? charset.toInt() : 1;
}

bool named(const QObject* object) {
    QString name = object->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The kind of a widget that is not a tab page, a menu or a window; empty when it carries no texts.
std::optional<ControlKind> kindOf(QWidget* widget) {
    if (qobject_cast<QLabel*>(widget)) return ControlKind::Label;
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return radioItems(group).isEmpty() ? ControlKind::Panel : ControlKind::RadioGroup;
    if (qobject_cast<QCheckBox*>(widget)) return ControlKind::CheckBox;
    if (qobject_cast<QRadioButton*>(widget)) return ControlKind::RadioButton;
    if (qobject_cast<QPushButton*>(widget)) return ControlKind::Button;
    if (qobject_cast<QToolButton*>(widget)) return ControlKind::SpeedButton;
    if (qobject_cast<QLineEdit*>(widget)) return ControlKind::EditBox;
    // A date picker is no edit box, though Qt builds it as a spin box.
    if (qobject_cast<QAbstractSpinBox*>(widget) && !qobject_cast<QDateTimeEdit*>(widget))
        return ControlKind::EditBox;
    // A plain frame stands for a panel; the other frames (labels, views, stacks) are not panels.
    if (widget->metaObject() == &QFrame::staticMetaObject) return ControlKind::Panel;
    return std::nullopt;
}

// The dynamic property that holds a menu item's own name (see showOwnName).
constexpr const char* kOwnName = "ownName";
const QString kOwnNameSeparator = QStringLiteral(" \u2014 ");

QString withOwnName(const QAction* action, const QString& caption) {
    QString own = action->property(kOwnName).toString();
    if (own.isEmpty() || caption.compare(own, Qt::CaseInsensitive) == 0) return caption;
    return caption + kOwnNameSeparator + own;
}

QString withoutOwnName(const QAction* action) {
    QString text = action->text();
    QString own = action->property(kOwnName).toString();
    if (own.isEmpty()) return text;
    QString suffix = kOwnNameSeparator + own;
    return text.endsWith(suffix) ? text.chopped(suffix.size()) : text;
}

class Walk {
public:
    explicit Walk(std::vector<TextControl>& out) : out_(out) {}

    void window(QWidget* window) {
        name_ = window->objectName();
        add(window, ControlKind::Form);
        children(window, nullptr);
    }

private:
    void add(QObject* object, ControlKind kind) {
        if (named(object)) out_.emplace_back(object, name_, kind);
    }

    void widget(QWidget* widget, const QGroupBox* radioGroup) {
        if (auto kind = kindOf(widget)) add(widget, *kind);
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->widget(i), ControlKind::TabPage);
                children(tabs->widget(i), radioGroup);
            }
        } else if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
            for (int i = 0; i < stack->count(); ++i) this->widget(stack->widget(i), radioGroup);
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            actions(bar->actions());
        } else {
            auto* group = qobject_cast<QGroupBox*>(widget);
            children(widget, group && !radioItems(group).isEmpty() ? group : radioGroup);
        }
    }

    void children(QWidget* parent, const QGroupBox* radioGroup) {
        const QList<QRadioButton*> items = radioGroup ? radioItems(radioGroup) : QList<QRadioButton*>();
        for (QWidget* w : inDesignOrder(parent)) {
            // Dialogs and popups are windows of their own; a radio group's items live in the radio files.
            if (w->isWindow() || items.contains(w)) continue;
            widget(w, radioGroup);
        }
    }

    // A widget's children in the order they were created. Qt keeps them so until raise() or lower() moves
    // one, so the first walk stamps each child with its place and every later walk keeps to the stamps;
    // a child made after that comes after its elder siblings, as it would have anyway.
    static QList<QWidget*> inDesignOrder(QWidget* parent) {
        static qint64 stamps = 0;
        QList<QWidget*> widgets;
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w) continue;
            if (!w->property(kDesignOrder).isValid()) w->setProperty(kDesignOrder, ++stamps);
            widgets << w;
        }
        std::stable_sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) {
            return a->property(kDesignOrder).toLongLong() < b->property(kDesignOrder).toLongLong();
        });
        return widgets;
    }
    static constexpr const char* kDesignOrder = "designOrder";

    void actions(const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            if (QMenu* menu = action->menu<QMenu*>()) {
                add(menu, ControlKind::MenuItem);
                this->actions(menu->actions());
            } else {
                add(action, ControlKind::MenuItem);
            }
        }
    }

    std::vector<TextControl>& out_;
    QString name_;
};

// A page and the tab widget that shows it; throws when it is no longer in one.
std::pair<QTabWidget*, int> tabOf(QWidget* page) {
    QWidget* stack = page->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    int index = tabs ? tabs->indexOf(page) : -1;
    if (index < 0)
        throw ko::Error(QStringLiteral("Die Seite \"%1\" gehört zu keinem Register").arg(page->objectName()));
    return {tabs, index};
}

QString captionOf(QObject* object, ControlKind kind) {
    if (auto* menu = qobject_cast<QMenu*>(object)) return menu->title();
    if (auto* action = qobject_cast<QAction*>(object)) return withoutOwnName(action);
    auto* widget = static_cast<QWidget*>(object);
    switch (kind) {
        case ControlKind::Form:
            return widget->windowTitle();
        case ControlKind::TabPage: {
            auto [tabs, index] = tabOf(widget);
            return tabs->tabText(index);
        }
        case ControlKind::EditBox:
            return {};
        default:
            break;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return {};
}

void setCaption(QObject* object, ControlKind kind, const QString& caption) {
    if (auto* menu = qobject_cast<QMenu*>(object)) return menu->setTitle(caption);
    if (auto* action = qobject_cast<QAction*>(object)) return action->setText(withOwnName(action, caption));
    auto* widget = static_cast<QWidget*>(object);
    if (kind == ControlKind::Form) return widget->setWindowTitle(caption);
    if (kind == ControlKind::TabPage) {
        auto [tabs, index] = tabOf(widget);
        return tabs->setTabText(index, caption);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->setText(caption);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->setTitle(caption);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->setText(caption);
}

// Menu items show their hint in the status bar, the others as their tool tip.
QAction* menuAction(QObject* object) {
    if (auto* menu = qobject_cast<QMenu*>(object)) return menu->menuAction();
    return qobject_cast<QAction*>(object);
}

QString hintOf(QObject* object) {
    if (QAction* action = menuAction(object)) return action->statusTip();
    return static_cast<QWidget*>(object)->toolTip();
}

void setHint(QObject* object, const QString& hint) {
    if (QAction* action = menuAction(object)) return action->setStatusTip(hint);
    static_cast<QWidget*>(object)->setToolTip(hint);
}

// The scope of a control (see ko::ControlTexts::scope): the menu or menu bar that shows a menu item, the
// pages that hold a widget.
QString scopeOf(QObject* object, ControlKind kind) {
    if (QAction* action = menuAction(object)) {
        for (QObject* shown : action->associatedObjects()) {
            if (qobject_cast<QMenuBar*>(shown)) return QStringLiteral("/");
            if (qobject_cast<QMenu*>(shown)) return shown->objectName() + u'/';
        }
        return {};
    }
    auto* widget = static_cast<QWidget*>(object);
    if (kind == ControlKind::Form) return QStringLiteral("/");
    // A tab's caption shows beside the current page, not on its own page.
    QWidget* inner = kind == ControlKind::TabPage ? widget->parentWidget() : widget;
    QStringList pages;
    for (QWidget* w = inner; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget())) pages.prepend(w->objectName());
    QString scope = QStringLiteral("/");
    for (const QString& page : pages) scope += page + u'/';
    return scope;
}

// Sets the items of a radio group the program has, wherever it is.
void applyRadioFile(const QList<QWidget*>& windows, int group, const QStringList& items) {
    QString name = QStringLiteral("RadioGroup%1").arg(group);
    for (QWidget* window : windows)
        if (auto* box = window->findChild<QGroupBox*>(name)) return setRadioItems(box, items);
}

}  // namespace

ko::ControlTexts TextControl::read() const {
    QObject* object = object_.data();
    if (!object) throw ko::Error(QStringLiteral("Ein Steuerelement gibt es nicht mehr"));
    ko::ControlTexts texts;
    texts.window = window_;
    texts.name = object->objectName();
    texts.kind = kind_;
    texts.tag = tagOf(object);
    if (QAction* action = menuAction(object)) texts.visible = action->isVisible();
    texts.caption = captionOf(object, kind_);
    texts.hint = hintOf(object);
    texts.charset = charsetOf(object);
    texts.scope = scopeOf(object, kind_);
    return texts;
}

void TextControl::apply(const ko::TextAssignment& texts) const {
    QObject* object = object_.data();
    if (!object) return;
    if (ko::takesCaption(kind_)) setCaption(object, kind_, texts.caption);
    setHint(object, texts.hint);
    if (ko::takesCharset(kind_) && texts.charset) object->setProperty("charset", *texts.charset);
}

std::vector<TextControl> textControls(const QList<QWidget*>& windows) {
    std::vector<TextControl> controls;
    Walk walk(controls);
    for (QWidget* window : windows) walk.window(window);
    return controls;
}

void keepDesignOrder(const QList<QWidget*>& windows) { textControls(windows); }

void showOwnName(QAction* item, const QString& ownName) {
    QString caption = withoutOwnName(item);
    item->setProperty(kOwnName, ownName);
    item->setText(withOwnName(item, caption));
}

void loadLanguage(const QList<QWidget*>& windows, const ko::LanguageFiles& files, ko::MessageList& messages) {
    std::optional<ko::LanguageTexts> texts = ko::LanguageTexts::load(files);
    if (!texts) return;
    std::map<int, QStringList> radio;
    for (int group = 1; group <= 3; ++group)
        if (auto items = ko::readRadioItems(files, group)) radio[group] = *items;
    std::optional<QStringList> messageLines;
    if (QFileInfo::exists(files.messages()))
        messageLines = ko::readTextLines(files.messages(), ko::kMaxTextFileSize);

    for (const TextControl& control : textControls(windows)) {
        ko::ControlTexts current = control.read();
        if (current.tag != 0) continue;
        if (auto found = texts->next(current.window, current.name)) control.apply(*found);
    }
    for (const auto& [group, items] : radio) applyRadioFile(windows, group, items);
    if (messageLines) messages.setLines(*messageLines);
}

std::vector<ko::MasterEntry> exportEntries(const std::vector<TextControl>& controls) {
    std::vector<ko::MasterEntry> entries;
    for (const TextControl& control : controls) {
        try {
            if (auto entry = ko::exportEntry(control.read())) entries.push_back(*entry);
        } catch (const ko::Error&) {
            // The control is skipped; the export goes on with the next.
        }
    }
    return entries;
}

QList<QRadioButton*> radioItems(const QGroupBox* group) {
    const QRegularExpression itemName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(group->objectName()) + QStringLiteral("Item(\\d+)")));
    std::map<int, QRadioButton*> byIndex;
    for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
        QRegularExpressionMatch match = itemName.match(button->objectName());
        if (match.hasMatch()) byIndex[match.captured(1).toInt()] = button;
    }
    QList<QRadioButton*> items;
    for (const auto& entry : byIndex) items << entry.second;
    return items;
}

void setRadioItems(QGroupBox* group, const QStringList& items) {
    QList<QRadioButton*> buttons = radioItems(group);
    // Whoever follows the group's choice listens to its button group; a new item joins it with its index.
    QButtonGroup* buttonGroup = buttons.isEmpty() ? nullptr : buttons.first()->group();
    while (buttons.size() < items.size()) {
        auto* item = new QRadioButton(group);
        item->setObjectName(group->objectName() + QStringLiteral("Item%1").arg(buttons.size()));
        if (buttonGroup) buttonGroup->addButton(item, static_cast<int>(buttons.size()));
        if (group->layout()) group->layout()->addWidget(item);
        buttons << item;
    }
    int selected = -1;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) selected = i;
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(i < items.size());
        if (i < items.size()) buttons[i]->setText(items[i]);
    }
    int last = std::min(static_cast<int>(items.size()), static_cast<int>(buttons.size())) - 1;
    // As a click, so whoever follows the group's choice hears of it.
    if (selected > last && last >= 0) buttons[last]->click();
}
