// The HTTP GET of the drawing update: the request, the answer's parts read one after another, strictly.
#include "history/HttpGet.h"

#include <QNetworkCookie>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>
#include <cctype>
#include <optional>

#include "core/TextCodec.h"

namespace ko {

namespace {

// A status line or header longer than this is not an answer of a drawing server.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;

QString notHttp() { return QStringLiteral("Die Antwort ist keine HTTP-Antwort."); }
QString badChunks() { return QStringLiteral("Die Antwort ist falsch in Stücke geteilt."); }

QString tooLarge(qint64 maxBody) {
    // The MiB form is used only for a whole multiple of 1048576: 8388608 reads "8 MiB", while
    // 1000000 reads "1000000 Bytes".
    QString size = maxBody % (1 << 20) == 0 ? QStringLiteral("%1 MiB").arg(maxBody >> 20)
                                            : QStringLiteral("%1 Bytes").arg(maxBody);
    return QStringLiteral("Die Antwort ist größer als %1.").arg(size);
}

// A whole decimal or hexadecimal number of digits only, as the message framing needs it.
std::optional<qint64> digitsValue(const QByteArray& text, int base, int maxDigits) {
    // The digits are checked one by one because toLongLong alone would also take a sign, leading
    // spaces or, in base 16, a "0x". The callers' limits of 18 decimal and 15 hexadecimal digits
    // keep the value inside qint64.
    if (text.isEmpty() || text.size() > maxDigits) return std::nullopt;
    for (char c : text)
        if (!(base == 16 ? std::isxdigit(static_cast<unsigned char>(c))
                         : std::isdigit(static_cast<unsigned char>(c))))
            return std::nullopt;
    bool ok = false;
    qint64 value = text.toLongLong(&ok, base);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

HttpGet::HttpGet(QObject* parent) : QObject(parent) {}

HttpGet::~HttpGet() {
    if (socket_) {
        // Disconnected first, because abort() can emit disconnected at once and would call back
        // into an object being destroyed. No finished signal is sent from here.
        socket_->disconnect(this);
        socket_->abort();
        delete socket_;
    }
}

void HttpGet::start(const QUrl& url, const std::vector<std::pair<QByteArray, QByteArray>>& headers,
                    const QNetworkProxy& proxy, qint64 maxBody) {
    // Everything left of the previous answer is reset, except cookies_, which carries over to this
    // request. Call it only while busy() is false, since socket_ is replaced below without ending
    // an earlier one.
    url_ = url;
    maxBody_ = maxBody;
    answer_ = {};
    buffer_.clear();
    part_ = Part::StatusLine;
    remaining_ = headerBytes_ = 0;
    chunked_ = false;
    contentLength_.clear();

    bool tls = url.scheme() == QStringLiteral("https");
    // A plain request goes to the proxy itself, naming the whole address but for a user and password in it;
    // an encrypted one tunnels through it.
    bool viaProxy = proxy.type() == QNetworkProxy::HttpProxy;
    QByteArray target =
        viaProxy && !tls ? url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                         : url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty()) target = "/";
    request_ = "GET " + target + " HTTP/1.1\r\nHost: " +
               url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    for (const auto& [name, value] : headers) request_ += name + ": " + value + "\r\n";
    QList<QByteArray> cookies;
    for (const QNetworkCookie& cookie : cookies_.cookiesForUrl(url))
        cookies << cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    if (!cookies.isEmpty()) request_ += "Cookie: " + cookies.join("; ") + "\r\n";
    // Asking the server to close the connection is what lets a body without a length or chunks
    // come to an end.
    request_ += "Connection: close\r\n\r\n";

    socket_ = tls ? new QSslSocket(this) : new QTcpSocket(this);
    // For a plain request the proxy is the host connected to, so the socket's own proxy handling
    // must be off; only the TLS socket tunnels.
    socket_->setProxy(viaProxy && tls ? proxy : QNetworkProxy(QNetworkProxy::NoProxy));
    connect(socket_, &QTcpSocket::readyRead, this, &HttpGet::onReadyRead);
    connect(socket_, &QTcpSocket::disconnected, this, &HttpGet::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // The server closing the connection is the regular end of a body without a length, so it
        // is judged by onDisconnected and not reported as an error.
        if (error == QAbstractSocket::RemoteHostClosedError)
            onDisconnected();
        else if (socket_)
            fail(socket_->errorString());
    });
    quint16 port = static_cast<quint16>(url.port(tls ? 443 : 80));
    if (tls) {
        auto* ssl = static_cast<QSslSocket*>(socket_);
        // Over TLS the request waits for the finished handshake, not just for the connection.
        connect(ssl, &QSslSocket::encrypted, this, &HttpGet::sendRequest);
        ssl->connectToHostEncrypted(url.host(), port);
    } else if (viaProxy) {
        connect(socket_, &QTcpSocket::connected, this, &HttpGet::sendRequest);
        socket_->connectToHost(proxy.hostName(), proxy.port());
    } else {
        connect(socket_, &QTcpSocket::connected, this, &HttpGet::sendRequest);
        socket_->connectToHost(url.host(), port);
    }
}

void HttpGet::abort(const QString& failure) {
    // With no request under way nothing is emitted, so a late call does no harm.
    if (socket_) finish(failure);
}

void HttpGet::sendRequest() {
    if (socket_) socket_->write(request_);
}

void HttpGet::onReadyRead() {
    if (!socket_) return;
    buffer_ += socket_->readAll();
    parse();
}

void HttpGet::onDisconnected() {
    if (!socket_) return;
    // Bytes that arrived just before the close may still be unread; they are parsed before
    // deciding whether the answer is whole. Only a body framed by the close may end here.
    buffer_ += socket_->readAll();
    if (!parse() || !socket_) return;
    if (part_ == Part::BodyUntilClose)
        complete();
    else
        fail(QStringLiteral("Die Verbindung wurde vor dem Ende der Antwort getrennt."));
}

// Takes what the buffer holds; false when the answer failed. A line not complete yet waits for more; takeLine
// tells a failure from that by having ended the request.
bool HttpGet::parse() {
    // All progress lives in part_, remaining_ and buffer_, so parsing resumes wherever the last
    // bytes ended. A break goes on with the next part from the same buffer, a return waits for
    // more. With Content-Length 5 and "hel" received, three bytes are taken, remaining_ becomes 2
    // and the next arrival continues in Body.
    QByteArray line;
    for (;;) {
        switch (part_) {
            case Part::StatusLine:
                if (!takeLine(line)) return socket_ != nullptr;
                if (!parseStatusLine(line)) return false;
                break;
            case Part::Headers:
                if (!takeLine(line)) return socket_ != nullptr;
                // The count runs on through interim answers and the trailer, so many short lines
                // cannot exceed the limit together either.
                if ((headerBytes_ += line.size()) > kMaxHeadBytes) return fail(notHttp());
                if (!(line.isEmpty() ? startBody() : parseHeader(line))) return false;
                break;
            case Part::Body: {
                qint64 count = std::min<qint64>(remaining_, buffer_.size());
                if (!takeBody(count)) return false;
                if ((remaining_ -= count) == 0) complete();
                return true;
            }
            case Part::BodyUntilClose:
                // No byte count can end this part; onDisconnected completes it.
                return takeBody(buffer_.size());
            case Part::ChunkSize:
                if (!takeLine(line)) return socket_ != nullptr;
                if (!parseChunkSize(line)) return false;
                break;
            case Part::ChunkData: {
                qint64 count = std::min<qint64>(remaining_, buffer_.size());
                if (!takeBody(count)) return false;
                if ((remaining_ -= count) > 0) return true;
                part_ = Part::ChunkEnd;
                break;
            }
            case Part::ChunkEnd:
                if (!takeLine(line)) return socket_ != nullptr;
                // The line end after the chunk's data must follow directly; other text here means
                // the announced size did not match the data.
                if (!line.isEmpty()) return fail(badChunks());
                part_ = Part::ChunkSize;
                break;
            case Part::Trailer:
                if (!takeLine(line)) return socket_ != nullptr;
                if ((headerBytes_ += line.size()) > kMaxHeadBytes) return fail(notHttp());
                if (line.isEmpty()) {
                    complete();
                    return true;
                }
                break;
            case Part::Done:
                return true;
        }
    }
}

bool HttpGet::takeLine(QByteArray& line) {
    qsizetype end = buffer_.indexOf('\n');
    // An unfinished line may wait for more only up to the limit, so a server that never sends a
    // line end cannot fill the memory.
    if (end < 0) return buffer_.size() > kMaxHeadBytes ? fail(notHttp()) : false;
    // A lone LF ends a line as well as CR LF does.
    line = buffer_.left(end > 0 && buffer_[end - 1] == '\r' ? end - 1 : end);
    buffer_.remove(0, end + 1);
    return true;
}

bool HttpGet::parseStatusLine(const QByteArray& line) {
    // The reason may be missing: "HTTP/1.1 200" gives status 200 and an empty reason.
    static const QRegularExpression statusLine(QStringLiteral("^HTTP/1\\.[01] (\\d{3})(?: (.*))?$"));
    auto match = statusLine.match(QString::fromLatin1(line));
    if (!match.hasMatch()) return fail(notHttp());
    answer_.status = match.captured(1).toInt();
    answer_.reason = match.captured(2);
    part_ = Part::Headers;
    return true;
}

bool HttpGet::parseHeader(const QByteArray& line) {
    qsizetype colon = line.indexOf(':');
    // A colon in first place means an empty name, which is refused like a line without a colon.
    if (colon <= 0) {
        return fail(notHttp());
    }
    QByteArray name = line.left(colon).trimmed().toLower();
    QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "transfer-encoding") {
        if (value.toLower() != "chunked") {
            // The server's text, escaped: it reaches a message and the terminal of orakel update.
            return fail(QStringLiteral("Die Antwort hat eine unbekannte Übertragungskodierung \"%1\".")
                            .arg(escapeControlCharacters(QString::fromLatin1(value.left(200)))));
        }
        chunked_ = true;
    } else if (name == "content-length") {
        // A repeated header is accepted only with the same text, so "5" followed by "05" fails.
        // startBody dereferences the converted value unchecked and relies on this test.
        if (!digitsValue(value, 10, 18) || (!contentLength_.isEmpty() && contentLength_ != value)) {
            return fail(QStringLiteral("Die Antwort hat eine ungültige Längenangabe."));
        }
        contentLength_ = value;
    } else if (name == "set-cookie") {
        // Cookies are stored as soon as their header is read, even if the answer fails later.
        cookies_.setCookiesFromUrl(QNetworkCookie::parseCookies(value), url_);
    }
    return true;
}

