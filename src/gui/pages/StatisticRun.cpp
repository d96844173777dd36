// The hourglass and the page switch around a statistic.
#include "pages/StatisticRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

namespace {

// The override cursor goes back even when the statistic throws.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// The nearest page control around `from` that has a page of that name: a statistic started on a page of the
// calculation's inner page control still names a page of the main window.
void showPage(QWidget* from, const QString& name) {
    for (QWidget* w = from; w; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs) continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name) return tabs->setCurrentIndex(i);
    }
}

}  // namespace

void runStatistic(QWidget* from, ko::MainState& state, OperationRunner& runner,
                  const std::function<void()>& statistic) {
    QString page;
    {
        Hourglass hourglass;
        // Read inside the operation: after a failure the name is a previous statistic's.
        runner.run([&] {
            statistic();
            page = state.statisticPage;
        });
    }
    if (!page.isEmpty()) showPage(from, page);
}

void bindStatistic(QAbstractButton* button, ko::MainState& state, OperationRunner& runner,
                   void (ko::MainState::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, button, [button, &state, &runner, handler] {
        runStatistic(button, state, runner, [&state, handler] { (state.*handler)(); });
    });
}
