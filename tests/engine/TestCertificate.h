// A self-signed certificate for 127.0.0.1 made with openssl for one test, which its process then trusts
// unless told otherwise.
#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

namespace kotest {

struct TestCertificate {
    QTemporaryDir dir;
    QSslConfiguration server;  // certificate and key for the fixture server
    QString failure;           // why no certificate could be made

    explicit TestCertificate(bool trusted = true) {
        QString key = dir.filePath(QStringLiteral("key.pem")),
                cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(
            QStringLiteral("openssl"),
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
        server.setPeerVerifyMode(QSslSocket::VerifyNone);
        if (!trusted) return;
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        client.addCaCertificates(certificates);
        QSslConfiguration::setDefaultConfiguration(client);
    }
};

}  // namespace kotest
