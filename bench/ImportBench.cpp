// Recognising, comparing and importing a 20-year table of drawings (about 2,100), as the preview and its OK
// do.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <random>

#include "core/Dates.h"
#include "formats/DrawingImport.h"
#include "formats/HistoryFile.h"

namespace {

// At 3.5 days a drawing on average, 2100 drawings span 7346 days from kFirst, a little over twenty
// years.
constexpr int kDrawings = 2100;
const QDate kFirst(2005, 1, 1);

// Twice a week for twenty years, numbers from a fixed seed.
std::vector<ko::TZiehung> twentyYears() {
    std::mt19937 rng(2005);
    std::vector<ko::TZiehung> records(kDrawings);
    double date = ko::dayCount(kFirst);
    for (int i = 0; i < kDrawings; ++i) {
        std::vector<uint8_t> pool(42);
        for (int n = 0; n < 42; ++n) pool[n] = static_cast<uint8_t>(n + 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        // Sorted in the pool, not in the record: GCC 12 at -O3 takes the sort of a six-byte array for a
        // write past its end (-Wstringop-overflow).
        std::sort(pool.begin(), pool.begin() + 6);
        std::copy_n(pool.begin(), 6, records[i].Zahlen.begin());
        records[i].Glueckszahl = static_cast<uint8_t>(1 + rng() % 6);
        records[i].Replay = static_cast<uint8_t>(1 + rng() % 13);
        for (uint8_t& d : records[i].Joker) d = static_cast<uint8_t>(rng() % 10);
        records[i].Datum = date;
        date += (i % 2 == 0) ? 3 : 4;
    }
    return records;
}

// The drawings as a results table with a German header, dates with their weekday, the Joker in one field.
QByteArray tableOf(const std::vector<ko::TZiehung>& records) {
    // The header is Latin-1, with the ü as the single byte FC. The literal is split after it
    // because the c that follows is a hexadecimal digit and would otherwise be read as part of the
    // escape.
    QByteArray text =
        "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Gl\xFC"
        "ckszahl;Replay;Joker\r\n";
    // Dates with a German weekday before them, as a Swiss results table writes them.
    const QLocale swissGerman(QLocale::German, QLocale::Switzerland);
    for (const ko::TZiehung& z : records) {
        // Converted to Latin-1 like the header, so the whole table has one encoding.
        text += ko::formatDddDdMmYy(z.Datum, swissGerman).toLatin1();
        // The separator goes before each number, so the line starts with the date and has no empty
        // field. The uint8_t is promoted to int and written in decimal, not as a character.
        for (uint8_t n : z.Zahlen) text += ';' + QByteArray::number(n);
        text += ';' + QByteArray::number(z.Glueckszahl) + ';' + QByteArray::number(z.Replay) + ';';
        // The digits are joined without separators, so leading zeros stay: 0, 4, 1 begins the
        // field with 041.
        for (uint8_t d : z.Joker) text += char('0' + d);
        text += "\r\n";
    }
    return text;
}

// Lies after the last generated drawing, which falls in February 2025, so no drawing is in the
// future for the recogniser. Being fixed, it keeps the result independent of the clock.
const QDate kToday(2026, 12, 15);

void BM_RecogniseTwentyYearTable(benchmark::State& bench) {
    QByteArray table = tableOf(twentyYears());
    for (auto _ : bench) {
        ko::RecognisedDrawings read = ko::recogniseDrawingBytes(table, kToday);
        benchmark::DoNotOptimize(read);
        // A reader that loses drawings would look faster, so a wrong count ends the benchmark with
        // an error instead of a time.
        if (read.drawings.size() != kDrawings) bench.SkipWithError("not every drawing was read");
    }
}
BENCHMARK(BM_RecogniseTwentyYearTable)->Unit(benchmark::kMillisecond);

// The same drawings as running text: labels on their own lines, numbers separated by spaces and an
// unrelated line after each drawing. Unlike the table, this page is UTF-8 and carries no Joker.
void BM_RecognisePastedPage(benchmark::State& bench) {
    QByteArray page;
    for (const ko::TZiehung& z : twentyYears()) {
        page += "Ziehung vom " + ko::formatDdddDdMmYy(z.Datum).toUtf8() + "\nGewinnzahlen:\n";
        for (uint8_t n : z.Zahlen) page += QByteArray::number(n) + ' ';
        page += "\nGlückszahl: " + QByteArray::number(z.Glueckszahl) +
                "\nReplay: " + QByteArray::number(z.Replay) + "\nWerbung und anderes\n\n";
    }
    for (auto _ : bench) {
        ko::RecognisedDrawings read = ko::recogniseDrawingBytes(page, kToday);
        benchmark::DoNotOptimize(read);
        if (read.drawings.size() != kDrawings) bench.SkipWithError("not every drawing was read");
    }
}
BENCHMARK(BM_RecognisePastedPage)->Unit(benchmark::kMillisecond);

void BM_CompareWithHistory(benchmark::State& bench) {
    std::vector<ko::TZiehung> history = twentyYears();
    // The table is made from the history itself, so both sides of the comparison come from the
    // same records. Recognition happens before the loop and is not timed.
    ko::RecognisedDrawings read = ko::recogniseDrawingBytes(tableOf(history), kToday);
    for (auto _ : bench) benchmark::DoNotOptimize(ko::compareWithHistory(read.drawings, history));
}
BENCHMARK(BM_CompareWithHistory)->Unit(benchmark::kMillisecond);

// The preview and the OK: recognised, then written into a history of the first ten years.
void BM_PreviewAndImport(benchmark::State& bench) {
    std::vector<ko::TZiehung> all = twentyYears();
    // The first 1050 of the 2100 drawings. The table holds all of them, so the import meets 1050
    // known and 1050 new ones.
    std::vector<ko::TZiehung> half(all.begin(), all.begin() + kDrawings / 2);
    QByteArray table = tableOf(all);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("ZahlenCH.dat"));
    QByteArray bytes(static_cast<qsizetype>(half.size()) * ko::TZiehung::kSize, '\0');
    for (size_t i = 0; i < half.size(); ++i)
        half[i].toBytes(reinterpret_cast<uint8_t*>(bytes.data()) + i * ko::TZiehung::kSize);
    for (auto _ : bench) {
        // The import adds to the file, so the half history is written again, untimed, before each
        // round. Without this the second round would find every drawing present and add none.
        bench.PauseTiming();
        QFile file(path);
        // Truncate drops the drawings added by the round before.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        ko::HistoryFile history(path);
        bench.ResumeTiming();
        ko::RecognisedDrawings read = ko::recogniseDrawingBytes(table, kToday);
        ko::ImportResult result = ko::importDrawings(history, read.drawings, false, false);
        // 2100 less the 1050 already in the file leaves 1050 to be added.
        if (result.added != kDrawings - kDrawings / 2) bench.SkipWithError("not every new drawing was added");
    }
}
BENCHMARK(BM_PreviewAndImport)->Unit(benchmark::kMillisecond);

}  // namespace
