// While a long run goes on in the main window, only its stop stays live.
#pragma once

#include <QPointer>
#include <vector>

class QAction;
class QTabWidget;
class QWidget;

// Disables every input of the page control `pages` that would change the run, keeping `stop` live, and the
// `actions` (the menu items that would start another run); the tab bars stay live, so the user can watch the
// chart, the rows and the parameters as the run goes on. Enables again what it disabled when it goes.
class InputLock {
public:
    InputLock(QTabWidget& pages, QWidget& stop, const std::vector<QAction*>& actions);
    ~InputLock();
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

private:
    void lockPages(QTabWidget* pages, QWidget* stop);

    std::vector<QPointer<QWidget>> widgets_;
    std::vector<QPointer<QAction>> actions_;
};
