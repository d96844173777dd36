// The check of a script template for a newer version on the maker's server, before the script choice closes.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>

class QNetworkReply;

namespace ko {

// The address of a template's newer version: the server's folder, the template's file name and ".txt" (for
// Swiss.hks ".../Swiss.hks.txt"). Empty unless the server address is an https address.
QUrl templateUpdateUrl(const QString& scriptServer, const QString& templatePath);

// Whether a reply may replace a template: a text type other than HTML when it names one, bytes of text only
// (no control characters besides tab, line ends and form feed), something besides blanks, and no HTML page
// (a document type or a page's opening tag as the first non-blank characters, after a byte-order mark).
bool isTemplateText(const QString& contentType, const QByteArray& body);

enum class TemplateUpdateEnd { Replaced, NotNewer, Failed };

// One GET over https. The template is replaced only by a complete reply of status 200, of at most kMaxSize
// bytes, that is text and whose Last-Modified is later than the template's modification time; the body goes
// to a temporary file beside the template that is renamed over it. Anything else leaves the template as it
// was; failures are not reported to the user. The caller's event loop drives it; `finished` comes once per
// started check, never from within start().
class TemplateUpdate : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxSize = 1 << 20;
    static constexpr std::chrono::milliseconds kTimeout{15000};

    explicit TemplateUpdate(QObject* parent = nullptr);
    ~TemplateUpdate() override;

    // False (and nothing asked) when the address is not https or the template does not exist.
    bool start(const QString& scriptServer, const QString& templatePath);
    // Ends a check under way; `finished` then says Failed.
    void abort();
    bool running() const { return reply_ != nullptr; }
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

signals:
    void finished(ko::TemplateUpdateEnd end);

private:
    void onReadyRead();
    void onFinished();
    TemplateUpdateEnd replaceIfNewer(QNetworkReply* reply);

    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    QString templatePath_;
    QTimer deadline_;
    std::chrono::milliseconds timeout_ = kTimeout;
};

}  // namespace ko
