// The tip calculation: reference drawings, clearing, pool and dialog, the rows by attempts, the end.
#include "generation/Calculation.h"

#include <algorithm>
#include <cmath>

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "generation/RowFilters.h"
#include "history/DateEvaluation.h"
#include "history/Navigation.h"
#include "statistics/Statistics.h"

namespace ko {

namespace {

// Message lines.
constexpr int kPoolFinal = 23;
constexpr int kNotAllRows = 25;
constexpr int kAllRows = 26;

const QString kChartPage = QStringLiteral("TabSheet5");
const QString kTipPage = QStringLiteral("TabSheet1");

// The six values in ascending order, as the calculation sorts them.
void sortRow(RowValues& c) { std::sort(c.begin(), c.end()); }

int sumOf(const RowValues& c) {
    int sum = 0;
    for (int n : c) sum += n;
    return sum;
}

// The lucky number 1, 2 or 3 whose bar is the smallest (or the largest); the lower number wins a tie.
int luckyAmongFirstThree(const ChartData& chart, bool largest) {
    int best = 1;
    for (int x = 2; x <= 3 && x <= int(chart.points.size()); ++x) {
        // The bar of number x sits at index x - 1. The strict comparison keeps the earlier number
        // on equal bars: with bars 5, 3, 3 and the smallest wanted, best moves to 2 and stays
        // there. A chart without points gives 1.
        double v = chart.points[x - 1].y, b = chart.points[best - 1].y;
        if (largest ? v > b : v < b) best = x;
    }
    return best;
}

}  // namespace

QString CalculationProgress::statusText() const {
    const auto& c = candidate;
    QString qs = row == 3               ? QStringLiteral("    QS: ")
                 : row == 2 || row == 4 ? QStringLiteral("   QS: ")
                                        : QStringLiteral("  QS: ");
    return QStringLiteral("%1.%2:  %3 %4  %5  %6  %7  %8")
               .arg(row)
               .arg(messages ? messages->text(kRowWordMessage) : QString())
               .arg(c[0])
               .arg(c[1])
               .arg(c[2])
               .arg(c[3])
               .arg(c[4])
               .arg(c[5]) +
           qs + QString::number(sumOf(c));
}

// What counts is whether toInt yields a value at all, so a locked box holding 0 passes. Unlocked
// rows are skipped whatever they contain.
QString lockedRowError(const std::array<TipRow, 14>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].locked) continue;
        for (const QString& box : rows[r].boxes)
            if (!toInt(box))
                return QStringLiteral(
                           "Die gesperrte Reihe %1 enthält nicht sechs ganze Zahlen; entsperren oder "
                           "füllen Sie sie, bevor Sie Tipps berechnen.")
                    .arg(r + 1);
    }
    return {};
}

ReferencePoint referenceDrawings(const HistorySnapshot& history, double date, bool saturdays,
                                 bool wednesdays) {
    ReferencePoint point;
    point.endDate = date;
    EvaluatedDrawing shown = evaluatedDrawing(history.records, roundHalfEven(date));
    // Without a drawing to start from, the three drawings stay zero and the date is handed back
    // unrounded.
    if (!shown.shown) return point;
    int position = static_cast<int>(*shown.shown);
    point.endDate = std::floor(history.records[position].Datum);
    for (int d = 0; d < 3; ++d) {
        // Each step back starts from the drawing found in the step before, so position has to
        // carry over. The weekday switches steer only these two steps, not the choice of the first
        // drawing.
        if (d > 0) position = previousShown(history, position, saturdays, wednesdays);
        point.drawings[d] = checkDrawingOf(history.records[position]);
    }
    return point;
}

// --- the run ---

struct Calculation::Run {
    // Stays unchanged during the run. The pool and the statistics read their settings here, and
    // finish() restores params from it.
    CalculationInput in;
    RandomGenerator& random;
    CalculationEvents ev;
    // Refers to the stop_ of the owning Calculation, which is declared before run_ and therefore
    // outlives this object.
    const std::atomic<bool>& stop;

    Parameters params;  // the run's own, with the budget-driven changes
    std::array<TipRow, 14> rows;
    CalculationOutcome out;
    // The finished rows as numbers, row r at index r - 1. Locked rows are entered too, and a row
    // that got no numbers stands as zeros.
    std::array<RowValues, 14> rowsSoFar{};
    std::unique_ptr<RowFilters> filters;
    ReferenceDrawings reference{};
    std::optional<ChartData> shownChart;  // Chart1 as the last routine left it
    // Filled by the first row that needs it and reused by later ones, since history, dates and the
    // lucky mode do not change between rows.
    std::optional<ChartData> luckyChart;
    bool historyChartCleared = false;
    // Counts over all fourteen rows together, so a row that is hard to fill leaves fewer attempts
    // for those after it.
    int attempts = 0;
    int LaufMax = 0;

    // Members are initialised in the order of their declaration, so in must stay above params and
    // rows, which copy from it.
    Run(CalculationInput input, RandomGenerator& r, CalculationEvents e, const std::atomic<bool>& s)
        : in(std::move(input)), random(r), ev(std::move(e)), stop(s), params(in.params), rows(in.rows) {}

