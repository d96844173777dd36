// The drawing update KugelOrakelClick: one GET per drawing day after the newest drawing, run asynchronously.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

class QNetworkReply;

namespace ko {

class MainState;
struct ReplyLine;

// The drawing day after `date`: Sunday and Wednesday + 3 days, Saturday + 4; a Monday or Tuesday steps to the
// next Wednesday, a Thursday or Friday to the next Saturday. Always later than `date`.
double nextDrawingDay(double date);

// The address asked for the drawings of `date` on the server's base address.
QString drawingRequestUrl(const QString& server, double date);

// Who starts the run: without a server address, start-up only says so in panel 0, a button in a message box.
enum class UpdateOrigin { Startup, Button };
enum class UpdateStart { Started, AlreadyRunning, NoServer };
// Completed: the last drawing day was reached or the stop was requested.
enum class UpdateEnd { Completed, UnparsableLine, Failed };

// One update at a time over the state's history file. The caller's event loop drives it: every step changes
// the MainState and emits `changed`, each text of status panel 0 is also emitted as `statusShown`, and the
// end of a started run is always emitted as `finished`, never from within KugelOrakelClick.
class DrawingUpdate : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kAnswerTimeout{30000};
    static constexpr qint64 kMaxBodySize = 1 << 20;
    static constexpr const char* kNoServer = "Keine Server-Adresse eingestellt";
    static constexpr const char* kDisclaimer = "Keine Gewähr für die Richtigkeit der Zahlen!";
    // Status panel 0 after the stop button ended a run, in place of the last date's progress.
    static constexpr const char* kStopped = "Aktualisierung gestoppt";

    explicit DrawingUpdate(MainState& state, QObject* parent = nullptr);
    ~DrawingUpdate() override;

    UpdateStart KugelOrakelClick(UpdateOrigin origin = UpdateOrigin::Button);
    // The stop button: hides itself; the run ends before its next request.
    void SpeedButton8Click();
    bool running() const;

    // How long one request may take until its whole answer is in, and the largest answer taken.
    void setAnswerTimeout(std::chrono::milliseconds timeout) { answerTimeout_ = timeout; }
    void setMaxBodySize(qint64 bytes) { maxBodySize_ = bytes; }

signals:
    void statusShown(const QString& panel0);
    void changed();
    void finished(ko::UpdateEnd end);

private:
    void begin();
    bool stepDate();
    void requestNext();
    bool applyProxy();
    void onReadyRead();
    void onTimeout();
    void onFinished();
    bool takeBody(QNetworkReply* reply);
    void handleStatus(int status, const QString& reason);
    bool storeLines();
    void storeLine(const ReplyLine& line);

    void setPanel0(const QString& text);
    void restoreButtons();
    void endNormally();
    void endUnparsable(const QString& unconsumed);
    void endFailed(const QString& cause);
    void finish(UpdateEnd end);
    QString requestFailure(const QString& cause) const;

    MainState& state_;
    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    QString abortCause_;  // why the run aborted the request under way
    QTimer deadline_;
    std::chrono::milliseconds answerTimeout_ = kAnswerTimeout;
    qint64 maxBodySize_ = kMaxBodySize;
};

}  // namespace ko
