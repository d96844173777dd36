// The drawing update run: its dates, the requests and the checks of a reply, the reply stored off the
// caller's thread.
#include "history/UpdateRun.h"

#include <QThread>
#include <QUrl>
#include <cmath>

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "core/TextCodec.h"

namespace ko {

namespace {

const QByteArray kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
const QByteArray kAccept = "text/html, */*";

QString durationText(std::chrono::milliseconds timeout) {
    return timeout.count() % 1000 == 0 ? QStringLiteral("%1 Sekunden").arg(timeout.count() / 1000)
                                       : QStringLiteral("%1 ms").arg(timeout.count());
}

QString baseAddress(const QString& server) {
    QString base = server.trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    if (!base.contains(QStringLiteral("://"))) base.prepend(QStringLiteral("http://"));
    return base;
}

// The reply's lines as records of `date`, up to the first line that does not parse. A blank line holds no
// drawing: it is skipped, wherever it stands.
std::vector<TZiehung> parseReply(const QByteArray& body, double date, StoredReply& result) {
    std::vector<TZiehung> records;
    for (const QString& text : splitLines(decodeText(body))) {
        if (text.trimmed().isEmpty()) continue;
        ReplyLineParse parsed = parseReplyLine(text);
        if (!parsed.line) {
            result.unparsable = parsed.unconsumed;
            result.unparsableLine = text;
            break;
        }
        records.push_back(parsed.line->record(date));
        result.lastLine = std::move(parsed.line);
    }
    return records;
}

HistoryWrite appendAfterNewest(const HistorySnapshot& current, double date,
                               const std::vector<TZiehung>& records) {
    double newest = current.empty() ? 0 : current.records.back().Datum;
    if (newest == date) return HistoryWrite::nothing();
    // Records stay in date order even when another program stored a later drawing meanwhile.
    if (newest > date)
        throw Error(
            QStringLiteral("Die Ziehung vom %1 wird nicht angehängt: die Ziehungsdatei enthält schon die "
                           "Ziehung vom %2.")
                .arg(formatDdMmYyyy(date), formatDdMmYyyy(newest)));
    return HistoryWrite::append(records);
}

}  // namespace

double nextDrawingDay(double date) {
    // Steps by weekday, Monday = 1 to Sunday = 7.
    static const int kSteps[8] = {1, 2, 1, 3, 2, 1, 4, 3};
    int weekday = weekdayOf(date);
    return std::floor(date) + kSteps[weekday >= 1 && weekday <= 7 ? weekday : 0];
}

QString drawingRequestUrl(const QString& server, double date) {
    return baseAddress(server) + QStringLiteral("/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=") +
           formatYyyymmdd(date);
}

QString shownAddress(const QString& address) {
    // Read as text, not as a URL, so that an address that is no valid URL loses its password too. The
    // authority runs from after "scheme://" (or from the start) to the first "/", "?" or "#"; the user part
    // ends at its last "@".
    qsizetype scheme = address.indexOf(QStringLiteral("://"));
    qsizetype start = scheme < 0 ? 0 : scheme + 3;
    qsizetype end = start;
    while (end < address.size() && address[end] != u'/' && address[end] != u'?' && address[end] != u'#')
        ++end;
    qsizetype at = address.lastIndexOf(u'@', end - 1);
    if (at < start) return address;
    return address.left(start) + address.mid(at + 1);
}

QString serverAddressProblem(const QString& server) {
    QUrl base(baseAddress(server), QUrl::StrictMode);
    if (!base.isValid() || base.host().isEmpty() ||
        (base.scheme() != QStringLiteral("http") && base.scheme() != QStringLiteral("https")))
        return QStringLiteral("Die Server-Adresse \"%1\" ist keine http- oder https-Adresse.")
            .arg(shownAddress(server));
    // The request's own query would follow the address's query or fragment, and the server would not see it.
    if (base.hasQuery() || base.hasFragment())
        return QStringLiteral(
                   "Die Server-Adresse \"%1\" darf kein \"?\" und kein \"#\" enthalten; "
                   "anzugeben ist nur die Grundadresse, etwa http://server:8042.")
            .arg(shownAddress(server));
    return {};
}

QString shownReplyText(const QString& text, int limit) {
    QString shown = escapeControlCharacters(text);
    if (shown.size() <= limit) return shown;
    return shown.left(limit) + QStringLiteral("…");
}

StoredReply storeReply(HistoryFile& history, double date, const QByteArray& body) {
    StoredReply result;
    result.date = date;
    try {
        std::vector<TZiehung> records = parseReply(body, date, result);
        if (records.empty()) return result;
        auto kind = history.write(
            [&](const HistorySnapshot& current) { return appendAfterNewest(current, date, records); }, {});
        if (kind == HistoryWrite::Kind::Append)
            result.records = std::move(records);
        else
            result.alreadyStored = true;
    } catch (const Error& e) {
        result.error = e.message();
    } catch (const std::exception& e) {
        result.error = QStringLiteral("Die Antwort konnte nicht gespeichert werden: %1")
                           .arg(QString::fromLocal8Bit(e.what()));
    }
    if (!result.error.isEmpty()) result.lastLine.reset();
    return result;
}

UpdateRun::UpdateRun(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        http_.abort(
            QStringLiteral("Keine vollständige Antwort innerhalb von %1.").arg(durationText(answerTimeout_)));
    });
    connect(&http_, &HttpGet::finished, this, &UpdateRun::onAnswer);
}

