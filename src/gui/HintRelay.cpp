// Hints into the status bar.
#include "HintRelay.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

// The kinds of control whose hint goes into the status bar even when it is empty: labels and buttons of every
// kind. Others (the boxes of the tip rows, the pages, panels and group boxes between the controls) only show
// a hint they have and otherwise leave the last one standing.
bool clearsTheHint(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLabel*>(widget);
}

// As Qt finds a tooltip: the control's own, else the nearest one of the controls it is a part of.
QString hintOf(const QWidget* widget, const QWidget* area) {
    for (const QWidget* w = widget; w && w != area; w = w->parentWidget())
        if (!w->toolTip().isEmpty()) return w->toolTip();
    return {};
}

}  // namespace

HintRelay::HintRelay(QWidget* area, std::function<void(const QString&)> show)
    : area_(area), show_(std::move(show)) {
    // One filter on the application also serves the controls that later pages add.
    QCoreApplication::instance()->installEventFilter(this);
}

bool HintRelay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (!area_->isAncestorOf(widget)) return false;
        // The hint stays in the status bar after the mouse has left, until another control shows its own.
        QString hint = hintOf(widget, area_);
        if (!hint.isEmpty() || clearsTheHint(widget)) show_(hint);
    }
    return false;
}
