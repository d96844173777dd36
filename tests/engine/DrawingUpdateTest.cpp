// The drawing update against a real server on 127.0.0.1: dates, statuses, records, headers, stop, failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QTcpServer>

#include "app/DrawingUpdate.h"
#include "support/FixtureHttpServer.h"
#include "support/TestHistory.h"

namespace {

using kotest::drawing;
using kotest::FixtureAnswer;
using kotest::FixtureRequest;

double day(int y, int m, int d) { return ko::dayCount(QDate(y, m, d)); }

const QByteArray kLine9June = "12345,3,11,19,24,35,41,0,4,7;041937;\r\n";
const QByteArray kTwoLines = "1,1,2,3,4,5,6,0,1,2;111111;\r\n2,7,8,9,10,11,12,0,3,4;222222;\r\n";

QString received(const QByteArray& body) { return QStringLiteral("Received %1 bytes").arg(body.size()); }

// The texts the headers showed each time the update reported a change.
struct Headers {
    QString label29, label77, label13, super6;
    bool operator==(const Headers&) const = default;
};

// A program folder with a history, a server answering by Datum (500 when it has no answer) and an update.
struct UpdateRun {
    kotest::Fixture fixture;
    std::map<QString, FixtureAnswer> answers;
    std::function<void(const FixtureRequest&)> onRequest;
    kotest::FixtureHttpServer server{[this](const FixtureRequest& r) { return answer(r); }};
    ko::DrawingUpdate update{fixture.state};
    ko::MainState& s = fixture.state;
    QStringList panel0;
    QList<Headers> shown;
    std::optional<ko::UpdateEnd> end;

    UpdateRun(const std::vector<ko::TZiehung>& records, QDate today, bool withFile = true)
        : fixture(records, withFile) {
        s.setToday(today);
        s.setDateTimePicker1(ko::dayCount(today));
        s.online().setServer(server.url());
        QObject::connect(&update, &ko::DrawingUpdate::statusShown, [this](const QString& t) { panel0 << t; });
        QObject::connect(&update, &ko::DrawingUpdate::changed, [this] {
            shown << Headers{s.shown().Label29, s.shown().Label77, s.shown().Label13, s.shown().Super6Zahl};
        });
        QObject::connect(&update, &ko::DrawingUpdate::finished, [this](ko::UpdateEnd e) { end = e; });
    }

    FixtureAnswer answer(const FixtureRequest& request) {
        if (onRequest) onRequest(request);
        QString datum = server.datums().last();
        auto found = answers.find(datum);
        return found == answers.end() ? FixtureAnswer::notYet() : found->second;
    }

    ko::UpdateEnd run() {
        EXPECT_EQ(update.KugelOrakelClick(), ko::UpdateStart::Started);
        EXPECT_FALSE(end.has_value()) << "the end comes from the event loop";
        EXPECT_TRUE(kotest::spinUntil([this] { return end.has_value(); }));
        return end.value_or(ko::UpdateEnd::Failed);
    }

