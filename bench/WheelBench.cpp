// Systems with a guarantee: the whole search at the default effort, and the exhaustive check of a result.
// The goals: v <= 20 with T <= 4 within 10 s on one core; the check within 1 s for v <= 30.
#include <benchmark/benchmark.h>

#include <numeric>

#include "systems/Wheel.h"

namespace {

std::vector<int> upTo(int v) {
    std::vector<int> numbers(v);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

void BM_WheelSearch(benchmark::State& state) {
    const int v = static_cast<int>(state.range(0));
    const ko::WheelGuarantee g{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
    ko::WheelResult result;
    for (auto _ : state) {
        result = ko::findWheel(upTo(v), g);
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["rows"] = static_cast<double>(result.rows.size());
    state.counters["bound"] = static_cast<double>(result.lowerBound);
}

// The set the construction gives (the search stopped at once), then the check alone.
void BM_WheelCheck(benchmark::State& state) {
    const int v = static_cast<int>(state.range(0));
    const ko::WheelGuarantee g{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
    ko::WheelOptions options;
    options.stopRequested = [] { return true; };
    ko::WheelResult result = ko::findWheel(upTo(v), g, options);
    for (auto _ : state) {
        bool meets = ko::wheelMeetsGuarantee(result.numbers, result.rows, g);
        if (!meets) state.SkipWithError("the set does not meet its guarantee");
        benchmark::DoNotOptimize(meets);
    }
    state.counters["rows"] = static_cast<double>(result.rows.size());
}

void searchCases(benchmark::internal::Benchmark* b) {
    for (int v : {12, 16, 20})
        for (auto [t, m] : {std::pair{3, 3}, {4, 4}, {3, 4}, {3, 6}}) b->Args({v, t, m});
}

void checkCases(benchmark::internal::Benchmark* b) {
    for (int v : {12, 16, 20, 30})
        for (auto [t, m] : {std::pair{3, 3}, {4, 4}, {3, 4}, {3, 6}, {5, 5}}) b->Args({v, t, m});
}

}  // namespace

BENCHMARK(BM_WheelSearch)
    ->Apply(searchCases)
    ->ArgNames({"v", "T", "M"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_WheelCheck)->Apply(checkCases)->ArgNames({"v", "T", "M"})->Unit(benchmark::kMillisecond);
