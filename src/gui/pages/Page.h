// What every page of the main window has: the state it shows, the runner of its operations, a redraw.
#pragma once

#include <QWidget>

#include "OperationRunner.h"
#include "app/MainState.h"

class Page : public QWidget {
    Q_OBJECT
public:
    // `name` is the page's objectName ("TabSheet1", ...), by which the language files and the settings find
    // it.
    Page(const char* name, ko::MainState& state, OperationRunner& runner, QWidget* parent);

    // Copies the state into the controls without sending their change signals.
    virtual void showState() {}

protected:
    ko::MainState& state_;
    OperationRunner& runner_;
};
