// orakel-server run as its own process for the end-to-end tests.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <csignal>
#include <functional>

#include "RunTool.h"

namespace kotest {

// orakel-server on a free loopback port, stopped at the end.
class DrawingServer {
public:
    // `listenOn` 0 takes a free port; `options` are further options of orakel-server.
    explicit DrawingServer(const QString& dataFile, quint16 listenOn = 0, const QStringList& options = {}) {
        process_.setReadChannel(QProcess::StandardError);
        process_.start(toolPath(QStringLiteral("orakel-server")),
                       QStringList{QStringLiteral("--data"), dataFile, QStringLiteral("--port"),
                                   QString::number(listenOn)} +
                           options);
        static const QRegularExpression serving(QStringLiteral("at (http://127\\.0\\.0\\.1:(\\d+))/"));
        waitForLog([&] {
            auto m = serving.match(log_);
            if (m.hasMatch()) url = m.captured(1), port = m.captured(2).toUShort();
            return m.hasMatch();
        });
    }
    ~DrawingServer() { stop(); }

    QString url;
    quint16 port = 0;

    // The Datum of every request the server logged, after a request of our own has been logged.
    QStringList datums() {
        get("/after-the-run");
        waitForLog([&] { return log_.contains(QStringLiteral("/after-the-run")); });
        static const QRegularExpression datum(QStringLiteral("Datum=(\\d{8}) "));
        QStringList list;
        for (auto it = datum.globalMatch(log_); it.hasNext();) list << it.next().captured(1);
        return list;
    }

    // One GET on its own connection: the status line and the body.
    std::pair<QByteArray, QByteArray> get(const QByteArray& target) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(5000)) return {};
        socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
            answer += socket.readAll();
        answer += socket.readAll();
        qsizetype head = answer.indexOf("\r\n\r\n");
        return {answer.left(answer.indexOf("\r\n")), head < 0 ? QByteArray() : answer.mid(head + 4)};
    }

    int stop(int signal = SIGTERM) {
        if (process_.state() == QProcess::NotRunning) return process_.exitCode();
        ::kill(static_cast<pid_t>(process_.processId()), signal);
        if (!process_.waitForFinished(10000)) process_.kill();
        log_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    const QString& log() const { return log_; }
    // Whether it still runs after its start (a server that cannot listen ends at once).
    bool running() {
        process_.waitForFinished(500);
        return process_.state() != QProcess::NotRunning;
    }

private:
    void waitForLog(const std::function<bool()>& found) {
        QDeadlineTimer deadline(10000);
        while (!found() && !deadline.hasExpired() &&
               process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            log_ += QString::fromLocal8Bit(process_.readAllStandardError());
    }

    QProcess process_;
    QString log_;
};

}  // namespace kotest
