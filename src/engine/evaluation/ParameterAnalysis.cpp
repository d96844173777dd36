// The parameter analysis and its report.
#include "evaluation/ParameterAnalysis.h"

#include <cmath>

#include "core/Dates.h"
#include "history/DateEvaluation.h"

namespace ko {

namespace {

// Message lines.
constexpr int kReportTitle = 33;
constexpr int kDrawingsWord = 1;

// Adds a step's tally to the sums of its day; returns the number of rows with three hits or more.
int addTally(ParameterSums& sums, const HitTally& tally, double date) {
    HitTally& day = isSaturdayOrSunday(date) ? sums.saturday : sums.wednesday;
    int winning = 0;
    for (int i = 0; i <= 6; ++i) {
        day[i][0] += tally[i][0];
        day[i][1] += tally[i][1];
        if (i >= 3) winning += tally[i][0] + tally[i][1];
    }
    return winning;
}

// The step's calculation is known to requestStop only while it runs, however it ends.
class RunningCalculation {
public:
    RunningCalculation(Calculation*& slot, Calculation& calculation) : slot_(slot) { slot_ = &calculation; }
    ~RunningCalculation() { slot_ = nullptr; }
    RunningCalculation(const RunningCalculation&) = delete;
    RunningCalculation& operator=(const RunningCalculation&) = delete;

private:
    Calculation*& slot_;
};

}  // namespace

ParameterAnalysis::ParameterAnalysis(ParameterAnalysisInput input, RandomGenerator& random,
                                     ParameterAnalysisEvents events)
    : in_(std::move(input)), random_(random), events_(std::move(events)), rowCheck_(in_.rowCheck) {}

void ParameterAnalysis::requestStop() {
    stop_ = true;
    if (calculation_) calculation_->requestStop();
}

ParameterAnalysisState ParameterAnalysis::run() {
    ParameterAnalysisState s;
    s.rows = in_.rows;
    s.picker = in_.shownDate;
    const auto& records = in_.history->records;
    startRecord_ = evaluatedDrawing(records, roundHalfEven(in_.shownDate)).shown.value_or(0);
    s.total = records.empty() ? 0 : static_cast<int>(records.size() - 1 - startRecord_);
    // The first step always computes; later ones, with CheckBox31, only after a step with three hits.
    int gewinn = 4;
    // The previous date starts as today, so a run chosen for today makes no step.
    for (double previous = in_.today, current = in_.chosenDate; previous != current && !stop_;) {
        previous = current;
        random_.seed(in_.seed);
        if (!in_.params.CheckBox[box::kRecomputeOnlyAfterThree] || gewinn > 0) computeRows(s);
        if (stop_ || !evaluateNext(s, gewinn)) break;
        current = s.picker;
        if (events_.step && !events_.step(s)) stop_ = true;
    }
    s.stopped = stop_;
    return s;
}

void ParameterAnalysis::computeRows(ParameterAnalysisState& s) {
    Calculation calculation({in_.params, s.rows, s.picker, in_.startDate, in_.history, in_.messages}, random_,
                            events_.calculation);
    RunningCalculation running(calculation_, calculation);
    CalculationOutcome outcome = calculation.run();
    s.rows = outcome.rows;
    s.picker = outcome.endDate;
}

bool ParameterAnalysis::evaluateNext(ParameterAnalysisState& s, int& gewinn) {
    const auto& records = in_.history->records;
    const bool everyDrawing =
        in_.params.CheckBox[box::kSaturdayDrawings] && in_.params.CheckBox[box::kWednesdayDrawings];
    EvaluatedDrawing next = evaluatedDrawing(records, roundHalfEven(s.picker + (everyDrawing ? 3 : 6)));
    // Without a drawing to show (an empty history) the picker would never reach the newest drawing.
    if (!next.shown) return false;
    const TZiehung& z = records[*next.shown];
    s.shown = next.shown;
    s.picker = std::floor(z.Datum);
    s.check = checkAllRows(s.rows, checkDrawingOf(z), rowCheck_);
    rowCheck_ = s.check.rowCheck;
    ++s.steps;
    gewinn = addTally(s.sums, s.check.Statistik, z.Datum);
    s.done = static_cast<int>(*next.shown - std::min(*next.shown, startRecord_));
    return true;
}

QStringList parameterReport(const ParameterSums& sums, int steps, const MessageList& messages) {
    QStringList lines{messages.text(kReportTitle)};
    const QString line = QStringLiteral("%1%2\t=>\t%3\t=>\t%4");
    for (int i = 0; i <= 6; ++i) {
        lines << line.arg(i).arg(QStringLiteral("x")).arg(sums.saturday[i][0]).arg(sums.wednesday[i][0]);
        if (i <= 5)
            lines << line.arg(i)
                         .arg(QStringLiteral("x + ZZ"))
                         .arg(sums.saturday[i][1])
                         .arg(sums.wednesday[i][1]);
    }
    lines << QString() << QStringLiteral("%1 %2").arg(steps).arg(messages.text(kDrawingsWord));
    return lines;
}

}  // namespace ko
