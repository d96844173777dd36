// The certificate of the HTTPS fixture server.
#include "support/TestCertificate.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>

namespace kotest {

// Has openssl write a fresh key and certificate into the temporary folder, then loads both into
// the server configuration. If openssl fails, failure holds its error output and server is left
// without a certificate, so a test must look at failure first.
TestCertificate::TestCertificate(bool trusted) {
    QString key = dir.filePath(QStringLiteral("key.pem")), cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        failure = QStringLiteral("openssl could not make a certificate: ") +
                  QString::fromLocal8Bit(openssl.readAllStandardError());
        return;
    }
    QList<QSslCertificate> certificates = QSslCertificate::fromPath(cert);
    QFile keyFile(key);
    keyFile.open(QIODevice::ReadOnly);
    server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(certificates.value(0));
    server.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    // The server asks its clients for no certificate.
    server.setPeerVerifyMode(QSslSocket::VerifyNone);
    if (!trusted) return;
    // The default configuration is copied, extended and set again, so it keeps the authorities it
    // had. The change holds for the whole process and outlasts this object.
    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    client.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(client);
}

}  // namespace kotest
