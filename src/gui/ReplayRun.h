// The search and the historical analyses as the main window runs them: the hourglass, only the stop live
// (BitBtn4, "&Berechnen" and Escape), a progress bar of the drawings done, the window painted a few times a
// second, the report opened, and a close that waits for the run.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "LongRun.h"
#include "app/MainState.h"

class QProgressBar;
class RunWindow;

class ReplayRun {
public:
    explicit ReplayRun(RunWindow& window);

    void SpeedButton4Click();  // "Tipps in DB suchen"
    void BitBtn9Click();       // the parameter analysis
    void BitBtn19Click();      // the drawing-number analysis
    // Whether the window may close now. A running search or analysis is asked to stop, and the window is
    // closed again once it has ended.
    bool mayClose();

private:
    void run(const std::function<void(const ko::ReplayHooks&)>& replay);
    // After each drawing: the progress bar and the window at most a few times a second, pending events (where
    // a stop arrives) more often.
    void progress(int done, int total);
    void letEventsRun();
    // The window and the progress bar as the run stands.
    void paint();
    // A question follows or the run ended: the window shows the state and the page the run asks for.
    void changed();
    // Opens the report with the desktop's program for it; when none takes it, its path shows in the status
    // bar.
    void openReport(const ko::AnalysisReport& report);
    ko::InputBox inputBox();

    RunWindow& window_;
    LongRun longRun_;
    QProgressBar* bar_ = nullptr;
    QElapsedTimer sinceEvents_;
    QElapsedTimer sincePaint_;
    int done_ = 0, total_ = 0;  // the drawings of the last progress
};
