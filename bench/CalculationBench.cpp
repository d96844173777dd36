// The tip calculation on the real drawings (a generated history of the same size without them): default
// parameters, history tests so strict that the whole budget is spent, the history tests by masks against the
// row check, and "Mögliche Reihen".
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <cstdio>

#include "core/Dates.h"
#include "generation/Calculation.h"
#include "generation/LineCount.h"
#include "generation/RowFilters.h"
#include "support/RealDrawings.h"

namespace {

// 720 drawings, every Wednesday and Saturday from 12 January 2013, as many as the real ones.
std::vector<ko::TZiehung> generatedDrawings() {
    // The fixed seed gives the same 720 drawings in every run, so timings on the generated history
    // stay comparable.
    ko::RandomGenerator random;
    random.seed(2013);
    std::vector<ko::TZiehung> records;
    QDate date(2013, 1, 12);
    // The first date is a Saturday, so the steps alternate: 4 days from 12 January to Wednesday
    // the 16th, then 3 days to Saturday the 19th.
    for (int i = 0; i < 720; ++i, date = date.addDays(date.dayOfWeek() == Qt::Saturday ? 4 : 3)) {
        ko::TZiehung z;
        z.Datum = ko::dayCount(date);
        // The header does not advance k. A number already among the first k is dropped and drawn
        // again, so the loop ends only with six different numbers.
        for (int k = 0; k < 6;) {
            auto n = static_cast<uint8_t>(random.next(42) + 1);
            if (std::find(z.Zahlen.begin(), z.Zahlen.begin() + k, n) == z.Zahlen.begin() + k)
                z.Zahlen[k++] = n;
        }
        z.Glueckszahl = static_cast<uint8_t>(random.next(6) + 1);
        records.push_back(z);
    }
    return records;
}

// The history and date range shared by the benchmarks here. The constructor reports on stderr
// which history was taken, because times on the real and the generated drawings are not the same
// measurement.
struct Drawings {
    std::shared_ptr<const ko::HistorySnapshot> history;
    double start = ko::dayCount(QDate(2013, 1, 7));
    double end = ko::dayCount(QDate(2019, 12, 31));
    ko::MessageList messages;

