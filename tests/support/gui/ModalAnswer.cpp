// Acting from inside an event loop the test does not hold.
#include "support/gui/ModalAnswer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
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

void chooseFile(QFileDialog* dialog, const QString& path) {
    dialog->selectFile(path);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) qFatal("the file dialog has no name field");
    name->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept is protected; QDialog's dispatches to it
}

}  // namespace guitest