    std::vector<ko::TZiehung> records() { return s.history().snapshot()->records; }
    QByteArray fileBytes() { return kotest::readFile(s.historyPath()); }
    ko::QuietHost& host() { return fixture.host; }
    void expectIdle() {
        EXPECT_FALSE(s.updateRunning());
        EXPECT_FALSE(s.updateStopShown());
    }
};

TEST(DrawingDay, StepsToTheNextWednesdayOrSaturday) {
    // Monday 7 June 2021 to Sunday 13 June 2021.
    const std::pair<int, int> steps[] = {{7, 9}, {8, 9}, {9, 12}, {10, 12}, {11, 12}, {12, 16}, {13, 16}};
    for (auto [from, to] : steps) EXPECT_EQ(ko::nextDrawingDay(day(2021, 6, from)), day(2021, 6, to)) << from;
}

TEST(DrawingDay, RequestAddressOnTheServersBase) {
    const QString expected =
        QStringLiteral("http://h:8042/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210605");
    for (const char* base : {"http://h:8042", "http://h:8042/", " h:8042 "})
        EXPECT_EQ(ko::drawingRequestUrl(QString::fromLatin1(base), day(2021, 6, 5)), expected) << base;
}

TEST(DrawingUpdate, RequestsTheDrawingDaysAfterTheNewestUpToToday) {
    UpdateRun r(
        {drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}), drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12})},
        QDate(2021, 6, 10));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);

    EXPECT_EQ(r.server.datums(), QStringList{QStringLiteral("20210609")});
    const FixtureRequest& request = r.server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210609");
    EXPECT_EQ(request.headers.at("accept"), "text/html, */*");
    EXPECT_EQ(request.headers.at("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");

    auto records = r.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2], drawing(QDate(2021, 6, 9), {3, 11, 19, 24, 35, 41}, 0, 4, 7, {0, 4, 1, 9, 3, 7}));
    EXPECT_EQ(r.panel0, (QStringList{QStringLiteral("Loading"), received(kLine9June)}));
    EXPECT_EQ(r.s.statusBar().panel1(), QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!"));
    EXPECT_TRUE(r.shown.contains(Headers{
        QStringLiteral("Mi 09.06.21     3  11  19  24  35  41     G:4   R:7"),
        QStringLiteral("Mi 09.06.21   041937"), QStringLiteral("QS: 133"), QStringLiteral("041937")}));
    // The evaluation at the end shows the newest drawing.
    EXPECT_EQ(r.s.shown().Datum1, day(2021, 6, 9));
    EXPECT_EQ(r.s.shown().Position, 2);
    EXPECT_EQ(r.s.shown().Label35, r.s.shown().Label29);
    EXPECT_TRUE(r.host().messages.isEmpty());
    r.expectIdle();
}

TEST(DrawingUpdate, NothingIsDueWhenTheNextDrawingDayIsAfterToday) {
    UpdateRun r(kotest::juneHistory(), QDate(2021, 6, 9));
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    EXPECT_TRUE(r.server.requests().isEmpty());
    EXPECT_TRUE(r.panel0.isEmpty());
    EXPECT_EQ(r.s.shown().Datum1, day(2021, 6, 9));
    EXPECT_TRUE(r.s.shown().Label29.startsWith(QStringLiteral("Mi 09.06.21")));
    EXPECT_EQ(r.s.shown().Label35, r.s.shown().Label29);
    r.expectIdle();
}

TEST(DrawingUpdate, StatusesAbove200AreShownAndTheRunGoesOn) {
    UpdateRun r({drawing(QDate(2021, 5, 29), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 12));
    r.answers[QStringLiteral("20210605")] = FixtureAnswer::http(404, "Not Found", "weg");
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::http(
        302, "Found", {}, "Location: /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210612\r\n");
    r.answers[QStringLiteral("20210612")] = FixtureAnswer::ok(kTwoLines);
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);

    // The redirect is not followed: each date is asked once.
    EXPECT_EQ(r.server.datums(), (QStringList{"20210602", "20210605", "20210609", "20210612"}));
    EXPECT_EQ(r.panel0, (QStringList{"Loading", "Received 15 bytes", "02.06.2021 noch nicht da!",  //
                                     "Loading", "Received 3 bytes", "Failed : 404 Not Found",      //
                                     "Loading", "Received 0 bytes", "Failed : 302 Found",          //
                                     "Loading", received(kTwoLines)}));
    auto records = r.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], drawing(QDate(2021, 6, 12), {1, 2, 3, 4, 5, 6}, 0, 1, 2, {1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(records[2], drawing(QDate(2021, 6, 12), {7, 8, 9, 10, 11, 12}, 0, 3, 4, {2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(r.host().messages.isEmpty());
}

TEST(DrawingUpdate, AnEmptyHistoryStartsFromThePickersDate) {
    UpdateRun r({}, QDate(2021, 6, 9), false);
    r.s.setDateTimePicker1(day(2021, 6, 3));  // a Thursday
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    EXPECT_EQ(r.server.datums(), (QStringList{"20210605", "20210609"}));
    ASSERT_EQ(r.records().size(), 1u);
    EXPECT_TRUE(r.host().messages.isEmpty());
}

TEST(DrawingUpdate, JokerTextsShortBadOrOpen) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 16));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok("1,1,2,3,4,5,6,0,1,2;04193;\r\n");
    r.answers[QStringLiteral("20210612")] = FixtureAnswer::ok("1,1,2,3,4,5,6,0,1,2;04x937;\r\n");
    r.answers[QStringLiteral("20210616")] = FixtureAnswer::ok("1,1,2,3,4,5,6,0,1,2;041937\r\n");
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    auto records = r.records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].Joker, (std::array<uint8_t, 6>{}));
    EXPECT_EQ(records[2].Joker, (std::array<uint8_t, 6>{}));
    EXPECT_EQ(records[3].Joker, (std::array<uint8_t, 6>{0, 4, 1, 9, 3, 7}));
    QStringList label77;
    for (const Headers& h : r.shown) label77 << h.label77;
    EXPECT_TRUE(label77.contains(QStringLiteral("Mi 09.06.21   04193")));
    EXPECT_TRUE(label77.contains(QStringLiteral("Sa 12.06.21   04x937")));
    EXPECT_TRUE(label77.contains(QStringLiteral("Mi 16.06.21   000000")));  // no ";" after the Joker text
}