bool HttpGet::startBody() {
    if (answer_.status >= 100 && answer_.status < 200) {  // an interim answer: the real one follows
        // The framing headers of the interim answer must not apply to the real one, so they are
        // forgotten before the next status line.
        part_ = Part::StatusLine;
        chunked_ = false;
        contentLength_.clear();
        return true;
    }
    // These statuses never have a body, whatever the headers say; waiting for one would end in a
    // failure.
    if (answer_.status == 204 || answer_.status == 304) {
        complete();
        return true;
    }
    // Chunks take precedence over a Content-Length sent along with them.
    if (chunked_) {
        part_ = Part::ChunkSize;
        return true;
    }
    if (contentLength_.isEmpty()) {
        part_ = Part::BodyUntilClose;
        return true;
    }
    part_ = Part::Body;
    remaining_ = *digitsValue(contentLength_, 10, 18);
    // An announced length that is too large fails before any of the body is taken.
    if (remaining_ > maxBody_) {
        return fail(tooLarge(maxBody_));
    }
    if (remaining_ == 0) complete();
    return true;
}

bool HttpGet::parseChunkSize(const QByteArray& line) {
    // A chunk extension is ignored: "1A;x=1" gives 26 bytes.
    qsizetype extension = line.indexOf(';');
    auto size = digitsValue((extension < 0 ? line : line.left(extension)).trimmed(), 16, 15);
    if (!size) {
        return fail(badChunks());
    }
    // The chunk is added to the body so far, so the limit holds for the sum of the chunks. Fifteen
    // hexadecimal digits stay below 2^60, which leaves the addition room.
    if (answer_.body.size() + *size > maxBody_) {
        return fail(tooLarge(maxBody_));
    }
    remaining_ = *size;
    part_ = *size == 0 ? Part::Trailer : Part::ChunkData;
    return true;
}

bool HttpGet::takeBody(qint64 count) {
    answer_.body += buffer_.left(count);
    buffer_.remove(0, count);
    // For a body that ends with the connection this is the only size check. A body of exactly
    // maxBody_ bytes passes.
    if (answer_.body.size() <= maxBody_) return true;
    return fail(tooLarge(maxBody_));
}

bool HttpGet::fail(const QString& failure) {
    finish(failure);
    return false;
}

void HttpGet::complete() {
    // Set before finish() emits, so that it cannot overwrite the state of a request started by the
    // receiver.
    part_ = Part::Done;
    finish({});
}

void HttpGet::finish(const QString& failure) {
    QTcpSocket* socket = socket_;
    if (!socket) return;
    // Cleared before the signal, so busy() is already false for the receiver and a second finish()
    // returns early. The socket is deleted later because this often runs inside one of its own
    // signals.
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit finished(answer_, failure);
}

}  // namespace ko
