// The tip calculation as the main window runs it: the hourglass, only the stop live while it runs, pending
// events let through at most every 15 ms or so, the list-mode dialog, and a close that waits for the run.
#pragma once

#include <QElapsedTimer>

#include "LongRun.h"

class RunWindow;

class CalculationRun {
public:
    explicit CalculationRun(RunWindow& window);

    // BitBtn4 "Tipps be&rechnen", Berechnen1 "&Berechnen", Ctrl+R: starts a calculation, or asks the running
    // one, or the running search or analysis, to stop.
    void Label28Click();
    // Whether the window may close now. While a calculation runs it is asked to stop, and the window is
    // closed again once the run has ended and put back what it changed, so the settings store the restored
    // values.
    bool mayClose();

private:
    void calculate();
    // Once per attempt: the events and the status panel, only when their time has come.
    void attempt();
    // Between attempts the state changed visibly: the window shows it and the page the run asks for.
    void changed();

    RunWindow& window_;
    LongRun longRun_;
    QElapsedTimer sinceEvents_;
    QElapsedTimer sincePaint_;
};