// Moving the picker, stepping through the drawings or evaluating while the run is under way changes neither
// the dates it stores nor the date it evaluates at its end.
TEST(DrawingUpdate, TheRunKeepsItsOwnDatesWhileTheControlsMove) {
    UpdateRun r({drawing(QDate(2021, 5, 29), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 12));
    for (const char* d : {"20210602", "20210605", "20210609", "20210612"})
        r.answers[QString::fromLatin1(d)] = FixtureAnswer::ok("1,1,2,3,4,5,6,0,1,2;111111;\r\n");
    int moves = 0;
    QObject::connect(&r.update, &ko::DrawingUpdate::statusShown, [&](const QString& text) {
        if (!text.startsWith(QStringLiteral("Received"))) return;
        switch (moves++ % 3) {
            case 0:
                r.s.setDateTimePicker1(day(2021, 6, 19));
                break;
            case 1:
                r.s.SpeedButton6Click();
                break;
            default:
                r.s.setDateTimePicker1(day(2021, 5, 29));
                r.s.SpeedButton5Click();
        }
    });
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    EXPECT_EQ(moves, 4);
    std::vector<QDate> dates;
    for (const ko::TZiehung& z : r.records()) dates.push_back(ko::dateOf(z.Datum));
    EXPECT_EQ(dates, (std::vector{QDate(2021, 5, 29), QDate(2021, 6, 2), QDate(2021, 6, 5), QDate(2021, 6, 9),
                                  QDate(2021, 6, 12)}));
    EXPECT_EQ(r.s.shown().Datum1, day(2021, 6, 12));  // the evaluation of the run's own last date
    EXPECT_TRUE(r.host().messages.isEmpty());
}

// Another program stored the date while its reply was on the way: the run counts it as done, stores nothing
// twice and goes on.
TEST(DrawingUpdate, ADateAnotherProgramStoredMeanwhileCountsAsDone) {
    UpdateRun r({drawing(QDate(2021, 6, 2), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 9));
    r.answers[QStringLiteral("20210605")] = FixtureAnswer::ok(kTwoLines);
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
    ko::TZiehung other = drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41});
    r.onRequest = [&](const FixtureRequest& request) {
        if (request.target.endsWith("20210605")) ko::HistoryFile(r.s.historyPath()).append({other});
    };
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    EXPECT_EQ(r.server.datums(), (QStringList{"20210605", "20210609"}));
    auto records = r.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], other);
    EXPECT_EQ(records[2].Datum, day(2021, 6, 9));
    EXPECT_TRUE(r.host().messages.isEmpty());
}

