// One drawing update run over the data it is given: a GET per drawing day after the newest drawing, each
// reply stored under the writers' lock, off the caller's thread.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "formats/HistoryFile.h"
#include "history/HttpGet.h"
#include "history/ReplyLine.h"
#include "model/Drawing.h"

class QThread;

namespace ko {

// The drawing day after `date`: Sunday and Wednesday + 3 days, Saturday + 4; a Monday or Tuesday steps to the
// next Wednesday, a Thursday or Friday to the next Saturday. Always later than `date`.
double nextDrawingDay(double date);

// The address asked for the drawings of `date` on the server's base address.
QString drawingRequestUrl(const QString& server, double date);
// The server address as the user is shown it: without a user name and password it may carry
// (http://user:password@host/), which must not appear in a message or a status text.
QString shownAddress(const QString& address);
// Why the server address cannot be asked (not http or https, no host, a query or a fragment that would hide
// the date of the request); empty when it can.
QString serverAddressProblem(const QString& server);

// The text of a reply line as the user is shown it: control characters escaped, cut after `limit`
// characters.
QString shownReplyText(const QString& text, int limit = 200);

// What one reply brought into the history.
struct StoredReply {
    double date = 0;
    // The records appended in one write; empty when the reply had none, or when another program had already
    // stored that date.
    std::vector<TZiehung> records;
    std::optional<ReplyLine> lastLine;  // the line of the last record appended
    bool alreadyStored = false;         // another program stored that date meanwhile: counted as done
    // The unconsumed text of the first line that does not parse, and that whole line; the lines before it are
    // stored. Blank lines hold no drawing and are skipped.
    std::optional<QString> unparsable;
    QString unparsableLine;
    QString error;  // the history could not be written: nothing of the reply is stored
};

// Stores the reply's lines for `date` by one append under the writers' lock, decided against the file as it
// is then: a date the file already ends with counts as done, a date before its newest drawing is an error.
StoredReply storeReply(HistoryFile& history, double date, const QByteArray& body);

// The inputs of a run, taken when it starts; controls that change meanwhile do not change the run.
struct UpdateInputs {
    QString historyPath;
    QString server;
    QString proxyHost, proxyPort;
    double emptyHistoryStart = 0;  // where a run over an empty history starts
    double today = 0;
};

// Completed: the last drawing day was reached or the stop was requested.
enum class UpdateEnd { Completed, UnparsableLine, Failed };

// One run at a time. The caller's event loop drives it: it reports through its signals, and the end of a
// started run is always emitted as `finished`, never from within start().
class UpdateRun : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kAnswerTimeout{30000};
    static constexpr qint64 kMaxBodySize = 1 << 20;

    explicit UpdateRun(QObject* parent = nullptr);
    ~UpdateRun() override;

    // False (nothing started) while a run is under way.
    bool start(const UpdateInputs& inputs);
    // The run ends before its next request; a reply being stored is still stored.
    void stop() { stopRequested_ = true; }
    bool running() const { return running_; }

    // How long one request may take until its whole answer is in, and the largest answer taken.
    void setAnswerTimeout(std::chrono::milliseconds timeout) { answerTimeout_ = timeout; }
    void setMaxBodySize(qint64 bytes) { maxBodySize_ = bytes; }

signals:
    void requesting(double date);
    void statusShown(const QString& panel0);
    // An HTTP answer came in.
    void answered();
    void stored(const ko::StoredReply& reply);
    // `date`: where the run stood: after a normal end the first drawing day after the last date asked for,
    // else the date asked for last. `message`: why a run failed, or the unreadable line. `reason`: the cause
    // of a failure in a few words, for status panel 0 (the message itself when it has no shorter cause).
    void finished(ko::UpdateEnd end, double date, const QString& message, const QString& reason);

private:
    void begin();
    // Asks for the drawing day after date_, or ends the run when that lies after today or a stop was asked.
    void requestNext();
    std::optional<QNetworkProxy> proxy();
    void onAnswer(const HttpAnswer& answer, const QString& failure);
    void showStatus(int status, const QString& reason);
    void storeInBackground(const QByteArray& body);
    void onStored(const StoredReply& reply);
    void end(UpdateEnd how, const QString& message = {}, const QString& reason = {});
    QString requestFailure(const QString& cause) const;

    UpdateInputs inputs_;
    std::unique_ptr<HistoryFile> history_;  // the run's own: the store runs on another thread
    double date_ = 0;
    bool running_ = false;
    bool stopRequested_ = false;
    HttpGet http_;
    QTimer deadline_;
    QThread* storing_ = nullptr;
    std::chrono::milliseconds answerTimeout_ = kAnswerTimeout;
    qint64 maxBodySize_ = kMaxBodySize;
};

}  // namespace ko
