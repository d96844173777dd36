// orakel-server meets clients as a server on a network does: slow ones, ones that send too much and ones that
// send nonsense. Each client here is a plain socket on 127.0.0.1, bounded in count and time.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "support/DrawingServer.h"
#include "support/TestHistory.h"

namespace {

using kotest::DrawingServer;
using namespace std::string_literals;

const std::string kDrawingRequest = "GET /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210605 HTTP/1.1\r\n";
const std::string kDrawingReply = "20210605,3,11,19,24,35,41,0,1,1;000000;\r\n";

// A client connection that sends and receives exactly what the test says.
class Client {
public:
    explicit Client(quint16 port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }
    // Sends what the socket takes without waiting; false once the server no longer takes anything.
    bool send(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            pollfd fd{fd_, POLLOUT, 0};
            if (::poll(&fd, 1, 200) <= 0) return done > 0;
            ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // Reads what arrives within `ms` milliseconds, or until the server closes the connection.
    void receive(int ms) {
        QDeadlineTimer deadline(ms);
        while (!closed_) {
            pollfd fd{fd_, POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(deadline.remainingTime())) <= 0) return;
            char buffer[4096];
            ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closed_ = true;
                return;
            }
            received_.append(buffer, static_cast<size_t>(n));
        }
    }
    // Waits at most `ms` milliseconds for the server to close the connection.
    bool closedWithin(int ms) {
        receive(ms);
        return closed_;
    }
    const std::string& received() const { return received_; }
    std::string statusLine() const { return received_.substr(0, received_.find("\r\n")); }
    std::string body() const {
        size_t head = received_.find("\r\n\r\n");
        return head == std::string::npos ? std::string() : received_.substr(head + 4);
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::string received_;
};

struct ServerFixture {
    QTemporaryDir dir;
    std::unique_ptr<DrawingServer> server;
    explicit ServerFixture(const QStringList& options = {}) {
        QString data = dir.filePath("ZahlenCH.dat");
        kotest::writeFile(data,
                          kotest::bytesOf({kotest::drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41})}));
        server = std::make_unique<DrawingServer>(data, 0, options);
    }
    quint16 port() const { return server->port; }
};

