// The hourglass and the page switch around a statistic.
#include "pages/StatisticRun.h"

#include <QAbstractButton>
#include <QTabWidget>

#include "Hourglass.h"

// A statistic started on a page of the calculation's inner page control still names a page of the main
// window: the nearest page control that has it is meant.
void showPage(QWidget* from, const QString& name) {
    for (QWidget* w = from; w; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs) continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name) return tabs->setCurrentIndex(i);
    }
}

namespace {

// Runs the statistic; the page it asks for when it succeeds, else an empty name.
QString runUnderHourglass(ko::MainState& state, OperationRunner& runner,
                          const std::function<void()>& statistic) {
    Hourglass hourglass;
    QString page;
    // Taken inside the operation: a statistic that fails asks for no page.
    state.takePageRequest();
    runner.run([&] {
        statistic();
        page = state.takePageRequest();
    });
    return page;
}

}  // namespace

void runStatistic(QWidget* from, ko::MainState& state, OperationRunner& runner,
                  const std::function<void()>& statistic) {
    QString page = runUnderHourglass(state, runner, statistic);
    if (!page.isEmpty()) showPage(from, page);
}

void runChart(QWidget* from, ko::MainState& state, OperationRunner& runner,
              void (ko::MainState::*handler)()) {
    bool succeeded = false;
    runUnderHourglass(state, runner, [&] {
        (state.*handler)();
        succeeded = true;
    });
    if (succeeded) showPage(from, QStringLiteral("TabSheet5"));
}

void bindStatistic(QAbstractButton* button, ko::MainState& state, OperationRunner& runner,
                   void (ko::MainState::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, button, [button, &state, &runner, handler] {
        runStatistic(button, state, runner, [&state, handler] { (state.*handler)(); });
    });
}
