// The start-up sequence: steps started one after another, each when the one before called `done`.
#include "app/StartupSequence.h"

#include <memory>

namespace ko {

void StartupSequence::add(const QString& name, Step step) { steps_.push_back({name, std::move(step)}); }

void StartupSequence::addAction(const QString& name, std::function<void()> action) {
    add(name, [action = std::move(action)](Done done) {
        action();
        done();
    });
}

void StartupSequence::run(std::function<void()> finished,
                          std::function<void(const QString&, const Error&)> failed) {
    if (status_ != Status::Waiting) return;
    finished_ = std::move(finished);
    failed_ = std::move(failed);
    status_ = Status::Running;
    advance();
}

QStringList StartupSequence::names() const {
    QStringList result;
    for (const NamedStep& s : steps_) result << s.name;
    return result;
}

QString StartupSequence::currentStep() const {
    return status_ == Status::Running ? steps_[current_].name : QString();
}

StartupSequence::Done StartupSequence::doneFor(size_t index) {
    // A step that calls its `done` twice, or after the sequence failed, must not start a step a second time.
    auto called = std::make_shared<bool>(false);
    return [this, index, called] {
        if (*called || status_ != Status::Running || index != current_) return;
        *called = true;
        advance();
    };
}

void StartupSequence::advance() {
    // A step that calls `done` before it returns would otherwise start the next step from inside itself;
    // the loop below runs such steps one after another instead of nesting them.
    if (advancing_) {
        advanceAgain_ = true;
        return;
    }
    advancing_ = true;
    do {
        advanceAgain_ = false;
        if (next_ >= steps_.size()) {
            status_ = Status::Finished;
            advancing_ = false;
            if (finished_) finished_();
            return;
        }
        current_ = next_++;
        try {
            steps_[current_].step(doneFor(current_));
        } catch (const Error& error) {
            status_ = Status::Failed;
            advancing_ = false;
            if (failed_) failed_(steps_[current_].name, error);
            return;
        }
    } while (advanceAgain_);
    advancing_ = false;
}

}  // namespace ko
