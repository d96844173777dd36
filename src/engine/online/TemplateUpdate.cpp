// The template update: one https GET, and the template replaced only by a complete, newer text.
#include "online/TemplateUpdate.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/Errors.h"
#include "core/TextCodec.h"

namespace ko {

namespace {

// Fetches a newer script template and puts it in place of the local one. start() builds the
// address and sends the request; onReadyRead gathers the body, and onFinished lets replaceIfNewer
// judge it before reporting the end. A reply that ends normally, an abort and the deadline all
// lead through onFinished, and a non-null reply_ marks a check under way. The text tests work on
// raw bytes, without decoding them.
const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
const char* kAccept = "text/html, */*";

}  // namespace

QUrl templateUpdateUrl(const QString& scriptServer, const QString& templatePath) {
    QString base = scriptServer.trimmed();
    if (!base.endsWith(u'/')) base += u'/';
    QUrl folder(base, QUrl::StrictMode);
    if (!folder.isValid() || folder.scheme() != QLatin1String("https") || folder.host().isEmpty()) return {};
    QString name = QFileInfo(templatePath).fileName() + QStringLiteral(".txt");
    // Encoding keeps a "#" or "?" in the file name from being taken as the start of a fragment or
    // query; a blank becomes "%20".
    return folder.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(name))));
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Whether `text` opens with the tag `name` (letters compared without case): "<name" followed by the end, a
// blank, "/" or ">".
bool opensWithTag(QByteArrayView text, QByteArrayView name) {
    // The length is checked first, so that the index and the slice below stay within the text.
    if (text.size() < name.size() + 1 || text[0] != '<') return false;
    if (text.sliced(1, name.size()).compare(name, Qt::CaseInsensitive) != 0) return false;
    if (text.size() == name.size() + 1) return true;
    // The character after the name decides: "<header" does not count as "head", because "e"
    // follows.
    char next = text[name.size() + 1];
    return isBlank(next) || next == '/' || next == '>';
}

// An HTML page, as an error page of a web server begins: a document type or an opening tag of a page.
bool opensAsHtml(QByteArrayView text) {
    if (opensWithTag(text, "!doctype")) {
        // 9 is the length of "<!doctype". The word after it must begin with "html", so another
        // document type is not taken for a page here.
        QByteArrayView rest = text.sliced(9);
        while (!rest.isEmpty() && isBlank(rest[0])) rest = rest.sliced(1);
        return rest.size() >= 4 && rest.first(4).compare("html", Qt::CaseInsensitive) == 0;
    }
    for (const char* tag : {"html", "head", "body", "title"})
        if (opensWithTag(text, tag)) return true;
    return false;
}

}  // namespace

bool isTemplateText(const QString& contentType, const QByteArray& body) {
    // Cuts off parameters: "text/html; charset=utf-8" is compared as "text/html". An empty type
    // passes, leaving the decision to the body.
    const QString type = contentType.section(u';', 0, 0).trimmed();
    if (!type.isEmpty() && !type.startsWith(QLatin1String("text/"), Qt::CaseInsensitive)) return false;
    if (type.compare(QLatin1String("text/html"), Qt::CaseInsensitive) == 0) return false;
    for (char c : body) {
        // Where char is signed, a byte such as 0xE4 would be negative and fall below 0x20; the
        // cast keeps accented letters allowed.
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') return false;
    }
    QByteArrayView text(body);
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    while (!text.isEmpty() && isBlank(text[0])) text = text.sliced(1);
    return !text.isEmpty() && !opensAsHtml(text);
}

TemplateUpdate::TemplateUpdate(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &TemplateUpdate::abort);
}

TemplateUpdate::~TemplateUpdate() {
    if (!reply_) return;
    // Disconnected before the abort, which emits finished and would otherwise run onFinished on an
    // object being destroyed.
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
}

bool TemplateUpdate::start(const QString& scriptServer, const QString& templatePath) {
    // One check at a time, since the body, path and deadline are shared members.
    if (reply_) return false;
    QUrl url = templateUpdateUrl(scriptServer, templatePath);
    if (url.isEmpty() || !QFileInfo(templatePath).isFile()) return false;
    templatePath_ = templatePath;
    body_.clear();
    QNetworkRequest request(url);
    request.setRawHeader("Accept", kAccept);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    // A redirect could lead away from https: it counts as a failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &TemplateUpdate::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &TemplateUpdate::onFinished);
    // The deadline covers the whole transfer; arriving data does not extend it.
    deadline_.start(timeout_);
    return true;
}

void TemplateUpdate::abort() {
    if (reply_) reply_->abort();
}

void TemplateUpdate::onReadyRead() {
    // The limit is inclusive: 1048576 bytes pass, one more aborts. The abort can run onFinished
    // before it returns, so nothing may use reply_ after it.
    body_ += reply_->readAll();
    // What was read stays, so the reply is still seen as too large when it finishes.
    if (body_.size() > kMaxSize) reply_->abort();
}

void TemplateUpdate::onFinished() {
    QNetworkReply* reply = reply_;
    // Picks up bytes not yet read; an aborted reply is already closed.
    if (reply->isOpen()) body_ += reply->readAll();
    deadline_.stop();
    TemplateUpdateEnd result = replaceIfNewer(reply);
    // Cleared before the signal, so a receiver may call start() again at once. The reply is
    // deleted later because its own signal is still being handled.
    reply_ = nullptr;
    reply->deleteLater();
    emit finished(result);
}

TemplateUpdateEnd TemplateUpdate::replaceIfNewer(QNetworkReply* reply) {
    // Without an HTTP answer this is 0. A redirect that is not followed brings no error, so the
    // status test is what turns it away.
    int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200 || body_.size() > kMaxSize ||
        !isTemplateText(reply->header(QNetworkRequest::ContentTypeHeader).toString(), body_))
        return TemplateUpdateEnd::Failed;
    QDateTime serverTime = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    // Looked up again, as the template may have vanished during the transfer.
    QFileInfo local(templatePath_);
    if (!local.isFile()) return TemplateUpdateEnd::Failed;
    // Equal times, or a missing or unreadable Last-Modified, count as not newer. After a
    // replacement the file bears its time of writing, so the same server version is normally not
    // fetched into place again.
    if (!serverTime.isValid() || serverTime <= local.lastModified()) return TemplateUpdateEnd::NotNewer;
    try {
        writeFileBytes(templatePath_, body_, QStringLiteral("Die Script-Vorlage"));
    } catch (const FileError&) {
        return TemplateUpdateEnd::Failed;
    }
    return TemplateUpdateEnd::Replaced;
}

}  // namespace ko