// The reply is stored off the caller's thread: while it waits for another writer, the caller's event loop
// runs and the stop button works; the reply is stored once the lock is free and nothing more is asked.
TEST(DrawingUpdate, TheStoreWaitsForOtherWritersWithoutHoldingTheCaller) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 12));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kTwoLines);
    r.answers[QStringLiteral("20210612")] = FixtureAnswer::ok(kLine9June);
    int lock = -1;
    r.onRequest = [&](const FixtureRequest&) {
        if (lock >= 0) return;
        lock = ::open(QFile::encodeName(r.s.historyPath() + ".lock").constData(), O_RDWR | O_CREAT, 0644);
        ::flock(lock, LOCK_EX);
    };
    QByteArray before = r.fileBytes();
    ASSERT_EQ(r.update.KugelOrakelClick(), ko::UpdateStart::Started);
    ASSERT_TRUE(kotest::spinUntil([&] { return r.panel0.contains(received(kTwoLines)); }));
    EXPECT_FALSE(kotest::spinUntil([&] { return r.end.has_value(); }, 300));
    EXPECT_EQ(r.fileBytes(), before);
    r.update.SpeedButton8Click();
    EXPECT_FALSE(r.s.updateStopShown());
    ::close(lock);
    ASSERT_TRUE(kotest::spinUntil([&] { return r.end.has_value(); }));
    EXPECT_EQ(*r.end, ko::UpdateEnd::Completed);
    EXPECT_EQ(r.server.datums(), QStringList{"20210609"});
    EXPECT_EQ(r.records().size(), 3u);
    r.expectIdle();
}

TEST(StoreReply, DecidesAgainstTheFileAsItIsUnderTheLock) {
    struct Case {
        const char* name;
        QDate newest;
        QByteArray body;
        size_t stored;
        bool alreadyStored;
        const char* error;
        const char* unparsable;
    } cases[] = {
        {"after the newest", QDate(2021, 6, 5), kTwoLines, 2, false, "", nullptr},
        {"the newest's date", QDate(2021, 6, 9), kTwoLines, 0, true, "", nullptr},
        {"before the newest", QDate(2021, 6, 12), kTwoLines, 0, false,
         "enthält schon die Ziehung vom 12.06.2021", nullptr},
        {"good lines, then a bad one", QDate(2021, 6, 5), kLine9June + "Kein Zugang\r\n" + kLine9June, 1,
         false, "", "Kein Zugang"},
        {"a bad first line", QDate(2021, 6, 5), "x\r\n" + kLine9June, 0, false, "", "x"},
        // A blank line holds no drawing, wherever it stands.
        {"only a line break", QDate(2021, 6, 5), "\r\n", 0, false, "", nullptr},
        {"blank lines around and between", QDate(2021, 6, 5),
         "\r\n" + kLine9June + "\r\n \t\r\n\n" + kLine9June + "\r\n", 2, false, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kotest::Fixture f({drawing(c.newest, {7, 8, 9, 10, 11, 12})});
        ko::HistoryFile history(f.state.historyPath());
        ko::StoredReply reply = ko::storeReply(history, day(2021, 6, 9), c.body);
        EXPECT_EQ(reply.records.size(), c.stored);
        EXPECT_EQ(reply.alreadyStored, c.alreadyStored);
        EXPECT_TRUE(reply.error.contains(QString::fromUtf8(c.error))) << reply.error.toStdString();
        EXPECT_EQ(reply.unparsable.has_value(), c.unparsable != nullptr);
        EXPECT_EQ(reply.unparsable.value_or(QString()), QString::fromUtf8(c.unparsable ? c.unparsable : ""));
        auto records = history.snapshot()->records;
        ASSERT_EQ(records.size(), 1 + c.stored);
        for (size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i], reply.records[i - 1]);
    }
}

TEST(DrawingUpdate, AnUnparsableLineEndsTheRunAfterTheLinesBeforeIt) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 12));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(
        "1,1,2,3,4,5,6,0,1,2;111111;\r\n"
        "12345,3,11,19,24,35,41,0,4,7\r\n"
        "1,1,2,3,4,5,6,0,1,2;111111;\r\n");
    r.answers[QStringLiteral("20210612")] = FixtureAnswer::ok(kLine9June);
    EXPECT_EQ(r.run(), ko::UpdateEnd::UnparsableLine);
    EXPECT_EQ(r.host().messages, QStringList{QStringLiteral("7")});
    EXPECT_EQ(r.server.datums(), QStringList{QStringLiteral("20210609")});
    ASSERT_EQ(r.records().size(), 2u);
    EXPECT_EQ(r.s.shown().Datum1, day(2021, 6, 9));  // the evaluation ran
    EXPECT_EQ(r.s.shown().Label35, r.s.shown().Label29);
    r.expectIdle();
}