// Ten clients that send their request a byte at a time hold the server's workers only until the header
// timeout: each is told so and cut off, and a client sending a whole request is answered meanwhile.
TEST(OrakelServerLimits, SlowClientsAreCutOffAtTheHeaderTimeoutAndOthersAreAnswered) {
    ServerFixture f({"--header-timeout", "1"});
    ASSERT_NE(f.port(), 0);
    const std::string trickle = kDrawingRequest + "X-Slow: " + std::string(200, 'a');
    std::vector<std::unique_ptr<Client>> slow;
    for (int i = 0; i < 10; ++i) {
        slow.push_back(std::make_unique<Client>(f.port()));
        ASSERT_TRUE(slow.back()->connected());
        slow.back()->send(trickle.substr(0, 1));
    }
    Client whole(f.port());
    ASSERT_TRUE(whole.send(kDrawingRequest + "Host: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    // Each slow client goes on sending a byte every 200 ms, for at most eight seconds.
    for (size_t tick = 1; tick <= 40; ++tick) {
        bool allCut = true;
        for (auto& client : slow)
            if (!client->closedWithin(0)) {
                client->send(trickle.substr(tick, 1));
                allCut = false;
            }
        whole.receive(200);
        if (allCut && whole.closedWithin(0)) break;
    }
    EXPECT_EQ(whole.statusLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(whole.body(), kDrawingReply);
    for (auto& client : slow) {
        EXPECT_TRUE(client->closedWithin(2000));
        EXPECT_EQ(client->statusLine(), "HTTP/1.1 408 Request Timeout");
        EXPECT_EQ(client->body(), "Die Anfrage kam nicht rechtzeitig\r\n");
    }
    EXPECT_EQ(f.server->stop(), 0);
    EXPECT_EQ(f.server->log().count(QStringLiteral(" 408\n")), 10) << f.server->log().toStdString();
}

// Requests that would take the server's memory are refused as soon as they are too large; the server does
// not wait for the rest of them.
TEST(OrakelServerLimits, OversizedRequestsAreRefusedBeforeTheyAreReadWhole) {
    ServerFixture f;
    struct Case {
        const char* what;
        std::string start;
        std::string more;  // sent again and again, up to 4 MiB
        const char* status;
        const char* body;
    };
    const Case cases[] = {
        {"endless header lines", kDrawingRequest + "Host: 127.0.0.1\r\n",
         "X-Fill: " + std::string(1000, 'a') + "\r\n", "HTTP/1.1 431 Request Header Fields Too Large",
         "Die Kopfzeilen der Anfrage sind zu lang\r\n"},
        {"an endless request line", "GET /zahlen/", std::string(1000, 'a'),
         "HTTP/1.1 431 Request Header Fields Too Large", "Die Kopfzeilen der Anfrage sind zu lang\r\n"},
        {"a 400 MB body",
         "POST /zahlen/lotto_neu.asp HTTP/1.1\r\nHost: x\r\nContent-Length: 400000000\r\n\r\n",
         std::string(1000, 'b'), "HTTP/1.1 413 Payload Too Large",
         "Eine Anfrage nach Ziehungen hat keinen Inhalt\r\n"},
        {"a drawing request with a chunked body",
         kDrawingRequest + "Host: x\r\nTransfer-Encoding: chunked\r\n\r\n",
         "3e8\r\n" + std::string(1000, 'c') + "\r\n", "HTTP/1.1 413 Payload Too Large",
         "Eine Anfrage nach Ziehungen hat keinen Inhalt\r\n"},
    };
    constexpr size_t kLimit = 4 << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Client client(f.port());
        ASSERT_TRUE(client.send(c.start));
        size_t sent = c.start.size();
        while (sent < kLimit && client.received().empty() && client.send(c.more)) {
            sent += c.more.size();
            client.receive(0);
        }
        EXPECT_LT(sent, kLimit);
        EXPECT_TRUE(client.closedWithin(5000));
        EXPECT_EQ(client.statusLine(), c.status);
        EXPECT_EQ(client.body(), c.body);
    }
}

// A malformed request is answered with a fixed text, whatever it held, and the connection closes.
TEST(OrakelServerLimits, MalformedRequestsGetAFixedText) {
    ServerFixture f;
    struct Case {
        std::string request;
        const char* body;
    };
    const Case cases[] = {
        {"GET /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=%00%1B%5B2J HTTP/1.1\r\nConnection: "
         "close\r\n\r\n",
         "Datum=yyyymmdd erwartet\r\n"},
        {"GET /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=%1B]0;owned%07 HTTP/1.1\r\nConnection: "
         "close\r\n\r\n",
         "Datum=yyyymmdd erwartet\r\n"},
        {"NONSENSE\r\n\r\n", "Fehlerhafte Anfrage\r\n"},
        {"GET /\x1b[2J HTTP/9.9\r\n\r\n", "Fehlerhafte Anfrage\r\n"},
        {kDrawingRequest + "a header without its colon\r\n\r\n", "Fehlerhafte Anfrage\r\n"},
        {kDrawingRequest + "Host: x\r\nContent-Length: many\r\n\r\n", "Fehlerhafte Anfrage\r\n"},
        {"GET /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210605 HTTP/1.1\nHost: x\n\n",
         "Fehlerhafte Anfrage\r\n"},
        {kDrawingRequest + "X: \0\r\n\r\n"s, "Fehlerhafte Anfrage\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Client client(f.port());
        ASSERT_TRUE(client.send(c.request));
        EXPECT_TRUE(client.closedWithin(3000));
        EXPECT_EQ(client.statusLine(), "HTTP/1.1 400 Bad Request");
        EXPECT_EQ(client.body(), c.body);
    }
}

// A client that asks for "Connection: close" (the word in any case, alone or in a list) finds the connection
// closed after an error reply; a client that does not may send its next request on the same connection.
TEST(OrakelServerLimits, TheConnectionClosesAfterAnErrorReplyWhenTheClientAskedForIt) {
    ServerFixture f;
    struct Case {
        std::string request;
        const char* status;
    };
    const Case cases[] = {
        {"GET /nowhere HTTP/1.1\r\n", "HTTP/1.1 404 Not Found"},
        {"GET /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=2021069 HTTP/1.1\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"GET /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210609 HTTP/1.1\r\n",
         "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        for (const char* connection : {"close", "Close", "keep-alive, CLOSE"}) {
            SCOPED_TRACE(c.request + connection);
            Client client(f.port());
            ASSERT_TRUE(client.send(c.request + "Host: x\r\nConnection: " + connection + "\r\n\r\n"));
            EXPECT_TRUE(client.closedWithin(3000));
            EXPECT_EQ(client.statusLine(), c.status);
            EXPECT_NE(client.received().find("\r\nConnection: close\r\n"), std::string::npos);
        }
        // Without it, a second request sent at once on the same connection is answered too.
        SCOPED_TRACE(c.request);
        Client client(f.port());
        ASSERT_TRUE(client.send(c.request + "Host: x\r\n\r\n" + kDrawingRequest +
                                "Host: x\r\nConnection: close\r\n\r\n"));
        EXPECT_TRUE(client.closedWithin(3000));
        EXPECT_EQ(client.statusLine(), c.status);
        EXPECT_NE(client.received().find("\r\n\r\n" + kDrawingReply), std::string::npos) << client.received();
    }
}

}  // namespace
