// Puts the hint of the control under the mouse into the status bar, for every control of one page area.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class HintRelay : public QObject {
public:
    // Watches the application's events for the controls on `area`; `show` gets each hint, an empty one from a
    // control without a hint. The owner deletes it before whatever `show` writes into.
    HintRelay(QWidget* area, std::function<void(const QString& hint)> show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* area_;
    std::function<void(const QString&)> show_;
};