    void status(const QString& text) {
        if (ev.status) ev.status(text);
    }
    void page(const QString& name) {
        if (ev.page) ev.page(name);
    }
    void rowsChanged() {
        if (ev.rowsChanged) ev.rowsChanged(rows);
    }
    void parametersChanged() {
        if (ev.parametersChanged) ev.parametersChanged(params);
    }
    void chart(ChartData data) {
        // Kept even when no chart hook is set, because attempt() later derives the emptied chart
        // from it.
        shownChart = std::move(data);
        if (ev.chart) ev.chart(*shownChart);
    }

    // Uses out.endDate, so run() has to settle the reference drawings before any statistic is
    // asked for.
    statistics::StatisticInput statisticInput() const {
        return {*in.history,
                in.startDate,
                out.endDate,
                {in.params.CheckBox[box::kSaturdayDrawings], in.params.CheckBox[box::kWednesdayDrawings]},
                in.messages};
    }

    ChartData showStatistic(PoolStatistic which) {
        ChartData data = poolStatistic(which, statisticInput());
        chart(data);
        page(kChartPage);
        return data;
    }

    // Steps 7 and the dialog: false when the dialog was left without OK or "&Rechnen".
    bool buildPool() {
        PoolBuilderHooks hooks{[this](PoolStatistic which) { return showStatistic(which); },
                               [this](const QString& text) { status(text); }};
        out.pool = buildNumberPool(in.params, reference, in.messages, hooks);
        if (in.params.CheckBox[box::kShowNumberList] && ev.chooseNumbers) {
            page(kTipPage);
            NumberChoice choice = listModeChoice(out.pool);
            switch (ev.chooseNumbers(choice)) {
                // Ok keeps the pool as built, even if weights were edited in the dialog; only
                // Rechnen turns the weights into a new pool. That conversion can throw, and the
                // error leaves run().
                case NumberChoiceResult::Ok:
                    break;
                case NumberChoiceResult::Rechnen:
                    out.pool = choice.poolFromWeights();
                    out.rechnenPool = out.pool;
                    break;
                case NumberChoiceResult::Cancel:
                    return false;
            }
        }
        status(in.messages.text(kPoolFinal));
        page(kTipPage);
        return true;
    }

    // Step 11.4, rows 3 to 14: the limits the end of the budget loosens (row 8 only half of them).
    void budgetChanges(int r) {
        // Rows 1 and 2 use up attempts but loosen nothing. The marks below are tested for
        // equality, so one that passes during these rows is not made up for later.
        if (r < 3) return;
        // With LaufMax 100000 the three marks fall on attempts 80000, 90000 and 95000. The changed
        // limits live in the shared params and so hold for the following rows as well.
        if (attempts == LaufMax - 20000) params.UpDown[spin::kRangeHits] = 6;
        if (attempts == LaufMax - 10000) {
            params.UpDown[spin::kSecondLastDrawingMax] = 2;
            if (r != 8) params.UpDown[spin::kLastDrawingMax] = 1;
        }
        if (attempts == LaufMax - 5000) {
            if (r != 8) params.UpDown[spin::kSecondLastDrawingMax] = 3;
            params.UpDown[spin::kLastDrawingMax] = 2;
        }
        if (attempts == LaufMax - 20000 || attempts == LaufMax - 10000 || attempts == LaufMax - 5000)
            parametersChanged();
    }

    // Step 11.5: six different numbers from the pool, one draw per pick, drawn again on a duplicate.
    RowValues draw() {
        // Nothing is removed from the pool, so a number entered three times is three times as
        // likely per pick as one entered once. The loop ends only if the pool has six different
        // numbers, which unlockedRow() makes sure of through poolTooSmall.
        RowValues c{};
        const auto size = static_cast<uint32_t>(out.pool.size());
        for (int k = 0; k < 6;) {
            c[k] = out.pool[random.next(size)];
            if (std::find(c.begin(), c.begin() + k, c[k]) == c.begin() + k) ++k;
        }
        return c;
    }

    // One attempt of step 11: true when the candidate passed.
    bool attempt(int r, RowValues& c, CalculationProgress& progress) {
        // Called before the count and the draw, so it sees the previous candidate. A stop
        // requested inside it takes effect after this attempt, when the loop condition is next
        // tested.
        if (ev.attempt) ev.attempt(progress);
        ++attempts;
        progress.attempts = attempts;
        // Halfway through the shared budget the demand for a pair is dropped, in whichever row
        // that happens, and it stays off until finish().
        if (attempts == LaufMax / 2 && params.CheckBox[box::kForcePair]) {
            params.CheckBox[box::kForcePair] = false;
            parametersChanged();
        }
        budgetChanges(r);
        c = draw();
        sortRow(c);
        progress.candidate = c;
        // The span covers just the rows before this one and is empty for row 1.
        bool passed = filters->passes(params, c, std::span<const RowValues>(rowsSoFar.data(), r - 1));
        if (!historyChartCleared && filters->historyTestsRan()) {
            historyChartCleared = true;
            // A copy is emptied rather than a new chart made, so everything but the points stays
            // as last shown. The flag above lets this happen once per run.
            ChartData emptied = shownChart.value_or(ChartData{});
            emptied.points.clear();
            chart(std::move(emptied));
        }
        return passed;
    }