TEST(DrawingUpdate, StopTakesEffectBeforeTheNextRequest) {
    UpdateRun r({drawing(QDate(2021, 5, 29), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 12));
    for (const char* d : {"20210602", "20210605", "20210609", "20210612"})
        r.answers[QString::fromLatin1(d)] = FixtureAnswer::ok("1,1,2,3,4,5,6,0,1,2;111111;\r\n");
    bool hiddenAtOnce = false;
    QObject::connect(&r.update, &ko::DrawingUpdate::statusShown, [&](const QString& text) {
        if (!text.startsWith(QStringLiteral("Received")) || !r.s.updateStopShown()) return;
        r.update.SpeedButton8Click();
        hiddenAtOnce = !r.s.updateStopShown() && r.s.updateRunning();
    });
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_EQ(r.server.datums(), QStringList{QStringLiteral("20210602")});
    EXPECT_EQ(r.records().size(), 2u);  // the reply under way is stored
    EXPECT_EQ(r.s.statusBar().panel0(), QStringLiteral("Aktualisierung gestoppt"));
    r.expectIdle();
}

TEST(DrawingUpdate, ASecondRunIsRefusedWhileOneRuns) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 9));
    ASSERT_EQ(r.update.KugelOrakelClick(), ko::UpdateStart::Started);
    EXPECT_TRUE(r.update.running());
    EXPECT_EQ(r.update.KugelOrakelClick(), ko::UpdateStart::AlreadyRunning);
    ASSERT_TRUE(kotest::spinUntil([&] { return r.end.has_value(); }));
    EXPECT_EQ(r.server.requests().size(), 1);
    r.end.reset();
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
}

TEST(DrawingUpdate, WithoutAServerAddressStartUpOnlySaysSo) {
    UpdateRun r(kotest::juneHistory(), QDate(2021, 6, 12));
    r.s.online().setServer(QStringLiteral("  "));
    EXPECT_EQ(r.update.KugelOrakelClick(ko::UpdateOrigin::Startup), ko::UpdateStart::NoServer);
    EXPECT_EQ(r.s.statusBar().panel0(), QStringLiteral("Keine Server-Adresse eingestellt"));
    EXPECT_TRUE(r.host().messages.isEmpty());
    EXPECT_EQ(r.update.KugelOrakelClick(ko::UpdateOrigin::Button), ko::UpdateStart::NoServer);
    EXPECT_EQ(r.host().messages, QStringList{QStringLiteral("Keine Server-Adresse eingestellt")});
    EXPECT_FALSE(r.update.running());
    EXPECT_FALSE(kotest::spinUntil([&] { return r.end.has_value(); }, 50));
}

TEST(DrawingUpdate, GoesThroughTheProxyOfTheOptions) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 9));
    r.s.online().setServer(QStringLiteral("http://drawings.invalid"));
    r.s.online().setProxyHostEdit(QStringLiteral("127.0.0.1"));
    r.s.online().setProxyPortEdit(QString::number(r.server.port()));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    ASSERT_EQ(r.server.requests().size(), 1);
    EXPECT_EQ(r.server.requests().first().target,
              "http://drawings.invalid/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210609");
    EXPECT_EQ(r.records().size(), 2u);
}

