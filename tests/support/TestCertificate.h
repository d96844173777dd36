// A self-signed certificate for 127.0.0.1 made with openssl for one test, which its process then trusts
// unless told otherwise.
#pragma once

#include <QSslConfiguration>
#include <QTemporaryDir>

namespace kotest {

struct TestCertificate {
    QTemporaryDir dir;
    QSslConfiguration server;  // certificate and key for the fixture server
    QString failure;           // why no certificate could be made

    explicit TestCertificate(bool trusted = true);
};

}  // namespace kotest
