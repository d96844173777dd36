// orakel update against the built orakel-server and against misbehaving servers; orakel-server's own answers.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <csignal>

#include "formats/DrawingCsv.h"
#include "history/ReplyLine.h"
#include "support/DrawingServer.h"
#include "support/FixtureHttpServer.h"
#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

using kotest::drawing;
using kotest::DrawingServer;

// The drawings of the server: two on 5 June, none on 9 June.
std::vector<ko::TZiehung> served() {
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 0, 3, 5, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 0, 4, 7, {0, 4, 1, 9, 3, 7}),
            drawing(QDate(2021, 6, 5), {4, 12, 20, 25, 36, 42}, 0, 5, 8, {9, 8, 7, 6, 5, 4}),
            drawing(QDate(2021, 6, 12), {5, 6, 7, 8, 9, 10}, 0, 1, 2, {})};
}

QByteArray csvOf(const std::vector<ko::TZiehung>& records) {
    QByteArray text = "date;n1;n2;n3;n4;n5;n6;extra;lucky;replay;joker\n";
    for (const ko::TZiehung& z : records) text += ko::drawingCsvLine(z).toLatin1() + '\n';
    return text;
}

QString receivedFor(std::initializer_list<ko::TZiehung> records) {
    qsizetype bytes = 0;
    for (const ko::TZiehung& z : records) bytes += ko::formatReplyLine(z, u"20210101").size() + 2;
    return QStringLiteral("Received %1 bytes").arg(bytes);
}