TEST(DrawingUpdate, KeepsTheServersCookies) {
    UpdateRun r({drawing(QDate(2021, 6, 2), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 9));
    r.answers[QStringLiteral("20210605")] =
        FixtureAnswer::http(200, "OK", kLine9June, "Set-Cookie: sitzung=abc; Path=/\r\n");
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    ASSERT_EQ(r.server.requests().size(), 2);
    EXPECT_EQ(r.server.requests()[1].headers.at("cookie"), "sitzung=abc");
}

// --- failures of the request itself: the run ends, the cause is shown, the history keeps what it had ---

struct FailureCase {
    const char* name;
    std::function<void(UpdateRun&)> arrange;
    const char* cause;
};

TEST(DrawingUpdate, AFailedRequestEndsTheRunAndStoresNothingOfItsReply) {
    QByteArray oversized;
    while (oversized.size() <= ko::DrawingUpdate::kMaxBodySize)
        oversized += "1,1,2,3,4,5,6,0,1,2;111111;\r\n";
    const FailureCase cases[] = {
        {"silent",
         [](UpdateRun& r) {
             r.update.setAnswerTimeout(std::chrono::milliseconds(300));
             r.answers[QStringLiteral("20210605")] = FixtureAnswer::silence();
         },
         "Keine vollständige Antwort innerhalb von 300 ms."},
        {"oversized",
         [&](UpdateRun& r) { r.answers[QStringLiteral("20210605")] = FixtureAnswer::ok(oversized); },
         "Die Antwort ist größer als 1 MiB."},
        {"cut off",
         [](UpdateRun& r) { r.answers[QStringLiteral("20210605")] = FixtureAnswer::cutOff(kLine9June); }, ""},
        {"proxy port",
         [](UpdateRun& r) {
             r.answers.clear();
             r.s.online().setProxyPortEdit(QStringLiteral("acht"));
         },
         "Der Proxy-Port \"acht\" ist keine ganze Zahl."},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateRun r({drawing(QDate(2021, 5, 29), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
        r.answers[QStringLiteral("20210602")] = FixtureAnswer::ok("1,1,2,3,4,5,6,0,1,2;111111;\r\n");
        r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
        c.arrange(r);
        QByteArray before = r.fileBytes();
        bool firstAnswered = r.answers.count(QStringLiteral("20210602")) > 0;
        EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);

        // Only the reply before the failing one is stored; nothing is asked after it.
        QByteArray expected = before;
        if (firstAnswered)
            expected += kotest::bytesOf(
                {drawing(QDate(2021, 6, 2), {1, 2, 3, 4, 5, 6}, 0, 1, 2, {1, 1, 1, 1, 1, 1})});
        EXPECT_EQ(r.fileBytes(), expected);
        EXPECT_EQ(r.server.requests().size(), firstAnswered ? 2 : 0);
        ASSERT_EQ(r.host().messages.size(), 1);
        EXPECT_TRUE(r.host().messages.first().endsWith(QString::fromUtf8(c.cause)))
            << r.host().messages.first().toStdString();
        r.expectIdle();
    }
}

TEST(DrawingUpdate, AnUnreachableServerIsAFailure) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    quint16 port = closed.serverPort();
    closed.close();
    UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
    r.s.online().setServer(QStringLiteral("http://127.0.0.1:%1").arg(port));
    QByteArray before = r.fileBytes();
    EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);
    EXPECT_EQ(r.fileBytes(), before);
    ASSERT_EQ(r.host().messages.size(), 1);
    EXPECT_TRUE(r.host().messages.first().contains(QStringLiteral("09.06.2021")));
    r.expectIdle();
}

// An address with a query or a fragment would send requests without the date, and their answer would be
// stored as that day's drawing.
TEST(DrawingUpdate, OnlyPlainHttpAddressesAreAsked) {
    const std::pair<const char*, const char*> cases[] = {
        {"file:///etc", "keine http- oder https-Adresse"},
        {"%1/?Datum=20210605", "kein \"?\" und kein \"#\""},
        {"%1#x", "kein \"?\" und kein \"#\""},
    };
    for (auto [address, cause] : cases) {
        SCOPED_TRACE(address);
        UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
        r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
        r.s.online().setServer(QString::fromLatin1(address).arg(r.server.url()));
        EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);
        EXPECT_TRUE(r.server.requests().isEmpty());
        ASSERT_EQ(r.host().messages.size(), 1);
        EXPECT_TRUE(r.host().messages.first().contains(QString::fromLatin1(cause)))
            << r.host().messages.first().toStdString();
        EXPECT_EQ(r.records().size(), 1u);
    }
}

TEST(DrawingUpdate, AMalformedChunkedReplyIsAFailure) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
    r.answers[QStringLiteral("20210609")] = {
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\nzz\r\n" + kLine9June +
            "\r\n0\r\n\r\n",
        false};
    QByteArray before = r.fileBytes();
    EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);
    EXPECT_EQ(r.fileBytes(), before);
    EXPECT_EQ(r.host().messages.size(), 1);
}