    QString luckyNumber() {
        if (!params.CheckBox[box::kLuckyNumbers]) return QStringLiteral("-");
        switch (params.RadioGroup1) {
            case 0:
                // Gives 1 to 6, whereas the two chart modes choose among 1 to 3.
                return QString::number(random.next(6) + 1);
            case 1:
            case 2: {
                const bool overdue = params.RadioGroup1 == 2;
                if (!luckyChart)
                    luckyChart = overdue ? statistics::luckyOverdue(statisticInput())
                                         : statistics::luckyFrequency(statisticInput());
                chart(*luckyChart);
                return QString::number(luckyAmongFirstThree(*luckyChart, overdue));
            }
            default:
                return QStringLiteral("-");
        }
    }

    RowValues unlockedRow(int r, TipRow& row) {
        RowValues c{};
        // Row 1 is computed even if the row count is 0. With a count of 3, rows 1 to 3 are asked
        // for, since row 4 fails 3 < 3.
        bool asked = r == 1 || r - 1 < params.UpDown[spin::kRowCount];
        if (!out.poolTooSmall && attempts < LaufMax && asked) {
            CalculationProgress progress{r, {}, attempts, &in.messages};
            bool passed = false;
            while (!passed && attempts < LaufMax && !stop) passed = attempt(r, c, progress);
            if (!passed) c = {};
            // A stop counts only if it cost an asked row its numbers; one arriving while the last
            // such row succeeds leaves stopped false.
            out.stopped = out.stopped || (!passed && stop);
        }
        // Reaching the limit empties the row even if the last attempt passed. This agrees with
        // finish(), where attempts equal to LaufMax means the budget is spent.
        if (attempts >= LaufMax) c = {};
        sortRow(c);
        row.sumLabel = QString::number(sumOf(c));
        row.lucky = luckyNumber();
        return c;
    }

    void computeRow(int r) {
        TipRow& row = rows[r - 1];
        RowValues c{};
        if (row.locked) {
            // run() has already refused locked rows without six whole numbers. They are read here
            // so that the filters can compare later rows with them.
            for (size_t b = 0; b < 6; ++b) c[b] = toInt(row.boxes[b]).value_or(0);
            if (r <= 5) row.lucky = QStringLiteral("-");
        } else {
            c = unlockedRow(r, row);
        }
        for (size_t b = 0; b < 6; ++b) row.boxes[b] = Edit1Change(QString::number(c[b]));
        rowsSoFar[r - 1] = c;
        rowsChanged();
    }

    CalculationOutcome run() {
        // Checked before any hook is called or any row cleared, so a refused run changes nothing.
        if (QString error = lockedRowError(rows); !error.isEmpty()) throw Error(error);
        const bool saturdays = in.params.CheckBox[box::kSaturdayDrawings],
                   wednesdays = in.params.CheckBox[box::kWednesdayDrawings];
        ReferencePoint point = referenceDrawings(*in.history, in.endDate, saturdays, wednesdays);
        out.endDate = point.endDate;
        reference = point.drawings;
        clearUnlockedRows(rows);
        rowsChanged();
        if (!buildPool()) {
            out.cancelled = true;
            out.rows = rows;
            return std::move(out);
        }
        // Counts different numbers, not entries: a pool holding 7 ten times has size 10 but only
        // one number to draw.
        out.poolTooSmall = distinctNumbers(out.pool) < 6;
        LaufMax = in.params.UpDown[spin::kRunsInThousands] * 1000;
        // The filters are built with the original parameters, while passes() receives the current
        // params on each attempt and so sees the loosened limits.
        filters = std::make_unique<RowFilters>(in.history, in.startDate, out.endDate, reference, in.params);
        // The order matters, because each row is tested against the rows already stored in
        // rowsSoFar.
        for (int r = 1; r <= 14; ++r) computeRow(r);
        return finish();
    }

    CalculationOutcome finish() {
        const bool budgetLeft = attempts < LaufMax && !out.poolTooSmall;
        status(in.messages.text(budgetLeft ? kAllRows : kNotAllRows));
        out.allComputed = budgetLeft && !out.stopped;
        // Undoes the dropped pair demand and the loosened limits, and the hook reports the
        // original values even if nothing had changed.
        params = in.params;
        parametersChanged();
        out.attempts = attempts;
        out.rows = rows;
        return std::move(out);
    }
};

Calculation::Calculation(CalculationInput input, RandomGenerator& random, CalculationEvents events)
    : run_(std::make_unique<Run>(std::move(input), random, std::move(events), stop_)) {}

// Defined here because the unique_ptr needs the complete Run to delete it, and the header only
// declares that type.
Calculation::~Calculation() = default;

CalculationOutcome Calculation::run() { return run_->run(); }

}  // namespace ko
