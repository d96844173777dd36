// Running the tip calculation in the main window.
#include "CalculationRun.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>

#include "Hourglass.h"
#include "TForm1.h"
#include "dialogs/TForm6.h"
#include "pages/StatisticRun.h"

namespace {

// Letting events run on every attempt would slow a fast attempt down many times over.
constexpr qint64 kEventIntervalMs = 15;

}  // namespace

CalculationRun::CalculationRun(TForm1& window) : window_(window) {}

void CalculationRun::Label28Click() {
    ko::MainState& state = window_.state();
    if (state.calculationRunning()) {
        // The click the running calculation let through: its stop request.
        window_.run([&state] { state.Label28Click(); });
        return;
    }
    calculate();
    if (std::exchange(closeAfterRun_, false)) window_.close();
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
        TForm6 dialog(&window_);
        return dialog.choose(choice, window_.state(), window_.host());
    };
    Hourglass hourglass;
    lockInputs(true);
    sinceEvents_.start();
    sincePaint_.start();
    window_.run([&] { state.Label28Click(hooks); });
    lockInputs(false);
}

void CalculationRun::changed() {
    ko::MainState& state = window_.state();
    window_.refresh();
    if (!state.calculationPage.isEmpty())
        showPage(window_.findChild<QTabWidget*>(QStringLiteral("PageControl1")),
                 std::exchange(state.calculationPage, QString()));
    // A fast run changes rows and charts more often than anyone can watch.
    if (sincePaint_.elapsed() < kEventIntervalMs) return;
    window_.repaint();
    sincePaint_.restart();
}

bool CalculationRun::mayClose() {
    ko::MainState& state = window_.state();
    if (!state.calculationRunning()) return true;
    closeAfterRun_ = true;
    state.stopCalculation();
    return false;
}

void CalculationRun::lockPages(QTabWidget* pages, QWidget* stop) {
    // The tab bars stay live, so the user can watch the chart, the rows and the parameters as the run goes
    // on.
    auto lock = [this](QWidget* widget) {
        if (widget->isEnabled()) lockedWidgets_.push_back(widget);
    };
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        QList<QWidget*> children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (page->isAncestorOf(stop)) {
            // Refreshing the window never enables these again, unlike some controls inside them.
            for (QWidget* child : children)
                if (child != stop) lock(child);
        } else if (auto* inner = children.size() == 1 ? qobject_cast<QTabWidget*>(children[0]) : nullptr) {
            lockPages(inner, stop);
        } else {
            lock(page);
        }
    }
}

void CalculationRun::lockInputs(bool locked) {
    if (!locked) {
        for (const QPointer<QWidget>& widget : lockedWidgets_)
            if (widget) widget->setEnabled(true);
        for (const QPointer<QAction>& action : lockedActions_)
            if (action) action->setEnabled(true);
        lockedWidgets_.clear();
        lockedActions_.clear();
        return;
    }
    lockPages(window_.findChild<QTabWidget*>(QStringLiteral("PageControl1")),
              window_.findChild<QWidget*>(QStringLiteral("BitBtn4")));
    for (const char* name : {"Aktualisieren1", "Abgeben1", "Sprache1"}) {
        auto* action = window_.findChild<QAction*>(QLatin1String(name));
        if (!action) action = window_.findChild<QMenu*>(QLatin1String(name))->menuAction();
        if (action->isEnabled()) lockedActions_.push_back(action);
    }
    for (const QPointer<QWidget>& widget : lockedWidgets_) widget->setEnabled(false);
    for (const QPointer<QAction>& action : lockedActions_) action->setEnabled(false);
}
