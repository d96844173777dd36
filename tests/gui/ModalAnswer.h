// Answers a modal dialog the window opens: waits until it is the active modal widget, then acts on it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace guitest {

template <class Dialog>
void whenShown(std::function<void(Dialog*)> act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start(10);
}

}  // namespace guitest