UpdateRun::~UpdateRun() {
    http_.disconnect(this);
    if (storing_) {
        storing_->disconnect(this);
        storing_->wait();
        delete storing_;
    }
}

bool UpdateRun::start(const UpdateInputs& inputs) {
    if (running_) return false;
    inputs_ = inputs;
    history_ = std::make_unique<HistoryFile>(inputs.historyPath);
    running_ = true;
    stopRequested_ = false;
    QTimer::singleShot(0, this, &UpdateRun::begin);
    return true;
}

void UpdateRun::begin() {
    if (QString problem = serverAddressProblem(inputs_.server); !problem.isEmpty()) {
        end(UpdateEnd::Failed, problem);
        return;
    }
    double newest = 0;
    try {
        history_->createEmpty();
        auto snapshot = history_->snapshot();
        newest = snapshot->empty() ? 0 : snapshot->records.back().Datum;
    } catch (const Error& e) {
        end(UpdateEnd::Failed, e.message());
        return;
    }
    date_ = newest > 0 ? newest : inputs_.emptyHistoryStart;
    requestNext();
}

void UpdateRun::requestNext() {
    date_ = nextDrawingDay(date_);
    if (!(date_ <= inputs_.today) || stopRequested_) {
        end(UpdateEnd::Completed);
        return;
    }
    auto viaProxy = proxy();
    if (!viaProxy) return;
    emit requesting(date_);
    emit statusShown(QStringLiteral("Loading"));
    http_.start(QUrl(drawingRequestUrl(inputs_.server, date_), QUrl::StrictMode),
                {{"Accept", kAccept}, {"User-Agent", kUserAgent}}, *viaProxy, maxBodySize_);
    deadline_.start(answerTimeout_);
}

// The proxy of the options; empty when the run ended on a port that is no port.
std::optional<QNetworkProxy> UpdateRun::proxy() {
    auto port = toInt(inputs_.proxyPort);
    if (!port) {
        end(UpdateEnd::Failed,
            QStringLiteral("Der Proxy-Port \"%1\" ist keine ganze Zahl.").arg(inputs_.proxyPort));
        return std::nullopt;
    }
    QString host = inputs_.proxyHost.trimmed();
    if (host.isEmpty()) return QNetworkProxy(QNetworkProxy::NoProxy);
    if (*port < 0 || *port > 65535) {
        end(UpdateEnd::Failed,
            QStringLiteral("Der Proxy-Port %1 liegt nicht zwischen 0 und 65535.").arg(*port));
        return std::nullopt;
    }
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(*port));
}

void UpdateRun::onAnswer(const HttpAnswer& answer, const QString& failure) {
    deadline_.stop();
    if (!failure.isEmpty()) {
        end(UpdateEnd::Failed, requestFailure(failure), failure);
        return;
    }
    emit statusShown(QStringLiteral("Received %1 bytes").arg(answer.body.size()));
    emit answered();
    showStatus(answer.status, answer.reason);
    if (answer.status == 200 && !answer.body.isEmpty()) {
        storeInBackground(answer.body);
        return;
    }
    requestNext();
}

void UpdateRun::showStatus(int status, const QString& reason) {
    if (status <= 200) return;
    if (status == 500)
        emit statusShown(formatDdMmYyyy(date_) + QStringLiteral(" noch nicht da!"));
    else
        // The status text is the server's: escaped, it cannot steer the terminal of orakel update.
        emit statusShown(QStringLiteral("Failed : %1 %2").arg(status).arg(shownReplyText(reason)));
}

// The store waits for the writers' lock and syncs the file: the caller's thread stays free meanwhile.
void UpdateRun::storeInBackground(const QByteArray& body) {
    auto result = std::make_shared<StoredReply>();
    storing_ = QThread::create([result, history = history_.get(), date = date_, body] {
        *result = storeReply(*history, date, body);
    });
    connect(storing_, &QThread::finished, this, [this, result] {
        storing_->deleteLater();
        storing_ = nullptr;
        onStored(*result);
    });
    storing_->start();
}

void UpdateRun::onStored(const StoredReply& reply) {
    if (!reply.error.isEmpty()) {
        end(UpdateEnd::Failed, reply.error);
        return;
    }
    if (!reply.records.empty()) emit stored(reply);
    if (reply.unparsable) {
        // The part not consumed, as the user is shown it; when nothing visible is left of it (a line that
        // ends early, "1,2,3,"), the message says which line it was, so the run never ends without a word.
        QString shown = shownReplyText(*reply.unparsable);
        if (shown.trimmed().isEmpty())
            shown = QStringLiteral("Die Antwort für den %1 enthält eine unvollständige Zeile: \"%2\"")
                        .arg(formatDdMmYyyy(reply.date), shownReplyText(reply.unparsableLine));
        end(UpdateEnd::UnparsableLine, shown);
        return;
    }
    requestNext();
}

void UpdateRun::end(UpdateEnd how, const QString& message, const QString& reason) {
    running_ = false;
    emit finished(how, date_, message, reason.isEmpty() ? message : reason);
}

QString UpdateRun::requestFailure(const QString& cause) const {
    return QStringLiteral("Die Ziehung vom %1 konnte nicht vom Server geladen werden (%2): %3")
        .arg(formatDdMmYyyy(date_), shownAddress(drawingRequestUrl(inputs_.server, date_)), cause);
}

}  // namespace ko
