// The parameter analysis as the main window runs it, over the 720 real drawings from the first of them:
// the progress bar, the window painted a few times a second and pending events let through, on the offscreen
// platform. The command-line run of the same analysis is in ReplayBench.cpp.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "TForm1.h"
#include "support/RealDrawings.h"
#include "support/TestHistory.h"
#include "support/gui/UrlCatcher.h"

namespace {

void BM_ParameterAnalysisInWindow(benchmark::State& bench) {
    if (!QFileInfo::exists(kotest::kNumbersFile)) {
        bench.SkipWithError("the real drawings are not here (no shared data folder)");
        return;
    }
    std::vector<ko::TZiehung> records = kotest::realDrawings(kotest::kNumbersFile);
    QTemporaryDir home;
    kotest::writeFile(home.filePath(QStringLiteral("ZahlenCH.dat")), kotest::bytesOf(records));
    TForm1 form(home.path());
    // Never the user's own settings.
    form.state().setSettingsFile(home.filePath(QStringLiteral("OrakelCH.reg")));
    form.state().setToday(QDate(2020, 1, 1));
    form.host().messageHook = [](const QString&) {};
    form.host().questionHook = [](const QString&, const QString&) { return true; };
    form.host().textHook = [](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("42"));
    };
    form.show();
    QDeadlineTimer deadline(10000);
    while (!form.startupFinished() && !deadline.hasExpired()) QCoreApplication::processEvents();
    if (!form.startupFinished()) {
        bench.SkipWithError("the window did not start");
        return;
    }
    // The report the window asks the desktop to open is taken here, instead of by a word processor.
    guitest::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    auto* analyse = form.findChild<QPushButton*>(QStringLiteral("BitBtn9"));
    for (auto _ : bench) {
        form.state().setDateTimePicker1(records.front().Datum);
        form.refresh();
        analyse->click();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (catcher.opened.size() != static_cast<qsizetype>(bench.iterations())) bench.SkipWithError("no report");
    form.close();
}
BENCHMARK(BM_ParameterAnalysisInWindow)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
