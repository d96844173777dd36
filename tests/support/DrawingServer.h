// orakel-server run as its own process for the end-to-end tests.
#pragma once

#include <QProcess>
#include <csignal>
#include <functional>
#include <utility>

#include "support/RunTool.h"

namespace kotest {

// orakel-server on a free loopback port, stopped at the end.
class DrawingServer {
public:
    // `listenOn` 0 takes a free port; `options` are further options of orakel-server.
    explicit DrawingServer(const QString& dataFile, quint16 listenOn = 0, const QStringList& options = {});
    ~DrawingServer();
    DrawingServer(const DrawingServer&) = delete;
    DrawingServer& operator=(const DrawingServer&) = delete;

    QString url;
    quint16 port = 0;

    // The Datum of every request the server logged, after a request of our own has been logged, in date
    // order: the server logs a request once its reply is written, so a client that reads the reply and moves
    // on at once may have its next request logged first. (The client's own output shows the order it asked
    // in.)
    QStringList datums();
    // One GET on its own connection: the status line and the body.
    std::pair<QByteArray, QByteArray> get(const QByteArray& target);
    // Stops it with `signal`; its exit code, -1 after a crash.
    int stop(int signal = SIGTERM);
    const QString& log() const { return log_; }
    // Whether it still runs after its start (a server that cannot listen ends at once).
    bool running();

private:
    void waitForLog(const std::function<bool()>& found);

    QProcess process_;
    QString log_;
};

}  // namespace kotest