struct UpdateFixture {
    QTemporaryDir dir;
    QString home = dir.filePath(QStringLiteral("home"));
    UpdateFixture(const std::vector<ko::TZiehung>& history, bool withFile = true) {
        kotest::ensureApplication();
        QDir().mkpath(home);
        if (withFile) kotest::writeFile(historyPath(), kotest::bytesOf(history));
    }
    QString historyPath() const { return home + QStringLiteral("/ZahlenCH.dat"); }
    QString data(const std::vector<ko::TZiehung>& records) {
        QString path = dir.filePath(QStringLiteral("drawings.csv"));
        kotest::writeFile(path, csvOf(records));
        return path;
    }
    QStringList args(const QString& today, const QStringList& more) const {
        return QStringList{QStringLiteral("--home"), home, QStringLiteral("--today"), today,
                           QStringLiteral("update")} +
               more;
    }
    // orakel runs while this process serves the fixture servers.
    kotest::ToolResult runServing(const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(kotest::toolEnvironment());
        process.start(kotest::toolPath(QStringLiteral("orakel")), arguments);
        kotest::spinUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
        kotest::ToolResult result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    std::vector<ko::TZiehung> records() const { return ko::HistoryFile(historyPath()).snapshot()->records; }
};

TEST(OrakelUpdate, FetchesEveryDrawingDayFromTheServer) {
    UpdateFixture f({drawing(QDate(2021, 5, 29), {1, 2, 3, 4, 5, 6})});
    const auto kServed = served();
    DrawingServer server(f.data(kServed));
    auto r = kotest::runTool(QStringLiteral("orakel"),
                             f.args(QStringLiteral("2021-06-12"), {"--server", server.url}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.lines(), (QStringList{"Loading", receivedFor({kServed[0]}),                         //
                                      "Loading", receivedFor({kServed[1], kServed[2]}),             //
                                      "Loading", "Received 29 bytes", "09.06.2021 noch nicht da!",  //
                                      "Loading", receivedFor({kServed[3]}),                         //
                                      "Label29: Sa 12.06.21    5  6  7  8  9  10     G:1   R:2"}));
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_EQ(server.datums(), (QStringList{"20210602", "20210605", "20210609", "20210612"}));
    auto records = f.records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(std::vector<ko::TZiehung>(records.begin() + 1, records.end()), kServed);

    // A second run finds nothing due.
    r = kotest::runTool(QStringLiteral("orakel"),
                        f.args(QStringLiteral("2021-06-12"), {"--server", server.url}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines(), QStringList{"Label29: Sa 12.06.21    5  6  7  8  9  10     G:1   R:2"});
}

TEST(OrakelUpdate, AnEmptyHistoryStartsAtTheDateGiven) {
    UpdateFixture f({}, false);
    const auto kServed = served();
    DrawingServer server(f.data(kServed));
    auto r = kotest::runTool(
        QStringLiteral("orakel"),
        f.args(QStringLiteral("2021-06-06"), {"--server", server.url, "--from", "2021-06-03"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(server.datums(), QStringList{"20210605"});
    EXPECT_EQ(f.records(), (std::vector<ko::TZiehung>{kServed[1], kServed[2]}));
}

TEST(OrakelUpdate, WithoutAServerAddress) {
    UpdateFixture f({});
    auto r = kotest::runTool(QStringLiteral("orakel"), f.args(QStringLiteral("2021-06-12"), {}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, QStringLiteral("Keine Server-Adresse eingestellt\n"));
}

TEST(OrakelUpdate, AnUnparsableLineEndsTheRunAfterStoringTheLinesBeforeIt) {
    UpdateFixture f({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})});
    const QByteArray body =
        "1,7,8,9,10,11,12,0,1,2;04193;\r\n1,7,8,9,10,11,12,0,1,2;04x937;\r\nKeine Daten\r\n";
    kotest::FixtureHttpServer server(
        [&](const kotest::FixtureRequest&) { return kotest::FixtureAnswer::ok(body); });
    auto r = f.runServing(f.args(QStringLiteral("2021-06-12"), {"--server", server.url()}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("Keine Daten\n"));
    EXPECT_EQ(r.lines(), (QStringList{"Loading", QStringLiteral("Received %1 bytes").arg(body.size()),
                                      "Label29: Mi 09.06.21    7  8  9  10  11  12     G:1   R:2"}));
    EXPECT_EQ(server.datums(), QStringList{"20210609"});
    auto records = f.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1],
              drawing(QDate(2021, 6, 9), {7, 8, 9, 10, 11, 12}, 0, 1, 2, {}));  // short Joker text
    EXPECT_EQ(records[2], records[1]);                                          // bad Joker text
}

TEST(OrakelUpdate, AConnectionCutMidReplyChangesNothing) {
    UpdateFixture f({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})});
    kotest::FixtureHttpServer server([](const kotest::FixtureRequest&) {
        return kotest::FixtureAnswer::cutOff("1,7,8,9,10,11,12,0,1,2;041937;\r\n");
    });
    QByteArray before = kotest::readFile(f.historyPath());
    auto r = f.runServing(f.args(QStringLiteral("2021-06-12"), {"--server", server.url()}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(
        r.err.startsWith(QStringLiteral("Die Ziehung vom 09.06.2021 konnte nicht vom Server geladen werden")))
        << r.err.toStdString();
    EXPECT_EQ(r.lines(), (QStringList{"Loading", "Label29: "}));
    EXPECT_EQ(kotest::readFile(f.historyPath()), before);
}

// Whatever the server sends, the terminal gets no control sequence of it; a blank line is no drawing and is
// skipped; a run that ends early says why.
TEST(OrakelUpdate, RepliesAtTheirEdges) {
    const QByteArray line = "1,7,8,9,10,11,12,0,1,2;041937;\r\n";
    struct Case {
        const char* name;
        kotest::FixtureAnswer june9, june12;
        int exitCode;
        QString printed;  // one of the lines printed
        QString err;
        size_t stored;
    };
    const Case cases[] = {
        {"a status text with control codes", kotest::FixtureAnswer::http(301, "\x1b]0;owned\x07\x1b[2J", {}),
         kotest::FixtureAnswer::notYet(), 0, "Failed : 301 \\x1b]0;owned\\x07\\x1b[2J", "", 0},
        {"a body of one line break", kotest::FixtureAnswer::ok("\r\n"), kotest::FixtureAnswer::ok(line), 0,
         "Received 2 bytes", "", 1},
        {"a blank line between two drawings", kotest::FixtureAnswer::ok(line + "\r\n" + line),
         kotest::FixtureAnswer::ok(" \r\n"), 0, "Received 3 bytes", "", 2},
        {"a line that ends early", kotest::FixtureAnswer::ok(line + "1,2,3,4,5,6,7,8,9,\r\n"),
         kotest::FixtureAnswer::ok(line), 1, "Label29: Mi 09.06.21 ",
         "Die Antwort für den 09.06.2021 enthält eine unvollständige Zeile: \"1,2,3,4,5,6,7,8,9,\"\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateFixture f({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})});
        kotest::FixtureHttpServer server([&](const kotest::FixtureRequest& request) {
            return request.target.endsWith("20210609") ? c.june9 : c.june12;
        });
        auto r = f.runServing(f.args(QStringLiteral("2021-06-12"), {"--server", server.url()}));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        const QStringList lines = r.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& printed) {
            return printed.startsWith(c.printed);
        })) << r.out.toStdString();
        EXPECT_EQ(r.err, c.err);
        const QString printed = r.out + r.err;
        EXPECT_TRUE(std::none_of(printed.begin(), printed.end(), [](QChar ch) {
            return ch != u'\n' && ch.category() == QChar::Other_Control;
        })) << printed.toStdString();
        EXPECT_EQ(f.records().size(), 1 + c.stored);
    }
}

TEST(OrakelUpdate, NeverPrintsTheUserAndPasswordOfTheAddress) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    const QString addresses[] = {QStringLiteral("http://alice:s3cret@127.0.0.1:%1/").arg(port),
                                 QStringLiteral("ftp://alice:s3cret@127.0.0.1/")};
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        UpdateFixture f({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})});
        auto r = kotest::runTool(QStringLiteral("orakel"),
                                 f.args(QStringLiteral("2021-06-12"), {"--server", address}));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("127.0.0.1"))) << r.err.toStdString();
        EXPECT_FALSE((r.out + r.err).contains(QStringLiteral("s3cret"))) << r.err.toStdString();
        EXPECT_FALSE((r.out + r.err).contains(QStringLiteral("alice"))) << r.err.toStdString();
    }
}

