// One HTTP/1.1 GET over its own connection, its answer read strictly: a status line, headers, and a body
// framed by its length, by chunks or by the end of the connection. An answer whose framing is broken is a
// failure, never a shorter body.
#pragma once

#include <QByteArray>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

class QTcpSocket;

namespace ko {

struct HttpAnswer {
    int status = 0;
    QString reason;
    QByteArray body;
};

class HttpGet : public QObject {
    Q_OBJECT

public:
    explicit HttpGet(QObject* parent = nullptr);
    ~HttpGet() override;

    // Starts the request; `proxy` is an HTTP proxy or NoProxy. The cookies the server sets are kept for the
    // next request.
    void start(const QUrl& url, const std::vector<std::pair<QByteArray, QByteArray>>& headers,
               const QNetworkProxy& proxy, qint64 maxBody);
    // Ends the request under way with that failure.
    void abort(const QString& failure);
    bool busy() const { return socket_ != nullptr; }

signals:
    // The whole answer, or (when `failure` is not empty) why there is none.
    void finished(const ko::HttpAnswer& answer, const QString& failure);

private:
    enum class Part {
        StatusLine,
        Headers,
        Body,            // framed by its length
        BodyUntilClose,  // framed by the end of the connection
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailer,
        Done
    };

    void sendRequest();
    void onReadyRead();
    void onDisconnected();
    bool parse();
    bool parseStatusLine(const QByteArray& line);
    bool parseHeader(const QByteArray& line);
    bool startBody();
    bool takeBody(qint64 count);
    bool parseChunkSize(const QByteArray& line);
    // The next line of the buffer without its CR LF; false when it is not complete yet.
    bool takeLine(QByteArray& line);
    bool fail(const QString& failure);  // always false
    void complete();
    void finish(const QString& failure);

    QNetworkCookieJar cookies_;
    QTcpSocket* socket_ = nullptr;
    QUrl url_;
    QByteArray request_;
    QByteArray buffer_;
    HttpAnswer answer_;
    qint64 maxBody_ = 0;
    Part part_ = Part::StatusLine;
    qint64 remaining_ = 0;  // of the body's length or of the current chunk
    qint64 headerBytes_ = 0;
    bool chunked_ = false;
    QByteArray contentLength_;
};

}  // namespace ko