    Drawings() {
        const bool real = QFileInfo::exists(kotest::kNumbersFile);
        std::fprintf(stderr, "history: %s\n",
                     real ? "the real drawings" : "generated (no shared data folder)");
        history = ko::HistorySnapshot::fromRecords(
            real ? kotest::realDrawings(kotest::kNumbersFile) : generatedDrawings(), {});
    }
};

// Built on the first call and then shared. The benchmarks reach it before their timed loop, so
// loading the drawings is not measured, and nothing is read while static objects are still being
// set up.
const Drawings& drawings() {
    static const Drawings d;
    return d;
}

// Starts from the default parameters and changes two spinners only, so the difference to the
// default benchmarks comes from this one test.
ko::Parameters strict() {
    ko::Parameters p;
    p.UpDown[ko::spin::kRecentSecondHits] = 3;
    p.UpDown[ko::spin::kRecentSecondDrawings] = 500;
    return p;
}

// Runs the whole calculation once per iteration with the given parameters and reports how many
// attempts it took.
void runCalculation(benchmark::State& bench, const ko::Parameters& params) {
    const Drawings& d = drawings();
    ko::RandomGenerator random;
    int attempts = 0;
    for (auto _ : bench) {
        // Seeded again in each iteration, so every round draws the same candidates and does the
        // same work. That is also why the attempts of the last round can stand for all of them.
        random.seed(1);
        // The end date comes before the start date in this list, while RowFilters and
        // possibleLines below are given the start first. Both are doubles, so the compiler would
        // not notice a swap. Building the Calculation is part of the measured time.
        ko::Calculation run({params, {}, d.end, d.start, d.history, d.messages}, random);
        attempts = run.run().attempts;
    }
    bench.counters["attempts"] = attempts;
}

void BM_CalculationDefault(benchmark::State& bench) { runCalculation(bench, ko::Parameters{}); }
BENCHMARK(BM_CalculationDefault)->Unit(benchmark::kMillisecond);

// Three hits in about the last 500 drawings rule out nearly every candidate: the 50,000 attempts are spent.
void BM_CalculationStrict(benchmark::State& bench) { runCalculation(bench, strict()); }
BENCHMARK(BM_CalculationStrict)->Unit(benchmark::kMillisecond);

// One history test over the whole range (five hits: almost no candidate stops early), per candidate.
struct Candidates {
    std::vector<ko::RowValues> rows;
    // Initialised before the constructor body runs, over the same history and dates as the other
    // benchmarks and with default parameters.
    ko::RowFilters filters{drawings().history, drawings().start, drawings().end, {}, ko::Parameters{}};
    Candidates() {
        ko::RandomGenerator random;
        // Both history benchmarks build their own Candidates. The fixed seed gives them the same
        // 1000 rows, so their times can be compared directly.
        random.seed(9);
        for (int i = 0; i < 1000; ++i) {
            ko::RowValues c{};
            // As in generatedDrawings, k moves on only when the number is new, so each row holds
            // six different numbers before it is sorted.
            for (int k = 0; k < 6;) {
                int n = static_cast<int>(random.next(42) + 1);
                if (std::find(c.begin(), c.begin() + k, n) == c.begin() + k) c[k++] = n;
            }
            std::sort(c.begin(), c.end());
            rows.push_back(c);
        }
    }
};

// Asks the mask version whether no drawing in the window reaches five hits. The mask of each row
// is made inside the timed loop, so its cost counts too.
void BM_HistoryTestMasks(benchmark::State& bench) {
    Candidates c;
    const ko::HistoryWindow& window = c.filters.statisticsWindow();
    for (auto _ : bench)
        for (const ko::RowValues& row : c.rows)
            benchmark::DoNotOptimize(c.filters.noneWith(window, row, ko::rowMask(row), 5, true));
    // With 1000 rows per iteration, the item rate is per candidate, not per pass over the whole
    // list.
    bench.SetItemsProcessed(int64_t(bench.iterations()) * int64_t(c.rows.size()));
}
BENCHMARK(BM_HistoryTestMasks)->Unit(benchmark::kMicrosecond);

// The same question as BM_HistoryTestMasks, answered by comparing the row with one drawing after
// another.
void BM_HistoryTestRowCheck(benchmark::State& bench) {
    Candidates c;
    const ko::HistoryWindow& window = c.filters.statisticsWindow();
    const ko::HistorySnapshot& history = c.filters.history();
    for (auto _ : bench)
        for (const ko::RowValues& row : c.rows) {
            bool none = true;
            // The window holds indexes into history.records, not the drawings themselves.
            for (size_t i : window.records)
                if (ko::RowFilters::hitsPlain(row, history.records[i], true) >= 5) {
                    // One drawing with five or more hits settles the answer, so the rest of the
                    // window is skipped. A row without such a drawing costs the full pass.
                    none = false;
                    break;
                }
            benchmark::DoNotOptimize(none);
        }
    bench.SetItemsProcessed(int64_t(bench.iterations()) * int64_t(c.rows.size()));
}
BENCHMARK(BM_HistoryTestRowCheck)->Unit(benchmark::kMicrosecond);

void possibleLines(benchmark::State& bench, const ko::Parameters& params) {
    const Drawings& d = drawings();
    int64_t lines = 0;
    // The ko:: qualifier picks the library function and not this wrapper of the same name. Each
    // round gets the same input, so the last result serves as the counter.
    for (auto _ : bench) lines = ko::possibleLines(params, d.history, d.start, d.end, d.messages);
    bench.counters["lines"] = double(lines);
}

void BM_PossibleLinesDefault(benchmark::State& bench) { possibleLines(bench, ko::Parameters{}); }
BENCHMARK(BM_PossibleLinesDefault)->Unit(benchmark::kMillisecond);

void BM_PossibleLinesStrict(benchmark::State& bench) { possibleLines(bench, strict()); }
BENCHMARK(BM_PossibleLinesStrict)->Unit(benchmark::kMillisecond);

}  // namespace
