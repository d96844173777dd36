// A loopback HTTP or HTTPS server run by the test's own event loop: scripted answers, also silent, cut off,
// oversized.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kotest {

// QNetworkAccessManager, QTcpServer and QProcess need an application object; the test binaries have none.
void ensureApplication();

// Runs the event loop until `done` is true or the safety limit passed; false when it passed.
bool spinUntil(const std::function<bool()>& done, int limitMs = 20000);

struct FixtureRequest {
    QByteArray method, target;
    std::map<QByteArray, QByteArray> headers;  // names in lower case
};

struct FixtureAnswer {
    QByteArray raw;       // written as it is
    bool silent = false;  // write nothing and keep the connection open

    static FixtureAnswer http(int status, const QByteArray& reason, const QByteArray& body,
                              const QByteArray& extraHeaders = {});
    static FixtureAnswer ok(const QByteArray& body);
    static FixtureAnswer notYet();
    // Announces more than it sends, then closes the connection.
    static FixtureAnswer cutOff(const QByteArray& body);
    static FixtureAnswer silence();
};

class FixtureHttpServer {
public:
    using Handler = std::function<FixtureAnswer(const FixtureRequest&)>;

    // With a TLS configuration (certificate and key) it speaks HTTPS.
    explicit FixtureHttpServer(Handler handler, std::optional<QSslConfiguration> tls = std::nullopt);

    quint16 port() const;
    QString url() const;
    const QList<FixtureRequest>& requests() const { return requests_; }
    // The Datum of every request, in order.
    QStringList datums() const;

private:
    void acceptAll();
    static FixtureRequest parse(const QByteArray& head);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    Handler handler_;
    QList<FixtureRequest> requests_;
};

}  // namespace kotest
