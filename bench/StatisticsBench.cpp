// The statistics the calculation runs most, the number distribution and the pairs, over a long history.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <random>

#include "app/MainState.h"
#include "core/Dates.h"

namespace {

// Twice a week from 1990 on, six different numbers from a fixed seed.
class StatisticsHome {
public:
    explicit StatisticsHome(int count) {
        std::mt19937 random(1990);
        std::array<uint8_t, 42> pool;
        std::iota(pool.begin(), pool.end(), uint8_t(1));
        QByteArray bytes(count * ko::TZiehung::kSize, '\0');
        double date = ko::dayCount(QDate(1990, 3, 17));
        // The step is also taken after the last record, so the date ends up past every drawing
        // written.
        for (int i = 0; i < count; ++i, date += i % 2 ? 4 : 3) {
            // The pool is not reset between drawings; it stays a permutation of 1 to 42, so its
            // first six numbers are still all different.
            std::shuffle(pool.begin(), pool.end(), random);
            ko::TZiehung z;
            z.Datum = date;
            std::copy_n(pool.begin(), 6, z.Zahlen.begin());
            z.Glueckszahl = static_cast<uint8_t>(1 + random() % 6);
            z.toBytes(reinterpret_cast<uint8_t*>(bytes.data()) + i * ko::TZiehung::kSize);
        }
        QFile file(state.historyPath());
        // A failed or short write stops the run here, since the statistics would otherwise be
        // timed over fewer drawings than the argument says.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("no file");
        file.close();
        state.setDateTimePicker2(ko::MainState::kEarliestStartDate);
        // With the end date after the last drawing and the earliest start date, the period covers
        // the synthetic history to its end.
        state.setDateTimePicker1(date);
    }

    // These initialisers run before the constructor's body, which is why the body can already ask
    // the state for its history path.
    QTemporaryDir dir;
    ko::QuietHost host;
    ko::MainState state{host, dir.path()};
};

void BM_NumberDistribution(benchmark::State& bench) {
    StatisticsHome home(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        home.state.SpeedButton2Click();
        benchmark::DoNotOptimize(home.state.charts().Chart1.points.data());
    }
}
BENCHMARK(BM_NumberDistribution)->Arg(720)->Arg(4000);

void BM_Pairs(benchmark::State& bench) {
    StatisticsHome home(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        home.state.Button2Click();
        benchmark::DoNotOptimize(home.state.charts().Chart1.points.data());
    }
}
BENCHMARK(BM_Pairs)->Arg(720)->Arg(4000);

}  // namespace