// Besides its length, a body may be framed by chunks or by the end of the connection.
TEST(DrawingUpdate, ABodyInChunksOrUpToTheEndOfTheConnectionIsStored) {
    const QByteArray chunkSize = QByteArray::number(kLine9June.size(), 16);
    const std::pair<const char*, QByteArray> cases[] = {
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + chunkSize +
                       "\r\n" + kLine9June + "\r\n0\r\n\r\n"},
        {"up to the end", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kLine9June},
    };
    for (const auto& [name, raw] : cases) {
        SCOPED_TRACE(name);
        UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
        r.answers[QStringLiteral("20210609")] = {raw, false};
        EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
        auto records = r.records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].Datum, day(2021, 6, 9));
        EXPECT_TRUE(r.host().messages.isEmpty());
    }
}

// The line is shown in a message box: control characters must not reach it, nor a whole megabyte.
TEST(DrawingUpdate, AnUnreadableLineIsShownEscapedAndCut) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
    r.answers[QStringLiteral("20210609")] =
        FixtureAnswer::ok("\x1b[2J\tNotice" + QByteArray(300, 'x') + "\r\n");
    EXPECT_EQ(r.run(), ko::UpdateEnd::UnparsableLine);
    ASSERT_EQ(r.host().messages.size(), 1);
    const QString escaped = QStringLiteral("\\x1b[2J\\tNotice");
    EXPECT_EQ(r.host().messages.first(), escaped + QString(200 - escaped.size(), u'x') + QStringLiteral("…"));
}

// A line with nothing visible left where it stopped being a drawing is named whole: a run never ends without
// saying why.
TEST(DrawingUpdate, ALineThatEndsEarlyIsNamedWhole) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok("\r\n1,2,3,4,5,6,7,8,9, \r\n");
    EXPECT_EQ(r.run(), ko::UpdateEnd::UnparsableLine);
    EXPECT_EQ(
        r.host().messages,
        QStringList{QStringLiteral(
            "Die Antwort für den 09.06.2021 enthält eine unvollständige Zeile: \"1,2,3,4,5,6,7,8,9, \"")});
    EXPECT_EQ(r.records().size(), 1u);
}

// A reply of blank lines alone stores nothing and the run goes on.
TEST(DrawingUpdate, ARepliesBlankLinesAreSkipped) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 12));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok("\r\n");
    r.answers[QStringLiteral("20210612")] = FixtureAnswer::ok(kLine9June + "\r\n" + kLine9June);
    EXPECT_EQ(r.run(), ko::UpdateEnd::Completed);
    EXPECT_TRUE(r.host().messages.isEmpty()) << r.host().messages.join(u'|').toStdString();
    EXPECT_EQ(r.records().size(), 3u);
}

// The status text comes from the server: control characters are escaped before panel 0 and orakel update's
// terminal see them, as are those of a header named in a failure.
TEST(DrawingUpdate, TheServersTextsAreShownEscaped) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 12));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::http(301, "\x1b]0;owned\x07\x1b[2J\x9b", {});
    r.answers[QStringLiteral("20210612")] = {
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: x\x1b[2J\r\nConnection: close\r\n\r\n", false};
    EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);
    EXPECT_TRUE(r.panel0.contains(QStringLiteral("Failed : 301 \\x1b]0;owned\\x07\\x1b[2J\\x9b")))
        << r.panel0.join(u'|').toStdString();
    ASSERT_EQ(r.host().messages.size(), 1);
    EXPECT_TRUE(r.host().messages.first().endsWith(QStringLiteral("\"x\\x1b[2J\".")))
        << r.host().messages.first().toStdString();
    for (const QString& text : r.panel0 + r.host().messages + QStringList{r.s.statusBar().panel0()})
        for (QChar c : text) EXPECT_NE(c.category(), QChar::Other_Control) << text.toStdString();
}

