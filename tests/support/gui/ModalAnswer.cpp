// Acting from inside an event loop the test does not hold.
#include "support/gui/ModalAnswer.h"

#include <QTimer>

namespace guitest {

void whenReady(std::function<bool()> ready, std::function<void()> act, int intervalMs) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, act] {
        if (!ready()) return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(intervalMs);
}

}  // namespace guitest
