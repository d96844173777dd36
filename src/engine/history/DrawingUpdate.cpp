// The drawing update: the run's steps between replies, the checks of a reply, the records and headers stored.
#include "history/DrawingUpdate.h"

#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <cmath>

#include "app/MainState.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "core/TextCodec.h"
#include "history/ReplyLine.h"

namespace ko {

namespace {

const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
const char* kAccept = "text/html, */*";

// Whole multiples of 1 MiB read as such and anything else in bytes, so the message never shows a
// rounded limit: 1048576 gives "1 MiB", 1500000 gives "1500000 Bytes".
QString sizeText(qint64 bytes) {
    return bytes % (1 << 20) == 0 ? QStringLiteral("%1 MiB").arg(bytes >> 20)
                                  : QStringLiteral("%1 Bytes").arg(bytes);
}

// Likewise exact: 30000 ms gives "30 Sekunden", 1500 ms gives "1500 ms".
QString durationText(std::chrono::milliseconds timeout) {
    return timeout.count() % 1000 == 0 ? QStringLiteral("%1 Sekunden").arg(timeout.count() / 1000)
                                       : QStringLiteral("%1 ms").arg(timeout.count());
}

}  // namespace

double nextDrawingDay(double date) {
    // Steps by weekday, Monday = 1 to Sunday = 7.
    static const int kSteps[8] = {1, 2, 1, 3, 2, 1, 4, 3};
    int weekday = weekdayOf(date);
    // The floor drops the time of day. Saturday (6) adds 4 and lands on Wednesday, Wednesday (3)
    // adds 3 and lands on Saturday. A weekday outside 1 to 7 takes slot 0 and moves one day, so
    // the result still lies after the date.
    return std::floor(date) + kSteps[weekday >= 1 && weekday <= 7 ? weekday : 0];
}

QString drawingRequestUrl(const QString& server, double date) {
    QString base = server.trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    // Only a missing scheme is filled in. Another scheme passes through here and is refused in
    // requestNext.
    if (!base.contains(QStringLiteral("://"))) base.prepend(QStringLiteral("http://"));
    return base + QStringLiteral("/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=") + formatYyyymmdd(date);
}

// The deadline is single-shot because requestNext starts it afresh for each request. The cookie
// jar belongs to the manager, so cookies of one reply go out with the later requests.
DrawingUpdate::DrawingUpdate(MainState& state, QObject* parent) : QObject(parent), state_(state) {
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &DrawingUpdate::onTimeout);
}

