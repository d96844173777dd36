// What the main window's long runs share: the hourglass, only the stop live while one goes on, and a close
// asked for meanwhile that waits for the run's end.
#pragma once

#include <functional>

class RunWindow;

class LongRun {
public:
    explicit LongRun(RunWindow& window) : window_(window) {}

    // Runs `operation` under the hourglass with only the stop live; once the window's inputs are back, a
    // close asked for meanwhile follows.
    void run(const std::function<void()>& operation);
    // Whether the window may close now. While `running`, `stop` asks the run to end, and the window is closed
    // again once it has, so the settings store what the run put back.
    bool mayClose(bool running, const std::function<void()>& stop);

private:
    RunWindow& window_;
    bool closeAfterRun_ = false;
};
