// The loopback fixture server and the event loop helpers of the tests.
#include "support/FixtureHttpServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace kotest {

// Gives tests a small HTTP or HTTPS server on the loopback address, run by the event loop of the
// test's thread. acceptAll() gathers each request, parse() takes it apart, and the handler picks
// the FixtureAnswer to send. Nothing is answered unless events are processed, which spinUntil()
// does while it waits for a condition.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    // Static because QCoreApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);  // lives as long as the test process
}

// Checks the condition every 5 ms until it holds or the limit is reached. The last check decides,
// so a condition met just at the limit still counts.
bool spinUntil(const std::function<bool()>& done, int limitMs) {
    QEventLoop loop;
    QTimer poll;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    limit.start(limitMs);
    if (!done()) loop.exec();
    return done();
}

FixtureAnswer FixtureAnswer::http(int status, const QByteArray& reason, const QByteArray& body,
                                  const QByteArray& extraHeaders) {
    return {"HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/plain\r\n" +
                "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" +
                extraHeaders + "\r\n" + body,
            false};
}
FixtureAnswer FixtureAnswer::ok(const QByteArray& body) { return http(200, "OK", body); }

FixtureAnswer FixtureAnswer::notYet() { return http(500, "Internal Server Error", "Keine Ziehung\r\n"); }

// Promises 1000 bytes more than it sends, so the client sees the connection end in the middle of
// the body.
FixtureAnswer FixtureAnswer::cutOff(const QByteArray& body) {
    return {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size() + 1000) +
                "\r\nConnection: close\r\n\r\n" + body,
            false};
}

FixtureAnswer FixtureAnswer::silence() { return {{}, true}; }

FixtureHttpServer::FixtureHttpServer(Handler handler, std::optional<QSslConfiguration> tls)
    : handler_(std::move(handler)) {
    ensureApplication();
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        server_ = std::move(server);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    // Port 0 lets the system choose a free one; port() tells which.
    server_->listen(QHostAddress::LocalHost, 0);
    // A TLS connection is pending only once its handshake is done.
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] { acceptAll(); });
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(),
                     [this] { acceptAll(); });
    tls_ = tls.has_value();
}

quint16 FixtureHttpServer::port() const { return server_->serverPort(); }

QString FixtureHttpServer::url() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? "https" : "http").arg(port());
}
// One entry per request, in order of arrival, empty where there is no Datum. The value runs to the
// end of the target, including any parameters after it.
QStringList FixtureHttpServer::datums() const {
    QStringList list;
    for (const FixtureRequest& r : requests_) {
        qsizetype at = r.target.indexOf("Datum=");
        list << (at < 0 ? QString() : QString::fromLatin1(r.target.mid(at + 6)));
    }
    return list;
}

void FixtureHttpServer::acceptAll() {
    // Takes all waiting connections, so when both signals report the same one, the second call
    // finds nothing.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // A request may arrive in pieces; they are kept in the buffer until the blank line
            // ends the head.
            qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            FixtureRequest request = parse(buffer->left(end));
            buffer->clear();
            requests_ << request;
            FixtureAnswer answer = handler_(request);
            // The socket stays open without a reply, so the client runs into its own timeout.
            if (answer.silent) return;
            socket->write(answer.raw);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Splits at line feeds and trims away the carriage returns. Header names are stored in lower case;
// a missing method or target comes out empty.
FixtureRequest FixtureHttpServer::parse(const QByteArray& head) {
    QList<QByteArray> lines = head.split('\n');
    FixtureRequest request;
    QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    return request;
}

}  // namespace kotest
