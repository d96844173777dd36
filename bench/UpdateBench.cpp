// Storing one reply of the drawing update: a reply just under the 1 MiB limit goes into the history in one
// append with one sync.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include "core/Dates.h"
#include "history/UpdateRun.h"

namespace {

void BM_StoreLongReply(benchmark::State& bench) {
    QByteArray body;
    const QByteArray line = "20210609,3,11,19,24,35,41,0,4,7;041937;\r\n";
    while (body.size() + line.size() < ko::UpdateRun::kMaxBodySize) body += line;
    double date = ko::dayCount(QDate(2021, 6, 9));
    for (auto _ : bench) {
        bench.PauseTiming();
        QTemporaryDir dir;
        ko::HistoryFile history(dir.filePath(QStringLiteral("ZahlenCH.dat")));
        bench.ResumeTiming();
        ko::StoredReply reply = ko::storeReply(history, date, body);
        benchmark::DoNotOptimize(reply.records.size());
    }
    bench.counters["lines"] = static_cast<double>(body.size() / line.size());
}
BENCHMARK(BM_StoreLongReply)->Unit(benchmark::kMillisecond);

}  // namespace
