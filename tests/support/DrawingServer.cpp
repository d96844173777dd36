// orakel-server as its own process.
#include "support/DrawingServer.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>

namespace kotest {

// Starts orakel-server as a child process and follows it through its standard error, collected in
// log_. The constructor waits until the log names the address, which fills url and port; get()
// needs that port. datums() reads the requests back from the same log.
DrawingServer::DrawingServer(const QString& dataFile, quint16 listenOn, const QStringList& options) {
    process_.setReadChannel(QProcess::StandardError);
    process_.start(
        toolPath(QStringLiteral("orakel-server")),
        QStringList{QStringLiteral("--data"), dataFile, QStringLiteral("--port"), QString::number(listenOn)} +
            options);
    static const QRegularExpression serving(QStringLiteral("at (http://127\\.0\\.0\\.1:(\\d+))/"));
    waitForLog([&] {
        // Matches against the whole log, so an address split over two reads is still found.
        auto m = serving.match(log_);
        if (m.hasMatch()) url = m.captured(1), port = m.captured(2).toUShort();
        return m.hasMatch();
    });
}
DrawingServer::~DrawingServer() { stop(); }

QStringList DrawingServer::datums() {
    get("/after-the-run");
    // The marker request is logged after the earlier ones, so once it appears their lines are
    // there too.
    waitForLog([&] { return log_.contains(QStringLiteral("/after-the-run")); });
    static const QRegularExpression datum(QStringLiteral("Datum=(\\d{8}) "));
    QStringList list;
    for (auto it = datum.globalMatch(log_); it.hasNext();) list << it.next().captured(1);
    list.sort();
    return list;
}

std::pair<QByteArray, QByteArray> DrawingServer::get(const QByteArray& target) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000)) return {};
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    // The request asks for the connection to be closed, which ends this loop; the read after it
    // fetches what is left.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    answer += socket.readAll();
    qsizetype head = answer.indexOf("\r\n\r\n");
    return {answer.left(answer.indexOf("\r\n")), head < 0 ? QByteArray() : answer.mid(head + 4)};
}

int DrawingServer::stop(int signal) {
    // A repeated call, such as the destructor's after an explicit stop(), just returns the exit
    // code.
    if (process_.state() == QProcess::NotRunning) return process_.exitCode();
    ::kill(static_cast<pid_t>(process_.processId()), signal);
    if (!process_.waitForFinished(10000)) process_.kill();
    log_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}
bool DrawingServer::running() {
    process_.waitForFinished(500);
    return process_.state() != QProcess::NotRunning;
}

void DrawingServer::waitForLog(const std::function<bool()>& found) {
    // One deadline of ten seconds for all reads together; it passes without an error, leaving url
    // empty and port 0.
    QDeadlineTimer deadline(10000);
    while (!found() && !deadline.hasExpired() &&
           process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
        log_ += QString::fromLocal8Bit(process_.readAllStandardError());
}

}  // namespace kotest