TEST(OrakelServer, AnswersByDateAndPath) {
    UpdateFixture f({});
    DrawingServer server(f.data(served()));
    auto [status, body] = server.get("/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210605");
    EXPECT_EQ(status, "HTTP/1.1 200 OK");
    EXPECT_EQ(body, "20210605,3,11,19,24,35,41,0,4,7;041937;\r\n20210605,4,12,20,25,36,42,0,5,8;987654;\r\n");
    std::tie(status, body) = server.get("/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210609");
    EXPECT_EQ(status, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(body, "Keine Ziehung am 09.06.2021\r\n");
    for (const char* datum : {"20210230", "2021069", "202106090", "2021-6-9", "abcdefgh", ""})
        EXPECT_EQ(server.get(QByteArray("/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=") + datum).first,
                  "HTTP/1.1 400 Bad Request")
            << datum;
    EXPECT_EQ(server.get("/zahlen/lotto_neu.asp?Datum=20210605").first, "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(server.get("/zahlen/other.asp?Programm=OrakelCH&Datum=20210605").first,
              "HTTP/1.1 404 Not Found");
    EXPECT_EQ(server.get("/").first, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(server.stop(SIGINT), 0);
    EXPECT_TRUE(
        server.log().contains(QStringLiteral("GET /zahlen/other.asp?Programm=OrakelCH&Datum=20210605 404")));
    EXPECT_TRUE(server.log().endsWith(QStringLiteral("stopped\n")));
}

TEST(OrakelServer, ServesAHistoryFileAndReadsItAgainWhenItChanges) {
    UpdateFixture f({});
    QString data = f.dir.filePath(QStringLiteral("served.dat"));
    const auto kServed = served();
    kotest::writeFile(data, kotest::bytesOf({kServed[0]}));
    DrawingServer server(data);
    const QByteArray june12 = "/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210612";
    EXPECT_EQ(server.get(june12).first, "HTTP/1.1 500 Internal Server Error");
    kotest::writeFile(data, kotest::bytesOf(kServed));
    EXPECT_EQ(server.get(june12).second, "20210612,5,6,7,8,9,10,0,1,2;000000;\r\n");
    // A file that cannot be read any more leaves the drawings read before.
    kotest::writeFile(data, "date\nkaputt\n");
    EXPECT_EQ(server.get(june12).first, "HTTP/1.1 200 OK");
    EXPECT_EQ(server.stop(), 0);
    EXPECT_TRUE(server.log().contains(QStringLiteral("Zeile 2")));
}

// A port one server listens on is not shared with a second one: it ends at once, the first keeps answering.
TEST(OrakelServer, ListensOnItsPortAlone) {
    UpdateFixture f({});
    QString data = f.data(served());
    DrawingServer first(data);
    ASSERT_NE(first.port, 0);
    DrawingServer second(data, first.port);
    EXPECT_FALSE(second.running());
    EXPECT_EQ(second.stop(), 1);
    EXPECT_TRUE(second.log().contains(QStringLiteral("cannot listen"))) << second.log().toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first.get("/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210605").first,
                  "HTTP/1.1 200 OK");
}

// A drawings file in UTF-16 holds zero bytes, yet its byte-order mark says it is text.
TEST(OrakelServer, ReadsADrawingsFileWithAByteOrderMarkAsText) {
    UpdateFixture f({});
    QString data = f.dir.filePath(QStringLiteral("utf16.csv"));
    QString text = QString::fromLatin1(csvOf(served()));
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    kotest::writeFile(data, utf16);
    DrawingServer server(data);
    EXPECT_EQ(server.get("/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210612").second,
              "20210612,5,6,7,8,9,10,0,1,2;000000;\r\n");
}

// Each request is one line of the log in a fixed form: what the client sent cannot take the place of the
// status nor reach the terminal as a control sequence.
TEST(OrakelServer, LogsEachRequestOnOneEscapedLine) {
    UpdateFixture f({});
    DrawingServer server(f.data(served()));
    server.get("/zahlen%2F%1%3F?x=%2");
    server.get("/\x1b[2Jzahlen");
    EXPECT_EQ(server.stop(), 0);
    EXPECT_TRUE(server.log().contains(QStringLiteral("GET /zahlen%2F%1%3F?x=%2 404\n")))
        << server.log().toStdString();
    EXPECT_FALSE(server.log().contains(u'\x1b'));
    EXPECT_TRUE(server.log().contains(QStringLiteral("\\x1b[2Jzahlen"))) << server.log().toStdString();
}

}  // namespace
