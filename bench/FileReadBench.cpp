// Loading the files a user names, at the largest size the program accepts (1 MiB): a value list of 42 lines
// padded with empty ones, and a tip file whose first line fills it.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/TextCodec.h"
#include "formats/TipFile.h"
#include "generation/NumberChoice.h"

namespace {

QString writeAtLimit(const QTemporaryDir& dir, const char* name, const QByteArray& start, char padding) {
    QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(start + QByteArray(ko::kMaxTextFileSize - start.size(), padding));
    return path;
}

void ValueListAtTheLimit(benchmark::State& state) {
    QTemporaryDir dir;
    QByteArray lines;
    for (int n = 1; n <= 42; ++n) lines += QByteArray::number(n) + "\r\n";
    QString path = writeAtLimit(dir, "liste.hlw", lines, '\n');
    for (auto _ : state) {
        ko::NumberChoice choice;
        choice.SpeedButton2Load(path);
        benchmark::DoNotOptimize(choice.weight);
    }
}
BENCHMARK(ValueListAtTheLimit)->Unit(benchmark::kMillisecond);

void TipFileOfOneLongLine(benchmark::State& state) {
    QTemporaryDir dir;
    QString path = writeAtLimit(dir, "tipp.hlt", "1,2,3,4,5,6,", ' ');
    for (auto _ : state) benchmark::DoNotOptimize(ko::readTipFile(path));
}
BENCHMARK(TipFileOfOneLongLine)->Unit(benchmark::kMillisecond);

}  // namespace
