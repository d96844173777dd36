// Hints into the status bar.
#include "HintRelay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

HintRelay::HintRelay(QWidget* window, std::function<void(const QString&)> show)
    : window_(window), show_(std::move(show)) {
    // One filter on the application also serves the controls that later pages add.
    QCoreApplication::instance()->installEventFilter(this);
}

bool HintRelay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // The hint stays in the status bar after the mouse has left, until another control shows its own.
        if (widget->window() == window_ && !widget->toolTip().isEmpty()) show_(widget->toolTip());
    }
    return false;
}
