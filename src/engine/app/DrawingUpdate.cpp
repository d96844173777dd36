// The drawing update on the main state: the buttons, the status panels, the headers of each stored drawing
// and the evaluation at the end.
#include "app/DrawingUpdate.h"

#include "app/MainState.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "history/DateEvaluation.h"

namespace ko {

DrawingUpdate::DrawingUpdate(MainState& state, QObject* parent) : QObject(parent), state_(state) {
    connect(&run_, &UpdateRun::requesting, this, [this](double date) {
        // The picker shows the date asked for; the run itself never reads it back.
        state_.setDateTimePicker1(date);
        emit changed();
    });
    connect(&run_, &UpdateRun::statusShown, this, &DrawingUpdate::setPanel0);
    connect(&run_, &UpdateRun::answered, this,
            [this] { state_.statusBar().setPanel1(QString::fromUtf8(kDisclaimer)); });
    connect(&run_, &UpdateRun::stored, this, &DrawingUpdate::showStored);
    connect(&run_, &UpdateRun::finished, this, &DrawingUpdate::onFinished);
}

DrawingUpdate::~DrawingUpdate() {
    if (running()) {
        state_.running_.update = false;
        state_.running_.updateStopRequested = false;
    }
}

bool DrawingUpdate::running() const { return state_.updateRunning(); }

UpdateStart DrawingUpdate::KugelOrakelClick(UpdateOrigin origin) {
    if (state_.updateRunning()) return UpdateStart::AlreadyRunning;
    if (state_.online().Server().trimmed().isEmpty()) {
        if (origin == UpdateOrigin::Startup)
            setPanel0(QString::fromLatin1(kNoServer));
        else
            state_.host.showWarning(QString::fromLatin1(kNoServer));
        return UpdateStart::NoServer;
    }
    UpdateInputs inputs;
    inputs.historyPath = state_.historyPath();
    inputs.server = state_.online().Server();
    inputs.proxyHost = state_.online().ProxyHostEdit();
    inputs.proxyPort = state_.online().ProxyPortEdit();
    inputs.emptyHistoryStart = state_.dates().DateTimePicker1;
    inputs.today = state_.today();
    if (!run_.start(inputs)) return UpdateStart::AlreadyRunning;
    arrived_ = 0;
    newest_ = 0;
    replyFailure_.clear();
    state_.running_.update = true;
    state_.running_.updateStopRequested = false;
    emit changed();
    return UpdateStart::Started;
}

void DrawingUpdate::SpeedButton8Click() {
    if (!state_.updateStopShown()) return;
    state_.running_.updateStopRequested = true;
    run_.stop();
    emit changed();
}

void DrawingUpdate::setPanel0(const QString& text) {
    if (text.startsWith(QLatin1String(kFailed))) replyFailure_ = text;
    state_.statusBar().setPanel0(text);
    emit statusShown(text);
    emit changed();
}

// The headers show the last drawing of the reply.
void DrawingUpdate::showStored(const StoredReply& reply) {
    const TZiehung& z = reply.records.back();
    arrived_ += static_cast<int>(reply.records.size());
    newest_ = z.Datum;
    const ReplyLine& line = *reply.lastLine;
    EvaluatedHeader header = evaluatedHeader(z, "   ", state_.systemLocale());
    state_.shown_.Label29 = header.Label29;
    state_.shown_.Label13 = header.Label13;
    // The Joker digits as the reply wrote them, which may be fewer than six or not digits at all.
    state_.shown_.Label77 = formatDddDdMmYy(z.Datum, state_.systemLocale()) + QStringLiteral("   ") +
                            (line.jokerClosed ? line.jokerText : QStringLiteral("000000"));
    state_.shown_.Super6Zahl = line.jokerText;
    state_.dates_.aktDatum = z.Datum;
    emit changed();
}

void DrawingUpdate::setEndText(const QString& text) {
    state_.statusBar().setPanel0(text);
    emit changed();
}

QString DrawingUpdate::closingSentence() const {
    if (arrived_ == 0) return state_.messages().text(kUpToDateMessage);
    return state_.messages().text(kNewDrawingsMessage).arg(arrived_).arg(formatDdMmYyyy(newest_));
}

void DrawingUpdate::onFinished(UpdateEnd end, double date, const QString& message, const QString& reason) {
    bool stopped = state_.running_.updateStopRequested;
    state_.running_.update = false;
    state_.running_.updateStopRequested = false;
    if (end == UpdateEnd::Completed && stopped) setPanel0(QString::fromUtf8(kStopped));
    if (end == UpdateEnd::Failed) {
        // Panel 0 no longer shows "Loading" of a request that failed, also while the message is open.
        setEndText(QString::fromLatin1(kFailed) + reason);
        state_.host.showError(message);
    } else {
        if (end == UpdateEnd::UnparsableLine) state_.host.showWarning(message);
        state_.shown_.Label35 = state_.shown_.Label29;
        // The evaluation is for the run's own date, whatever the picker shows now.
        state_.setDateTimePicker1(date);
        try {
            state_.SpeedButton5Click();
            if (end == UpdateEnd::Completed) state_.Komplettcheck();
            // The chart's title counts the drawings: it follows the new history.
            if (arrived_ > 0) state_.SpeedButton2Click();
            // A stopped run keeps its stop text, a run that a reply failed keeps the failure.
            if (end == UpdateEnd::Completed && !stopped)
                setEndText(replyFailure_.isEmpty() ? closingSentence() : replyFailure_);
        } catch (const Error& e) {
            setEndText(QString::fromLatin1(kFailed) + state_.host.failureText(e));
            state_.host.showFailure(e);
            end = UpdateEnd::Failed;
        }
    }
    emit changed();
    emit finished(end);
}

}  // namespace ko
