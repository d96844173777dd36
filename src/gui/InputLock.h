// While a long run goes on in the main window, only its stop stays live.
#pragma once

#include <QPointer>
#include <vector>

class QAction;
class QMainWindow;
class QTabWidget;
class QWidget;

// Disables every input of the main window that would change the run, keeping BitBtn4 (the stop) and the
// menu items that start, stop or close; the tab bars stay live, so the user can watch the chart, the rows
// and the parameters as the run goes on. Enables again what it disabled when it goes.
class InputLock {
public:
    explicit InputLock(QMainWindow& window);
    ~InputLock();
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

private:
    void lockPages(QTabWidget* pages, QWidget* stop);

    std::vector<QPointer<QWidget>> widgets_;
    std::vector<QPointer<QAction>> actions_;
};
