// Dialog frames.
#include "DialogFrame.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <algorithm>

namespace dialogframe {

namespace {

// Beside the title: the window's icon and buttons; beside a prompt: the dialog's margins.
constexpr int kTitleRoom = 140;
constexpr int kTextRoom = 60;

}  // namespace

void fixedLayout(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void wideEnoughFor(QDialog* dialog, const QString& text) {
    QFontMetrics metrics(dialog->font());
    int wanted = std::max(metrics.horizontalAdvance(dialog->windowTitle()) + kTitleRoom,
                          metrics.horizontalAdvance(text) + kTextRoom);
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), wanted));
    // A layout that gives the dialog its smallest size (an input box's) takes it from the label.
    if (auto* label = dialog->findChild<QLabel*>()) label->setMinimumWidth(wanted - kTextRoom);
}

}  // namespace dialogframe