DrawingUpdate::~DrawingUpdate() {
    if (reply_) {
        // Disconnecting must come first: abort() emits finished at once, which would run
        // onFinished on an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
    // The run's flags live in the MainState, which must outlive this object. Left set, they would
    // make every later start answer AlreadyRunning. No finished signal is sent on this path.
    if (running()) {
        state_.updateRunning = false;
        state_.SpeedButton8Visible = false;
    }
}

bool DrawingUpdate::running() const { return state_.updateRunning; }

UpdateStart DrawingUpdate::KugelOrakelClick(UpdateOrigin origin) {
    // The flag belongs to the state, so two updaters sharing one MainState exclude each other as
    // well.
    if (state_.updateRunning) return UpdateStart::AlreadyRunning;
    if (state_.Server.trimmed().isEmpty()) {
        if (origin == UpdateOrigin::Startup)
            setPanel0(QString::fromLatin1(kNoServer));
        else
            state_.host.showWarning(QString::fromLatin1(kNoServer));
        return UpdateStart::NoServer;
    }
    state_.updateRunning = true;
    state_.SpeedButton8Visible = true;
    emit changed();
    // begin runs from the event loop, so the caller has its Started before any end is signalled.
    // With this object as the timer's context, the call is dropped if the object dies first.
    QTimer::singleShot(0, this, &DrawingUpdate::begin);
    return UpdateStart::Started;
}

void DrawingUpdate::SpeedButton8Click() {
    if (!state_.updateRunning || !state_.SpeedButton8Visible) return;
    // Clearing the visibility is the stop request itself. A request under way still completes and
    // its lines are stored; requestNext then sees the flag and ends the run.
    state_.SpeedButton8Visible = false;
    emit changed();
}

// The date picker is the run's cursor: it is set to the newest drawing and then stepped to the
// first day to ask for. With an empty history, or a newest record without a date, it keeps its
// present value and the run goes on from there.
void DrawingUpdate::begin() {
    try {
        HistoryFile& history = state_.history();
        // snapshot() throws when the file is missing, so the file has to exist before it is
        // called.
        history.createEmpty();
        auto snapshot = history.snapshot();
        double newest = snapshot->empty() ? 0 : snapshot->records.back().Datum;
        if (newest > 0) state_.setDateTimePicker1(newest);
    } catch (const Error& e) {
        endFailed(e.message());
        return;
    }
    if (!stepDate()) {
        endNormally();
        return;
    }
    requestNext();
}

bool DrawingUpdate::stepDate() {
    // A date the picker refuses would be requested again and again: the run ends there instead.
    if (!state_.setDateTimePicker1(nextDrawingDay(state_.DateTimePicker1))) return false;
    // Set only once the picker has accepted the date, so a refused step leaves aktDatum as it was.
    state_.aktDatum = roundHalfEven(state_.DateTimePicker1);
    return true;
}

// One turn of the loop: send the request for the picker's date, then return to the event loop.
// onFinished stores the answer, steps the date and calls this again until the date passes today, a
// stop is requested or an error ends the run.
void DrawingUpdate::requestNext() {
    if (!state_.SpeedButton8Visible) setPanel0(QString::fromUtf8(kStopped));
    // The comparison is strict, so a drawing day that falls on today is still asked for.
    if (state_.DateTimePicker1 > state_.today() || !state_.SpeedButton8Visible) {
        endNormally();
        return;
    }
    if (!applyProxy()) return;
    QUrl url(drawingRequestUrl(state_.Server, state_.DateTimePicker1), QUrl::StrictMode);
    // The server address is free text. An address without a host, or with a scheme such as ftp,
    // ends the run here before anything is sent.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https"))) {
        endFailed(QStringLiteral("Die Server-Adresse \"%1\" ist keine http- oder https-Adresse.")
                      .arg(state_.Server));
        return;
    }
    setPanel0(QStringLiteral("Loading"));
    emit changed();

    QNetworkRequest request(url);
    request.setRawHeader("Accept", kAccept);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    // Redirects are not followed: a 302 arrives as the answer itself, is shown as "Failed : 302
    // ..." by handleStatus, and the run moves on to the next date.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Both are per request. A cause left over from before would make onReadyRead drop the new body
    // and takeBody end the run.
    body_.clear();
    abortCause_.clear();
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &DrawingUpdate::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &DrawingUpdate::onFinished);
    // The time covers the whole answer, not the gaps between its parts, so a slow trickle of data
    // does not extend it.
    deadline_.start(answerTimeout_);
}

// Runs before every request, so changed proxy settings apply from the next date on. False means
// endFailed has already run and the caller must only return. The port must be a whole number even
// when the host is empty; its range matters only when a proxy is used.
bool DrawingUpdate::applyProxy() {
    auto port = toInt(state_.ProxyPortEdit);
    if (!port) {
        endFailed(QStringLiteral("Der Proxy-Port \"%1\" ist keine ganze Zahl.").arg(state_.ProxyPortEdit));
        return false;
    }
    QString host = state_.ProxyHostEdit.trimmed();
    if (host.isEmpty()) {
        manager_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return true;
    }
    if (*port < 0 || *port > 65535) {
        endFailed(QStringLiteral("Der Proxy-Port %1 liegt nicht zwischen 0 und 65535.").arg(*port));
        return false;
    }
    manager_.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(*port)));
    return true;
}

