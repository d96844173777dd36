// The start-up sequence: order, steps that finish later, and a failing step.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/StartupSequence.h"

using namespace ko;

namespace {

struct Recorder {
    QStringList log;
    // The step captures the recorder itself, so the recorder must outlive the run. It calls done
    // before returning, which makes it a step that finishes at once.
    StartupSequence::Step record(const QString& name) {
        return [this, name](StartupSequence::Done done) {
            log << name;
            done();
        };
    }
};

}  // namespace

TEST(StartupSequence, RunsStepsInOrderThenFinishes) {
    Recorder r;
    StartupSequence seq;
    seq.add("a", r.record("a"));
    seq.addAction("b", [&] { r.log << "b"; });
    seq.add("c", r.record("c"));
    bool finished = false;
    seq.run([&] { finished = true; });
    EXPECT_EQ(r.log, QStringList({"a", "b", "c"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(seq.status(), StartupSequence::Status::Finished);
    EXPECT_EQ(seq.names(), QStringList({"a", "b", "c"}));
    seq.run();  // a second run starts nothing
    EXPECT_EQ(r.log.size(), 3);
}

TEST(StartupSequence, LaterStepsWaitForAStepThatFinishesLater) {
    Recorder r;
    StartupSequence seq;
    StartupSequence::Done pending;
    seq.add("before", r.record("before"));
    // The step keeps done and returns without calling it. The sequence then stands at this step
    // until pending() is called, and both the next step and the finish callback wait with it.
    seq.add("update", [&](StartupSequence::Done done) {
        r.log << "update started";
        pending = std::move(done);
    });
    seq.add("after", r.record("after"));
    bool finished = false;
    seq.run([&] { finished = true; });

    EXPECT_EQ(r.log, QStringList({"before", "update started"}));
    EXPECT_EQ(seq.currentStep(), "update");
    EXPECT_FALSE(finished);

    pending();
    pending();  // a second call must not run the rest again
    EXPECT_EQ(r.log, QStringList({"before", "update started", "after"}));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(seq.currentStep().isEmpty());
}

TEST(StartupSequence, AFailingStepEndsTheSequence) {
    Recorder r;
    StartupSequence seq;
    seq.add("read", r.record("read"));
    // An action gets no done to call; it counts as finished when it returns. By throwing, it sends
    // its step name and the error to the second callback of run(), and neither evaluate nor the
    // finish callback runs.
    seq.addAction("convert", [] { throw FileError("Zahlen.dat: cannot read"); });
    seq.add("evaluate", r.record("evaluate"));
    QString failedStep, failedText;
    bool finished = false;
    seq.run([&] { finished = true; },
            [&](const QString& step, const Error& e) {
                failedStep = step;
                failedText = e.message();
            });
    EXPECT_EQ(r.log, QStringList({"read"}));
    EXPECT_EQ(failedStep, "convert");
    EXPECT_EQ(failedText, "Zahlen.dat: cannot read");
    EXPECT_FALSE(finished);
    EXPECT_EQ(seq.status(), StartupSequence::Status::Failed);
}

TEST(StartupSequence, ADoneCalledAfterTheEndStartsNothing) {
    StartupSequence seq;
    StartupSequence::Done pending;
    int afterRuns = 0;
    seq.add("update", [&](StartupSequence::Done done) { pending = std::move(done); });
    seq.run();
    pending();
    seq.addAction("late", [&] { ++afterRuns; });  // added after the end: never started
    // There is a next step now, so a done that only looked for further steps would start it; the
    // call must see that the sequence has ended.
    pending();
    EXPECT_EQ(afterRuns, 0);
    EXPECT_EQ(seq.status(), StartupSequence::Status::Finished);
}

TEST(StartupSequence, ManyStepsThatFinishAtOnceDoNotNest) {
    StartupSequence seq;
    int count = 0;
    // If each done started the next step directly, 100000 steps would pile up as nested calls and
    // could exhaust the stack, so the sequence has to unwind between steps.
    for (int i = 0; i < 100000; ++i) seq.addAction(QString::number(i), [&] { ++count; });
    seq.run();
    EXPECT_EQ(count, 100000);
}
