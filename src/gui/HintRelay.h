// Puts the hint of the control under the mouse into the status bar, for every control of one window.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class HintRelay : public QObject {
public:
    // Watches the application's events for the controls of `window`; `show` gets each hint. The owner deletes
    // it before whatever `show` writes into.
    HintRelay(QWidget* window, std::function<void(const QString& hint)> show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const QString&)> show_;
};
