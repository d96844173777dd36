// Reading the history and evaluating the rows against a date, on a synthetic history of many drawings.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "app/MainState.h"
#include "core/Dates.h"

namespace {

// Twice a week since 1970, numbers from a fixed seed.
std::vector<ko::TZiehung> syntheticHistory(int count) {
    std::mt19937 rng(42);
    std::vector<ko::TZiehung> records(count);
    // 3 January 1970 is a Saturday, and the steps of 4 and 3 days taken in turn keep the dates on
    // Wednesdays and Saturdays.
    double date = ko::dayCount(QDate(1970, 1, 3));
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> pool(42);
        for (int n = 0; n < 42; ++n) pool[n] = static_cast<uint8_t>(n + 1);
        // Taking numbers from a shuffled pool of 1 to 42 rules out duplicates: the first six
        // entries are the drawing, and the seventh differs from all of them.
        std::shuffle(pool.begin(), pool.end(), rng);
        std::copy_n(pool.begin(), 6, records[i].Zahlen.begin());
        records[i].Zusatzzahl = pool[6];
        records[i].Glueckszahl = static_cast<uint8_t>(1 + rng() % 6);
        records[i].Datum = date;
        date += (i % 2 == 0) ? 4 : 3;
    }
    return records;
}

// The members are built in the order they stand, so the folder and the host exist before the state
// that needs them and outlive it.
struct BenchHome {
    QTemporaryDir dir;
    ko::QuietHost host;
    ko::MainState state{host, dir.path()};
    explicit BenchHome(int count) {
        auto records = syntheticHistory(count);
        QByteArray bytes(count * ko::TZiehung::kSize, '\0');
        for (int i = 0; i < count; ++i) records[i].toBytes(reinterpret_cast<uint8_t*>(bytes.data()) + i * 24);
        QFile file(state.historyPath());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        state.setSortieren(true);
        // Fills all 84 boxes with 1 to 42 twice over: row 0 gets 1 to 6, row 6 gets 37 to 42, and
        // row 7 starts again at 1.
        for (int r = 0; r < 14; ++r)
            for (int b = 0; b < 6; ++b) state.setBoxText(r, b, QString::number(1 + (r * 6 + b) % 42));
    }
};

void BM_SnapshotRead(benchmark::State& bench) {
    BenchHome home(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        ko::HistoryFile file(home.state.historyPath());
        benchmark::DoNotOptimize(file.snapshot()->size());
    }
}
BENCHMARK(BM_SnapshotRead)->Arg(720)->Arg(6000);

void BM_EvaluateMiddleDate(benchmark::State& bench) {
    BenchHome home(static_cast<int>(bench.range(0)));
    // A copy of the records, because the snapshot pointer is a temporary that ends with this
    // statement.
    auto records = home.state.history().snapshot()->records;
    double middle = records[records.size() / 2].Datum;
    for (auto _ : bench) {
        home.state.setDateTimePicker1(middle);
        home.state.SpeedButton5Click();
    }
}
BENCHMARK(BM_EvaluateMiddleDate)->Arg(720)->Arg(6000);

void BM_CompleteCheck(benchmark::State& bench) {
    BenchHome home(720);
    // One evaluation before the loop, so that its cost stays out of the timing.
    home.state.SpeedButton5Click();
    for (auto _ : bench) home.state.Komplettcheck();
}
BENCHMARK(BM_CompleteCheck);

}  // namespace
