// Running the search and the historical analyses in the main window.
#include "ReplayRun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>

#include "GuiHost.h"
#include "RunWindow.h"
#include "WebLinks.h"

namespace {

// A stop request is seen within this time; painting the window more often than a few times a second would
// cost more than the drawings themselves.
constexpr qint64 kEventIntervalMs = 30;
constexpr qint64 kPaintIntervalMs = 250;

// Escape in the main window stops the run. A filter on the application sees the key wherever the focus is in
// the window, also when the window system has made no window active; a dialog's Escape stays the dialog's.
class EscapeStops : public QObject {
public:
    explicit EscapeStops(RunWindow& window) : window_(window) { qApp->installEventFilter(this); }
    ~EscapeStops() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_.widget()) return false;
        window_.state().stopReplay();
        return true;
    }

private:
    RunWindow& window_;
};

}  // namespace

ReplayRun::ReplayRun(RunWindow& window) : window_(window), longRun_(window) {
    bar_ = new QProgressBar(&window.widget());
    bar_->setObjectName(QStringLiteral("ReplayProgress"));
    bar_->setTextVisible(false);
    bar_->hide();
    window.addStatusWidget(bar_);
}

ko::InputBox ReplayRun::inputBox() {
    return [this](const QString& title, const QString& prompt, const QString& text) {
        return window_.host().askText(title, prompt, text);
    };
}

void ReplayRun::SpeedButton4Click() {
    run([this](const ko::ReplayHooks& hooks) { window_.state().SpeedButton4Click(inputBox(), hooks); });
}

void ReplayRun::BitBtn9Click() {
    ko::AnalysisReport report;
    run([&](const ko::ReplayHooks& hooks) { report = window_.state().BitBtn9Click(inputBox(), hooks); });
    openReport(report);
}

void ReplayRun::BitBtn19Click() {
    ko::AnalysisReport report;
    run([&](const ko::ReplayHooks& hooks) { report = window_.state().BitBtn19Click(inputBox(), hooks); });
    openReport(report);
}

void ReplayRun::run(const std::function<void(const ko::ReplayHooks&)>& replay) {
    ko::ReplayHooks hooks;
    hooks.progress = [this](int done, int total) { progress(done, total); };
    hooks.attempt = [this](const ko::CalculationProgress&) { letEventsRun(); };
    hooks.changed = [this] { changed(); };
    longRun_.run([&] {
        EscapeStops escape(window_);
        done_ = total_ = 0;
        // The first drawing shows the progress bar and lets pending events run at once.
        sinceEvents_.invalidate();
        window_.run([&] { replay(hooks); });
        bar_->hide();
    });
}

void ReplayRun::progress(int done, int total) {
    done_ = done;
    total_ = total;
    if (!bar_->isVisible() || sincePaint_.elapsed() >= kPaintIntervalMs) {
        bar_->show();
        paint();
    }
    letEventsRun();
}

void ReplayRun::paint() {
    bar_->setRange(0, std::max(total_, 1));
    bar_->setValue(std::clamp(done_, 0, std::max(total_, 1)));
    window_.refresh();
    window_.repaintNow();
    sincePaint_.restart();
}

void ReplayRun::letEventsRun() {
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventIntervalMs) return;
    QCoreApplication::processEvents();
    sinceEvents_.restart();
}

void ReplayRun::changed() {
    ko::MainState& state = window_.state();
    if (QString page = state.takePageRequest(); !page.isEmpty()) window_.showMainPage(page);
    paint();
}

void ReplayRun::openReport(const ko::AnalysisReport& report) {
    if (report.path.isEmpty()) return;
    window_.tellFileWritten(report.path);
    if (weblinks::openFile(window_.state(), window_.host(), report.path)) return;
    window_.repaintStatus();
}

bool ReplayRun::mayClose() {
    ko::MainState& state = window_.state();
    return longRun_.mayClose(state.replayRunning(), [&state] { state.stopReplay(); });
}
