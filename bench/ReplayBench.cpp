// The search and the historical analyses over the 720 real drawings, as the command-line tool runs them:
// the parameter analysis with the designed parameters and a fixed seed, the drawing-number analysis and the
// search, each from the first drawing, reports written.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "app/MainState.h"
#include "support/RealDrawings.h"
#include "support/ReplayTestSupport.h"
#include "support/TestHistory.h"

namespace {

// A program folder holding the real drawings, with the state on the first of them.
class RealHome {
public:
    RealHome() {
        std::vector<ko::TZiehung> records = kotest::realDrawings(kotest::kNumbersFile);
        kotest::writeFile(state.historyPath(), kotest::bytesOf(records));
        state.startupBegin();
        state.setToday(QDate(2020, 1, 1));
        state.setSortieren(true);
        state.setDateTimePicker2(ko::MainState::designedStartDate());
        first = records.front().Datum;
    }

    QTemporaryDir dir;
    ko::QuietHost host;
    ko::MainState state{host, dir.path()};
    double first = 0;
};

// Skips the benchmark when the shared data folder is absent (a fresh clone has none).
std::unique_ptr<RealHome> realHome(benchmark::State& bench) {
    if (QFileInfo::exists(kotest::kNumbersFile)) return std::make_unique<RealHome>();
    bench.SkipWithError("the real drawings are not here (no shared data folder)");
    return nullptr;
}

using Analysis = ko::AnalysisReport (ko::MainState::*)(const ko::InputBox&, const ko::ReplayHooks&);

// An analysis from the first drawing, its one question answered with `answer`.
void runAnalysis(benchmark::State& bench, Analysis analysis, const QString& answer) {
    auto home = realHome(bench);
    if (!home) return;
    for (auto _ : bench) {
        home->state.setDateTimePicker1(home->first);
        ko::AnalysisReport report = (home->state.*analysis)(kotest::answer(answer), {});
        if (report.path.isEmpty()) bench.SkipWithError("no report");
    }
}

void BM_ParameterAnalysis(benchmark::State& bench) {
    runAnalysis(bench, &ko::MainState::BitBtn9Click, QStringLiteral("42"));
}
BENCHMARK(BM_ParameterAnalysis)->Unit(benchmark::kMillisecond);

void BM_NumberAnalysis(benchmark::State& bench) {
    runAnalysis(bench, &ko::MainState::BitBtn19Click, QStringLiteral("6"));
}
BENCHMARK(BM_NumberAnalysis)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& bench) {
    auto home = realHome(bench);
    if (!home) return;
    for (int r = 0; r < 14; ++r)
        for (int b = 0; b < 6; ++b) home->state.setBoxText(r, b, QString::number(1 + (r * 6 + b) % 42));
    home->state.setDateTimePicker2(home->first);
    home->state.setDateTimePicker1(home->state.today());
    for (auto _ : bench)
        benchmark::DoNotOptimize(home->state.SpeedButton4Click(kotest::answer(QStringLiteral("6"))));
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

}  // namespace
