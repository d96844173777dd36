// A long run of the main window.
#include "LongRun.h"

#include <utility>

#include "Hourglass.h"
#include "InputLock.h"
#include "RunWindow.h"

// Holds back a close asked for during a run: mayClose() only sets closeAfterRun_, and run() acts
// on it after its inner block has released lock and cursor.
void LongRun::run(const std::function<void()>& operation) {
    {
        Hourglass hourglass;
        InputLock lock = window_.lockInputs();
        operation();
    }
    if (std::exchange(closeAfterRun_, false)) window_.closeWindow();
}

bool LongRun::mayClose(bool running, const std::function<void()>& stop) {
    if (!running) return true;
    closeAfterRun_ = true;
    stop();
    return false;
}