void DrawingUpdate::onReadyRead() {
    if (!reply_ || !abortCause_.isEmpty()) return;
    body_ += reply_->readAll();
    // Checked as the data arrives, so an oversized answer is cut off early. A body of exactly the
    // maximum size is accepted.
    if (body_.size() > maxBodySize_) {
        abortCause_ = QStringLiteral("Die Antwort ist größer als %1.").arg(sizeText(maxBodySize_));
        // The cause must be set before this call: abort() emits finished at once, and takeBody
        // reads the cause there to end the run.
        reply_->abort();
    }
}

void DrawingUpdate::onTimeout() {
    // Null once onFinished has taken the reply, so a late timeout does nothing.
    if (!reply_) return;
    abortCause_ =
        QStringLiteral("Keine vollständige Antwort innerhalb von %1.").arg(durationText(answerTimeout_));
    reply_->abort();
}

void DrawingUpdate::onFinished() {
    QNetworkReply* reply = reply_;
    // Only the current request may advance the run; a signal from any other sender is ignored.
    if (!reply || sender() != reply) return;
    // Cleared before any further step, because requestNext below stores the next reply in it. The
    // old reply is still emitting its signal, hence deleteLater instead of delete.
    reply_ = nullptr;
    deadline_.stop();
    reply->disconnect(this);
    reply->deleteLater();
    if (!takeBody(reply)) return;

    QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Status 0 stands for no HTTP status at all, as after a failed connection.
    int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    // Qt reports statuses from 400 on as errors too; those are answers, not failures of the request.
    if (status <= 200 && reply->error() != QNetworkReply::NoError) {
        endFailed(requestFailure(reply->errorString()));
        return;
    }
    if (status == 0) {
        endFailed(requestFailure(QStringLiteral("Die Antwort ist keine HTTP-Antwort.")));
        return;
    }
    setPanel0(QStringLiteral("Received %1 bytes").arg(body_.size()));
    state_.statusPanel1 = QString::fromUtf8(kDisclaimer);
    // Comes after the "Received" text because it replaces that text for a status above 200.
    handleStatus(status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    // Only a 200 answer has its body stored. For 404 or 500 the date is passed over and the run
    // continues.
    if (status == 200 && !storeLines()) return;
    emit changed();
    if (!stepDate()) {
        endNormally();
        return;
    }
    requestNext();
}

// The rest of the body; false when the run ended because the request was aborted or the body is too large.
bool DrawingUpdate::takeBody(QNetworkReply* reply) {
    // Fetches what arrived after the last readyRead, so the limit has to be tested again. After an
    // abort the remaining data is left alone.
    if (abortCause_.isEmpty()) {
        body_ += reply->readAll();
        if (body_.size() > maxBodySize_)
            abortCause_ = QStringLiteral("Die Antwort ist größer als %1.").arg(sizeText(maxBodySize_));
    }
    if (abortCause_.isEmpty()) return true;
    endFailed(requestFailure(abortCause_));
    return false;
}

void DrawingUpdate::handleStatus(int status, const QString& reason) {
    if (status <= 200) return;
    // A 500 is shown as a drawing not yet available for that date.
    if (status == 500)
        setPanel0(formatDdMmYyyy(state_.DateTimePicker1) + QStringLiteral(" noch nicht da!"));
    else
        setPanel0(QStringLiteral("Failed : %1 %2").arg(status).arg(reason));
}

// One record per line of the body; false when the run ended on a line that does not parse or on a file error.
bool DrawingUpdate::storeLines() {
    // Each line is appended on its own, so when a later line fails, the records of the lines
    // before it stay in the file.
    for (const QString& text : splitLines(decodeText(body_))) {
        ReplyLineParse parsed = parseReplyLine(text);
        if (!parsed.line) {
            endUnparsable(parsed.unconsumed);
            return false;
        }
        try {
            storeLine(*parsed.line);
        } catch (const Error& e) {
            endFailed(e.message());
            return false;
        }
        emit changed();
    }
    return true;
}

void DrawingUpdate::storeLine(const ReplyLine& line) {
    TZiehung z = line.record(std::floor(state_.DateTimePicker1));
    HistoryFile& history = state_.history();
    // Records stay in date order even when the file holds a later drawing than the run started from.
    auto snapshot = history.snapshot();
    // Equal dates pass, so a reply may hold several records for one day.
    if (!snapshot->empty() && snapshot->records.back().Datum > z.Datum)
        throw Error(
            QStringLiteral("Die Ziehung vom %1 wird nicht angehängt: die Ziehungsdatei enthält schon die "
                           "Ziehung vom %2.")
                .arg(formatDdMmYyyy(z.Datum), formatDdMmYyyy(snapshot->records.back().Datum)));
    // append throws on failure, so the header texts below change only for a record that is in the
    // file.
    history.append({z});

    QString date = formatDddDdMmYy(z.Datum);
    state_.Label77 =
        date + QStringLiteral("   ") + (line.jokerClosed ? line.jokerText : QStringLiteral("000000"));
    state_.Label29 = date + QStringLiteral("   ");
    for (uint8_t n : z.Zahlen) state_.Label29 += QStringLiteral("  ") + QString::number(n);
    state_.Label29 += QStringLiteral("     G:") + QString::number(z.Glueckszahl) + QStringLiteral("   R:") +
                      QString::number(z.Replay);
    state_.Label13 = QStringLiteral("QS: ") + QString::number(z.sumOfNumbers());
    state_.Super6Zahl = line.jokerText;
    state_.aktDatum = z.Datum;
}

void DrawingUpdate::setPanel0(const QString& text) {
    state_.statusPanel0 = text;
    emit statusShown(text);
}

// Each ending calls this before finish, so a receiver of finished sees running() as false and may
// start a new run.
void DrawingUpdate::restoreButtons() {
    state_.updateRunning = false;
    state_.SpeedButton8Visible = false;
}

// Ends a run that reached today or was stopped. An error in the follow-up steps makes it Failed,
// though the records already stored remain.
void DrawingUpdate::endNormally() {
    restoreButtons();
    state_.Label35 = state_.Label29;
    try {
        state_.SpeedButton5Click();
        state_.Komplettcheck();
    } catch (const Error& e) {
        state_.host.showError(e.message());
        finish(UpdateEnd::Failed);
        return;
    }
    finish(UpdateEnd::Completed);
}

// Shows the part of the line that could not be parsed. Unlike endNormally it leaves out
// Komplettcheck, and an error from SpeedButton5Click is shown without changing the reported end.
void DrawingUpdate::endUnparsable(const QString& unconsumed) {
    state_.host.showWarning(unconsumed);
    restoreButtons();
    state_.Label35 = state_.Label29;
    try {
        state_.SpeedButton5Click();
    } catch (const Error& e) {
        state_.host.showError(e.message());
    }
    finish(UpdateEnd::UnparsableLine);
}

void DrawingUpdate::endFailed(const QString& cause) {
    state_.host.showError(cause);
    restoreButtons();
    finish(UpdateEnd::Failed);
}

void DrawingUpdate::finish(UpdateEnd end) {
    // Announced first, so the display is up to date before anyone reacts to the end.
    emit changed();
    emit finished(end);
}

// Takes date and address from the picker, so it has to be called before stepDate moves on.
QString DrawingUpdate::requestFailure(const QString& cause) const {
    return QStringLiteral("Die Ziehung vom %1 konnte nicht vom Server geladen werden (%2): %3")
        .arg(formatDdMmYyyy(state_.DateTimePicker1), drawingRequestUrl(state_.Server, state_.DateTimePicker1),
             cause);
}

}  // namespace ko
