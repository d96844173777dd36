// What a long run of the main window needs from the window that owns it, and no more.
#pragma once

#include <QString>

#include "OperationRunner.h"

class GuiHost;
class InputLock;
class QWidget;

namespace ko {
class MainState;
}

class RunWindow : public OperationRunner {
public:
    virtual ko::MainState& state() = 0;
    virtual GuiHost& host() = 0;
    // Copies the whole state into the controls.
    virtual void refresh() = 0;
    // Paints the whole window, or only its status bar, now, in the middle of the run.
    virtual void repaintNow() = 0;
    virtual void repaintStatus() = 0;
    // Brings the main page of that name ("TabSheet5") to the front.
    virtual void showMainPage(const QString& name) = 0;
    // Disables every input that would change the run, the stop aside, until the lock goes.
    virtual InputLock lockInputs() = 0;
    // A close asked for while the run went on, once it has ended.
    virtual void closeWindow() = 0;
    // The window as the parent of the run's dialogs and widgets, and as the window whose keys it watches.
    virtual QWidget& widget() = 0;
    // Puts the widget at the end of the status bar, kept within a line of text.
    virtual void addStatusWidget(QWidget* widget) = 0;
    // Status panel 0 names the file the run wrote (a report).
    virtual void tellFileWritten(const QString& path) = 0;

protected:
    ~RunWindow() = default;
};
