// How a page starts an operation on the main state: the window reports a failure and redraws afterwards.
#pragma once

#include <functional>

class OperationRunner {
public:
    // Runs the operation; a ko::Error it throws is shown to the user. The window is redrawn either way.
    virtual void run(const std::function<void()>& operation) = 0;

protected:
    ~OperationRunner() = default;
};