// Panel 0 does not keep the "Loading" of a request that failed: it names the cause until the next action.
// orakel update prints the progress texts alone, so the end text is no progress text.
TEST(DrawingUpdate, AFailureLeavesItsCauseInPanel0) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("http://127.0.0.1:%1").arg(port), QStringLiteral("Failed : Connection refused")},
        {QStringLiteral("file:///etc"),
         QStringLiteral("Failed : Die Server-Adresse \"file:///etc\" ist keine http- oder https-Adresse.")},
    };
    for (const auto& [server, panel0] : cases) {
        SCOPED_TRACE(server.toStdString());
        UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
        r.s.online().setServer(server);
        EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);
        EXPECT_EQ(r.s.statusBar().panel0(), panel0);
        EXPECT_FALSE(r.panel0.contains(panel0));
        EXPECT_EQ(r.host().messages.size(), 1);
    }
}

TEST(ShownAddress, LeavesOutAUserAndPassword) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://alice:s3cret@host/", "http://host/"},
        {"https://alice:s3cret@host:8042/zahlen/lotto_neu.asp?Datum=1",
         "https://host:8042/zahlen/lotto_neu.asp?Datum=1"},
        {"alice:s3cret@host:8042", "host:8042"},
        {"http://a@b:p@ss@host", "http://host"},
        {"ftp://alice:s3cret@host#x@y", "ftp://host#x@y"},
        {"http://host/path@x?y@z", "http://host/path@x?y@z"},
        {"http://host:8042", "http://host:8042"},
        {"", ""},
    };
    for (auto [address, shown] : cases)
        EXPECT_EQ(ko::shownAddress(QString::fromLatin1(address)), QString::fromLatin1(shown)) << address;
}

// A user and password in the server address never appear in a message or a status text, and a proxy is not
// sent them either.
TEST(DrawingUpdate, AUserAndPasswordInTheAddressAreNeverShown) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    const QString closedServer = QStringLiteral("http://alice:s3cret@127.0.0.1:%1").arg(port);
    const QString cases[] = {closedServer, QStringLiteral("ftp://alice:s3cret@host/"),
                             QStringLiteral("http://alice:s3cret@host/?x")};
    for (const QString& server : cases) {
        SCOPED_TRACE(server.toStdString());
        UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
        r.s.online().setServer(server);
        EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);
        ASSERT_EQ(r.host().messages.size(), 1);
        for (const QString& text :
             {r.host().messages.first(), r.s.statusBar().panel0(), r.s.statusBar().panel1()}) {
            EXPECT_FALSE(text.contains(QStringLiteral("s3cret"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("alice"))) << text.toStdString();
        }
        if (server == closedServer) {
            EXPECT_TRUE(r.host().messages.first().contains(
                QStringLiteral("(http://127.0.0.1:%1/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210609)")
                    .arg(port)))
                << r.host().messages.first().toStdString();
        }
    }

    UpdateRun viaProxy({drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12})}, QDate(2021, 6, 9));
    viaProxy.s.online().setServer(QStringLiteral("http://alice:s3cret@drawings.invalid"));
    viaProxy.s.online().setProxyHostEdit(QStringLiteral("127.0.0.1"));
    viaProxy.s.online().setProxyPortEdit(QString::number(viaProxy.server.port()));
    viaProxy.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
    EXPECT_EQ(viaProxy.run(), ko::UpdateEnd::Completed);
    ASSERT_EQ(viaProxy.server.requests().size(), 1);
    EXPECT_EQ(viaProxy.server.requests().first().target,
              "http://drawings.invalid/zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=20210609");
}

// Another program wrote a later drawing meanwhile: appending would break the order by date.
TEST(DrawingUpdate, NeverAppendsBeforeALaterDrawingInTheFile) {
    UpdateRun r({drawing(QDate(2021, 6, 5), {1, 2, 3, 4, 5, 6})}, QDate(2021, 6, 9));
    r.answers[QStringLiteral("20210609")] = FixtureAnswer::ok(kLine9June);
    ko::TZiehung later = drawing(QDate(2021, 6, 12), {1, 2, 3, 4, 5, 6});
    r.onRequest = [&](const FixtureRequest&) { ko::HistoryFile(r.s.historyPath()).append({later}); };
    EXPECT_EQ(r.run(), ko::UpdateEnd::Failed);
    auto records = r.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], later);
}

}  // namespace
