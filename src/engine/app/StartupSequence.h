// The start-up of the main window as an ordered list of named steps, each of which may finish later.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/Errors.h"

namespace ko {

// Runs its steps in order. A step gets a `done` callback and the next step starts only when it is called,
// so a step that waits for the network (the drawing update) holds back the steps after it without blocking
// anyone. A step that throws ko::Error ends the sequence: the steps after it do not run.
class StartupSequence {
public:
    using Done = std::function<void()>;
    using Step = std::function<void(Done done)>;

    void add(const QString& name, Step step);
    // A step that is done when its action returns.
    void addAction(const QString& name, std::function<void()> action);

    // Starts the first step. `finished` runs after the last step; `failed` gets the name of the step that
    // threw and its error. Calling run a second time does nothing.
    void run(std::function<void()> finished = {},
             std::function<void(const QString& step, const Error& error)> failed = {});

    enum class Status { Waiting, Running, Finished, Failed };
    Status status() const { return status_; }
    QStringList names() const;
    // The step that runs or waits for its `done`; empty when none does.
    QString currentStep() const;

private:
    struct NamedStep {
        QString name;
        Step step;
    };
    Done doneFor(size_t index);
    void advance();

    std::vector<NamedStep> steps_;
    size_t next_ = 0;     // index of the step to start next
    size_t current_ = 0;  // index of the step started last
    bool advancing_ = false;
    bool advanceAgain_ = false;  // a step called `done` before returning
    Status status_ = Status::Waiting;
    std::function<void()> finished_;
    std::function<void(const QString&, const Error&)> failed_;
};

}  // namespace ko
