// The search of the tip rows in the history and the historical analyses, as the main state runs them.
#include "app/MainState.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "evaluation/Reports.h"
#include "history/DateEvaluation.h"

namespace ko {

namespace {

// Message lines.
constexpr int kThresholdCaption = 4;
constexpr int kSearchPrompt = 5;
constexpr int kQuestionBefore = 6;
constexpr int kQuestionAfter = 7;
constexpr int kQuestionCaption = 8;
constexpr int kSeedLabel = 31;
constexpr int kAnalysisFailed = 34;
constexpr int kNumberPrompt = 39;
constexpr int kAnalysisStopped = 55;

const QString kTipPage = QStringLiteral("TabSheet1");

// Whatever way a run ends, the main state is idle again.
class ReplayScope {
public:
    // Clearing the stop flag here keeps a request left over from an earlier run from ending the
    // new one at its first callback.
    ReplayScope(bool& running, bool& stop) : running_(running) {
        running_ = true;
        stop = false;
    }
    // Only the running flag is reset; the stop flag keeps its value until the next scope is made.
    ~ReplayScope() { running_ = false; }
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;

private:
    // A reference to the flag itself, so the flag must outlive the scope.
    bool& running_;
};

// The answer of a threshold box as a whole number; cancelling keeps the proposed "6".
int askThreshold(const InputBox& inputBox, const QString& caption, const QString& prompt) {
    const QString proposed = QStringLiteral("6");
    // A missing input box and a cancelled one (nullopt) both end up as "6"; an emptied text field
    // still counts as an answer and goes on to toInt.
    QString answer = (inputBox ? inputBox(caption, prompt, proposed) : std::nullopt).value_or(proposed);
    auto threshold = toInt(answer);
    // Both callers ask before they create their ReplayScope, so this error leaves the running flag
    // untouched.
    if (!threshold)
        throw Error(QStringLiteral("\"%1\" ist keine ganze Zahl: die Trefferzahl muss eine ganze Zahl sein.")
                        .arg(answer.trimmed()),
                    kNoIntegerMessage, answer.trimmed(), caption);
    return *threshold;
}

void changed(const ReplayHooks& hooks) {
    if (hooks.changed) hooks.changed();
}

// A flag set for the length of a run, back as it was however the run ends.
class KeptFlag {
public:
    // before_ is taken from the flag in the initializer list, before the body overwrites it.
    KeptFlag(bool& flag, bool during) : flag_(flag), before_(flag) { flag_ = during; }
    ~KeptFlag() { flag_ = before_; }
    KeptFlag(const KeptFlag&) = delete;
    KeptFlag& operator=(const KeptFlag&) = delete;

private:
    bool& flag_;
    bool before_;
};

// The user's fourteen tip rows (their numbers, lucky numbers and locks) as they were when an analysis
// started: the analysis fills the rows with its own while it runs, and they are put back once, when the
// run ends or at the latest when it fails.
class KeptRows {
public:
    // rows_ refers to the live rows while before_ is a full copy, so the object must be made
    // before the analysis writes its first rows.
    explicit KeptRows(std::array<TipRow, 14>& rows) : rows_(rows), before_(rows) {}
    // Covers the paths where an exception skips the explicit restore.
    ~KeptRows() { restore(); }
    void restore() {
        // After an explicit restore the destructor does nothing, so changes made to the rows
        // between the two are not overwritten.
        if (restored_) return;
        rows_ = before_;
        restored_ = true;
    }
    KeptRows(const KeptRows&) = delete;
    KeptRows& operator=(const KeptRows&) = delete;

private:
    std::array<TipRow, 14>& rows_;
    const std::array<TipRow, 14> before_;
    bool restored_ = false;
};

// The question at a drawing where a row reached the threshold; the search puts three blanks before its
// second part, the drawing-number analysis two.
QString questionText(const MessageList& m, double date, const QString& blanks) {
    return m.text(kQuestionBefore) + formatDdMmYyyy(date) + blanks + m.text(kQuestionAfter);
}

}  // namespace

// Only leaves a request: the run goes on until one of its callbacks looks at the flag. Without a
// run the call has no effect.
void MainState::stopReplay() {
    if (!running_.replay) return;
    running_.replayStopRequested = true;
}

// Copies one search state into the main state. It serves the progress callback, the question and
// the final result alike, so the display follows the same path in all three.
void MainState::applySearch(const SearchState& search, const HistorySnapshot& history) {
    tips_.rows = search.rows;
    tips_.rowCheck = search.rowCheck;
    // Without a record the rows and their check are still taken over, but the drawing shown before
    // stays.
    if (!search.record) return;
    const TZiehung& z = history.records[*search.record];
    shown_.Datum1 = z.Datum;
    shown_.Zahl = checkDrawingOf(z);
    EvaluatedHeader header = evaluatedHeader(z, "  ", systemLocale_);
    shown_.Label29 = shown_.Label35 = header.Label29;
    shown_.Label13 = header.Label13;
}

// Runs searchRows over the range from DateTimePicker2 (start) to DateTimePicker1 (end). The search
// works on its own state and reports back through two callbacks, which copy that state into the
// main state; the returned state is applied once more at the end.
SearchState MainState::SpeedButton4Click(const InputBox& inputBox, const ReplayHooks& hooks) {
    // Asked before anything is changed, so an answer that is no whole number throws with dates,
    // rows and running flag as they were.
    const int threshold =
        askThreshold(inputBox, messages_.text(kThresholdCaption), messages_.text(kSearchPrompt));
    // One snapshot serves the whole run, because the states and stops carry record indexes that
    // are looked up in it again in the callbacks.
    auto snapshot = history().snapshot();
    ReplayScope scope(running_.replay, running_.replayStopRequested);
    dates_.aktDatum = dates_.DateTimePicker2;
    dates_.dfb = dates_.DateTimePicker1;
    SearchInput input{.rows = tips_.rows,
                      .startDate = dates_.DateTimePicker2,
                      .endDate = dates_.DateTimePicker1,
                      .saturdays = params_.CheckBox[box::kSaturdayDrawings],
                      .wednesdays = params_.CheckBox[box::kWednesdayDrawings],
                      .threshold = threshold,
                      .sortieren = tips_.sortieren,
                      .rowCheck = tips_.rowCheck};
    SearchEvents events;
    // The return value tells the search whether to go on; it turns false once stopReplay has been
    // called.
    events.drawing = [&](const SearchState& s) {
        applySearch(s, *snapshot);
        if (hooks.progress) hooks.progress(s.examined, s.total);
        return !running_.replayStopRequested;
    };
    events.question = [&](const SearchState& s, const SearchStop& stop) {
        applySearch(s, *snapshot);
        // The sound is played once per winning row, so three winning rows play it three times;
        // without a complete check Statistik keeps its value.
        if (s.completeCheck) {
            tips_.Statistik = s.completeCheck->Statistik;
            for (int row = 0; row < s.completeCheck->winningRows; ++row) host.playSound(tips_.SoundName);
            checkReplayAndJoker();
        }
        // The window is told before the question appears, so the rows and drawing behind the box
        // belong to the date being asked about.
        changed(hooks);
        return host.askYesNo(
            questionText(messages_, snapshot->records[stop.record].Datum, QStringLiteral("   ")),
            messages_.text(kQuestionCaption));
    };
    SearchState result = searchRows(*snapshot, input, events);
    applySearch(result, *snapshot);
    changed(hooks);
    return result;
}

// Evaluates the current date, asks for a seed and hands over to parameterAnalysis. An Error from
// there becomes a message and an empty report; other exceptions pass through.
AnalysisReport MainState::BitBtn9Click(const InputBox& inputBox, const ReplayHooks& hooks) {
    // No interactive number list during the run.
    KeptFlag numberList(params_.CheckBox[box::kShowNumberList], false);
    // Read before SpeedButton5Click; the analysis gets this date as chosenDate and the picker's
    // later value separately as shownDate.
    const double chosenDate = dates_.DateTimePicker1;
    if (!SpeedButton5Click()) return {};
    changed(hooks);
    // The generator's state is proposed as a signed number: 4294967295 appears as -1, and
    // parameterAnalysis casts -1 back to 4294967295.
    QString answer = askSeed(inputBox, QString::number(static_cast<int32_t>(random_.state())));
    try {
        return parameterAnalysis(chosenDate, answer, hooks);
    } catch (const Error& e) {
        // By now the scopes inside parameterAnalysis have unwound, so the user's rows are back and
        // the running flag is cleared while the message is up.
        host.showMessage(messages_.text(kAnalysisFailed) + QStringLiteral("\n\n") + host.failureText(e));
        return {};
    }
}

// Seeds the generator, runs the analysis on the main state's rows, then restores the user's rows
// and evaluates the final date. The report is written only when the run was not stopped.
AnalysisReport MainState::parameterAnalysis(double chosenDate, const QString& seedAnswer,
                                            const ReplayHooks& hooks) {
    auto seed = toInt(seedAnswer);
    // Checked before the generator is seeded, so a bad seed changes neither it nor the status bar.
    if (!seed)
        throw Error(QStringLiteral("\"%1\" ist keine ganze Zahl.").arg(seedAnswer.trimmed()),
                    kNoIntegerMessage, seedAnswer.trimmed(), messages_.text(kSeedLabel));
    random_.seed(static_cast<uint32_t>(*seed));
    statusBar_.setPanel1(messages_.text(kSeedLabel) + u' ' + QString::number(*seed));
    ReplayScope scope(running_.replay, running_.replayStopRequested);
    KeptRows userRows(tips_.rows);
    // The attempt callback needs the analysis object, but that object is built from the events.
    // The pointer closes the circle and stays null until the object exists.
    ParameterAnalysis* analysis = nullptr;
    ParameterAnalysisEvents events;
    auto snapshot = history().snapshot();
    events.step = [&](const ParameterAnalysisState& s) {
        showStep(s, *snapshot);
        statusBar_.setPanel0(formatDdMmYyyy(s.picker));
        if (hooks.progress) hooks.progress(s.done, s.total);
        return !running_.replayStopRequested;
    };
    events.calculation.attempt = [&](const CalculationProgress& progress) {
        if (hooks.attempt) hooks.attempt(progress);
        // This callback returns nothing, so a stop during a calculation is passed on through the
        // analysis itself; between steps the return value of events.step does it.
        if (running_.replayStopRequested) analysis->requestStop();
    };
    events.calculation.status = [&](const QString& text) { statusBar_.setPanel1(text); };
    events.calculation.chart = [&](const ChartData& chart) { charts_.Chart1.show(chart); };
    // The events are moved in, so the local variable must not be used afterwards.
    ParameterAnalysis run({.params = params_,
                           .rows = tips_.rows,
                           .chosenDate = chosenDate,
                           .shownDate = dates_.DateTimePicker1,
                           .startDate = dates_.DateTimePicker2,
                           .today = today(),
                           .seed = static_cast<uint32_t>(*seed),
                           .history = snapshot,
                           .messages = messages_,
                           .rowCheck = tips_.rowCheck},
                          random_, std::move(events));
    analysis = &run;
    ParameterAnalysisState result = run.run();
    // The user's rows, checked against the drawing the run ends on.
    userRows.restore();
    // The picker must be on the final date before SpeedButton5Click evaluates it, and the rows
    // must already be the user's.
    setDateTimePicker1(result.picker);
    SpeedButton5Click();
    // Set after the evaluation, so that nothing it may write to the panel replaces the message.
    if (result.stopped) statusBar_.setPanel1(messages_.text(kAnalysisStopped));
    changed(hooks);
    if (result.stopped) return {};
    AnalysisReport report;
    report.lines = parameterReport(result.sums, result.steps, messages_);
    report.path = writeParameterReport(Home, report.lines);
    return report;
}

// Shows one step of the parameter analysis: its rows and check in any case, the drawing and picker
// only when the step has a drawing to show.
void MainState::showStep(const ParameterAnalysisState& step, const HistorySnapshot& history) {
    tips_.rows = step.rows;
    tips_.Statistik = step.check.Statistik;
    tips_.rowCheck = step.check.rowCheck;
    if (!step.shown) return;
    // What the evaluation for the step's date shows.
    EvaluatedDrawing shown = evaluatedDrawing(history.records, step.picker);
    shown_.Position = shown.position;
    showEvaluated(history.records[*step.shown], shown.blanks);
    // Copied after showEvaluated, so that Label35 takes the text that call leaves in Label29.
    shown_.Label35 = shown_.Label29;
    setDateTimePicker1(step.picker);
}

// Copies a state of the number analysis into the main state, for each pass, each question and the
// final result.
void MainState::applyNumberAnalysis(const NumberAnalysisState& a, const HistorySnapshot& history) {
    tips_.rows = a.rows;
    tips_.rowCheck = a.rowCheck;
    if (a.completeCheck) tips_.Statistik = a.completeCheck->Statistik;
    shown_.Position = a.position;
    // The order matters: the analysis's own Datum1 and Zahl are assigned after showDrawing and so
    // win over whatever it set.
    if (a.navigated) showDrawing(history.records[a.position]);
    shown_.Datum1 = a.Datum1;
    shown_.Zahl = a.Zahl;
    setDateTimePicker1(a.picker);
    dates_.aktDatum = a.aktDatum;
    dates_.dfb = a.dfb;
}

// Evaluates the current date, switches to the tip page and runs analyseDrawingNumbers with its
// states mirrored into the window. A stop or a question answered with no gives an empty report and
// writes no file.
AnalysisReport MainState::BitBtn19Click(const InputBox& inputBox, const ReplayHooks& hooks) {
    if (!SpeedButton5Click()) return {};
    requestPage(kTipPage);
    changed(hooks);
    const int threshold =
        askThreshold(inputBox, messages_.text(kThresholdCaption), messages_.text(kNumberPrompt));
    auto snapshot = history().snapshot();
    ReplayScope scope(running_.replay, running_.replayStopRequested);
    // Declared after the scope and therefore destroyed first: when the run fails, the rows are
    // back before the running flag drops.
    KeptRows userRows(tips_.rows);
    dates_.dfb = dates_.DateTimePicker1;
    NumberAnalysisInput input{.rows = tips_.rows,
                              .position = shown_.Position,
                              .picker = dates_.DateTimePicker1,
                              .aktDatum = dates_.aktDatum,
                              .Datum1 = shown_.Datum1,
                              .Zahl = shown_.Zahl,
                              .startDate = dates_.DateTimePicker2,
                              .saturdays = params_.CheckBox[box::kSaturdayDrawings],
                              .wednesdays = params_.CheckBox[box::kWednesdayDrawings],
                              .threshold = threshold,
                              .rowCheck = tips_.rowCheck};
    NumberAnalysisEvents events;
    events.pass = [&](const NumberAnalysisState& a) {
        applyNumberAnalysis(a, *snapshot);
        statusBar_.setPanel0(formatDdMmYyyy(a.e));
        statusBar_.setPanel1(formatDdMmYyyy(a.Datum1));
        if (hooks.progress) hooks.progress(a.done, a.total);
        return !running_.replayStopRequested;
    };
    events.question = [&](const NumberAnalysisState& a, size_t record) {
        applyNumberAnalysis(a, *snapshot);
        changed(hooks);
        return host.askYesNo(questionText(messages_, snapshot->records[record].Datum, QStringLiteral("  ")),
                             messages_.text(kQuestionCaption));
    };
    NumberAnalysisState result = analyseDrawingNumbers(*snapshot, input, events);
    applyNumberAnalysis(result, *snapshot);
    // The user's rows, checked against the drawing the run ends on.
    userRows.restore();
    Komplettcheck();
    // Only a stop is announced in the status bar; a run ended by answering no finishes without
    // this text.
    if (result.stopped) statusBar_.setPanel1(messages_.text(kAnalysisStopped));
    changed(hooks);
    if (result.answeredNo || result.stopped) return {};
    AnalysisReport report{{}, numberReportLines(result.tables, messages_), result.tables};
    report.path = writeNumberReport(Home, report.lines);
    return report;
}

}  // namespace ko
