// Running the tip calculation in the main window.
#include "CalculationRun.h"

#include <QCoreApplication>

#include "Hourglass.h"
#include "RunWindow.h"
#include "app/MainState.h"
#include "dialogs/TForm6.h"

namespace {

// Letting events run on every attempt would slow a fast attempt down many times over.
constexpr qint64 kEventIntervalMs = 15;

}  // namespace

CalculationRun::CalculationRun(RunWindow& window) : window_(window), longRun_(window) {}

void CalculationRun::Label28Click() {
    ko::MainState& state = window_.state();
    if (state.replayRunning()) {
        state.stopReplay();
        return;
    }
    if (state.calculationRunning()) {
        // The click the running calculation let through: its stop request.
        window_.run([&state] { state.Label28Click(); });
        return;
    }
    calculate();
}

void CalculationRun::calculate() {
    ko::MainState& state = window_.state();
    ko::CalculationHooks hooks;
    hooks.attempt = [this](const ko::CalculationProgress& progress) {
        if (sinceEvents_.elapsed() < kEventIntervalMs) return;
        window_.state().showProgress(progress);
        window_.repaintStatus();
        QCoreApplication::processEvents();
        sinceEvents_.restart();
    };
    hooks.changed = [this] { changed(); };
    hooks.chooseNumbers = [this](ko::NumberChoice& choice) {
        Hourglass arrow(Qt::ArrowCursor);
        TForm6 dialog(&window_.widget());
        return dialog.choose(choice, window_.state(), window_.host());
    };
    longRun_.run([&] {
        sinceEvents_.start();
        sincePaint_.start();
        window_.run([&] { state.Label28Click(hooks); });
    });
}

void CalculationRun::changed() {
    ko::MainState& state = window_.state();
    window_.refresh();
    if (QString page = state.takePageRequest(); !page.isEmpty()) window_.showMainPage(page);
    // A fast run changes rows and charts more often than anyone can watch.
    if (sincePaint_.elapsed() < kEventIntervalMs) return;
    window_.repaintNow();
    sincePaint_.restart();
}

bool CalculationRun::mayClose() {
    ko::MainState& state = window_.state();
    return longRun_.mayClose(state.calculationRunning(), [&state] { state.stopCalculation(); });
}
