// KugelOrakelClick and SpeedButton8Click: the drawing update as the main state runs it, its texts and its
// end.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>

#include "history/UpdateRun.h"

namespace ko {

class MainState;

// Who starts the run: without a server address, start-up only says so in panel 0, a button in a message box.
enum class UpdateOrigin { Startup, Button };
enum class UpdateStart { Started, AlreadyRunning, NoServer };

// Status panel 0 at the end of a run that was neither stopped nor failed: how many drawings arrived and the
// date of the newest, or that the history was already up to date.
inline constexpr int kNewDrawingsMessage = 58;
inline constexpr int kUpToDateMessage = 59;

// One update at a time over the state's history file. The caller's event loop drives it: every step changes
// the MainState and emits `changed`, each text of status panel 0 is also emitted as `statusShown`, and the
// end of a started run is always emitted as `finished`, never from within KugelOrakelClick. The run takes
// its dates and settings when it starts; the controls may change freely while it runs.
class DrawingUpdate : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxBodySize = UpdateRun::kMaxBodySize;
    static constexpr const char* kNoServer = "Keine Server-Adresse eingestellt";
    static constexpr const char* kDisclaimer = "Keine Gewähr für die Richtigkeit der Zahlen!";
    // Status panel 0 after the stop button ended a run, in place of the last date's progress.
    static constexpr const char* kStopped = "Aktualisierung gestoppt";
    // Status panel 0 after a failed run, followed by the failure's cause.
    static constexpr const char* kFailed = "Failed : ";

    explicit DrawingUpdate(MainState& state, QObject* parent = nullptr);
    ~DrawingUpdate() override;

    UpdateStart KugelOrakelClick(UpdateOrigin origin = UpdateOrigin::Button);
    // The stop button: hides itself; the run ends before its next request.
    void SpeedButton8Click();
    bool running() const;

    void setAnswerTimeout(std::chrono::milliseconds timeout) { run_.setAnswerTimeout(timeout); }
    void setMaxBodySize(qint64 bytes) { run_.setMaxBodySize(bytes); }

signals:
    void statusShown(const QString& panel0);
    void changed();
    void finished(ko::UpdateEnd end);

private:
    void setPanel0(const QString& text);
    void showStored(const StoredReply& reply);
    void onFinished(UpdateEnd end, double date, const QString& message, const QString& reason);
    // Panel 0 at the end of a run: it stands until the next action, and is no progress text of orakel update.
    void setEndText(const QString& text);
    // The closing sentence of a run that went through: drawings arrived, or none were due.
    QString closingSentence() const;

    MainState& state_;
    UpdateRun run_;
    // What the run under way brought so far, and the last failure a reply reported (the run goes on after
    // it).
    int arrived_ = 0;
    double newest_ = 0;
    QString replyFailure_;
};

}  // namespace ko
