// Only the stop live while a long run goes on.
#include "InputLock.h"

#include <QAction>
#include <QTabWidget>

// Records the enabled widgets and actions, then disables them; the destructor enables the recorded
// ones that still exist. The pages are disabled rather than the outer tab widget, so its tab bar
// stays usable.
InputLock::InputLock(QTabWidget& pages, QWidget& stop, const std::vector<QAction*>& actions) {
    lockPages(&pages, &stop);
    for (QAction* action : actions)
        if (action->isEnabled()) actions_.push_back(action);
    for (const QPointer<QWidget>& widget : widgets_) widget->setEnabled(false);
    for (const QPointer<QAction>& action : actions_) action->setEnabled(false);
}

InputLock::~InputLock() {
    for (const QPointer<QWidget>& widget : widgets_)
        if (widget) widget->setEnabled(true);
    for (const QPointer<QAction>& action : actions_)
        if (action) action->setEnabled(true);
}

void InputLock::lockPages(QTabWidget* pages, QWidget* stop) {
    auto lock = [this](QWidget* widget) {
        // What was already disabled is not recorded, so the destructor does not switch it on.
        if (widget->isEnabled()) widgets_.push_back(widget);
    };
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        QList<QWidget*> children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Qt disables children along with their parent, so this page stays enabled and its other
        // children are locked singly. The stop has to be a direct child of the page.
        if (page->isAncestorOf(stop)) {
            // Refreshing the window never enables these again, unlike some controls inside them.
            for (QWidget* child : children)
                if (child != stop) lock(child);
        } else if (auto* inner = children.size() == 1 ? qobject_cast<QTabWidget*>(children[0]) : nullptr) {
            lockPages(inner, stop);
        } else {
            lock(page);
        }
    }
}
