// orakel-server: a drawing server for the update, answering from a history file or a drawings file.
#include <httplib.h>
#include <pthread.h>
#include <sys/socket.h>

#include <QDate>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include "DrawingSource.h"
#include "GuardedServer.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "core/TextCodec.h"
#include "history/ReplyLine.h"

namespace {

// Starts up, runs and shuts down a small HTTP service that answers date queries with drawing
// lines. Options are parsed first, then the stop signals are blocked, the data file is loaded, and
// the handlers and loggers are registered before the port is bound. Requests reach one GET
// handler, which checks the query and asks the shared drawing source; refused requests are logged
// by a separate callback. A second thread waits for a stop signal and ends the blocking listen
// call, after which main joins it and returns. The signals must be blocked before threads start,
// because a new thread inherits its creator's signal mask.
const char* kUsage =
    "usage: orakel-server --data FILE [--bind ADDRESS] [--port PORT] [--header-timeout SECONDS]\n"
    "\n"
    "Answers GET /zahlen/lotto_neu.asp?Programm=OrakelCH&Datum=yyyymmdd with one line per drawing\n"
    "of that date (status 200), status 500 when there is none, 400 for a bad query, 404 elsewhere.\n"
    "A request that is not whole after the header timeout (408), whose request line and header lines\n"
    "exceed 16 KiB (431), that comes with a body (413) or that is malformed (400) is refused, and the\n"
    "connection closes.\n"
    "\n"
    "  --data FILE     a history file ZahlenCH.dat, or a drawings file of lines\n"
    "                  yyyy-mm-dd;n1;n2;n3;n4;n5;n6;extra;lucky;replay;joker\n"
    "                  (read again whenever it changes)\n"
    "  --bind ADDRESS  address to listen on (default 127.0.0.1)\n"
    "  --port PORT     port to listen on (default 8042; 0 takes a free one)\n"
    "  --header-timeout SECONDS\n"
    "                  time a client has for a request's line and header lines (default 10)\n"
    "\n"
    "The address listened on and one line per request go to standard error. SIGINT and SIGTERM end it.\n";

// The defaults for address, port and timeout are repeated as text in kUsage, so a change here
// needs the same change there.
struct Options {
    QString data;
    std::string bind = "127.0.0.1";
    int port = 8042;
    std::chrono::milliseconds headerTimeout{10000};
};

std::mutex logMutex;

// Serves as the log callback of the drawing source as well as of the request loggers; the mutex
// lets one line be written at a time.
void logLine(const QString& line) {
    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "orakel-server: %s\n", line.toLocal8Bit().constData());
}

// Exits with 2, which sets a wrong command line apart from the 1 that main returns when loading or
// listening fails.
[[noreturn]] void usageError(const char* message) {
    std::fprintf(stderr, "orakel-server: %s\n\n%s", message, kUsage);
    std::exit(2);
}

// Reads the words in pairs of option and value; when an option is repeated, the last value wins.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        // Tested before the check for a following word, since this option takes no value.
        if (word == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) usageError("an option without its value, or an unknown word");
        std::string value = argv[++i];
        if (word == "--data")
            options.data = QString::fromLocal8Bit(value.c_str());
        else if (word == "--bind")
            options.bind = value;
        else if (word == "--port") {
            bool ok = false;
            options.port = QString::fromStdString(value).toInt(&ok);
            // A failed conversion yields 0, which would pass the range check and mean a free port,
            // so ok must be tested as well.
            if (!ok || options.port < 0 || options.port > 65535) usageError("--port takes 0 to 65535");
        } else if (word == "--header-timeout") {
            bool ok = false;
            double seconds = QString::fromStdString(value).toDouble(&ok);
            // Written as a negated range so that "nan" is refused too: both comparisons are false
            // for it.
            if (!ok || !(seconds >= 0.1 && seconds <= 3600))
                usageError("--header-timeout takes 0.1 to 3600 seconds");
            // Rounds to whole milliseconds: 0.25 seconds becomes 250.
            options.headerTimeout = std::chrono::milliseconds(std::llround(seconds * 1000));
        } else
            usageError("unknown option");
    }
    if (options.data.isEmpty()) usageError("--data FILE is required");
    return options;
}

// The line end makes every body set here non-empty, and by that the error handler in main
// recognises a reply that already has its text.
void textReply(httplib::Response& res, int status, const QString& text) {
    res.status = status;
    res.set_content((text + QStringLiteral("\r\n")).toStdString(), "text/plain; charset=utf-8");
}

void answerDrawings(orakelserver::DrawingSource& source, const httplib::Request& req,
                    httplib::Response& res) {
    static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
    // A missing parameter reads as an empty string and so gets the same 400 as a wrong one.
    if (req.get_param_value("Programm") != "OrakelCH")
        return textReply(res, 400, QStringLiteral("Programm=OrakelCH erwartet"));
    QString datum = QString::fromStdString(req.get_param_value("Datum"));
    QDate date = QDate::fromString(datum, QStringLiteral("yyyyMMdd"));
    // Both tests count: 20230230 has eight digits but is no calendar date.
    if (!eightDigits.match(datum).hasMatch() || !date.isValid())
        return textReply(res, 400, QStringLiteral("Datum=yyyymmdd erwartet"));
    auto drawings = source.drawingsOn(ko::dayCount(date));
    if (drawings.empty())
        return textReply(
            res, 500, QStringLiteral("Keine Ziehung am %1").arg(date.toString(QStringLiteral("dd.MM.yyyy"))));
    QString body;
    // Several drawings on one date give several lines, each ended by CR LF.
    for (const ko::TZiehung& z : drawings) body += ko::formatReplyLine(z, datum) + QStringLiteral("\r\n");
    res.status = 200;
    res.set_content(body.toLatin1().toStdString(), "text/plain; charset=windows-1252");
}

// One line per request: what the client sent is escaped, so it can neither break the line nor reach the
// terminal as a control sequence.
QString requestLogLine(const httplib::Request& req, const httplib::Response& res) {
    auto field = [](const std::string& text) {
        return ko::escapeControlCharacters(QString::fromStdString(text));
    };
    return field(req.remote_addr) + u' ' + field(req.method) + u' ' + field(req.target) + u' ' +
           QString::number(res.status);
}

// Blocks SIGINT and SIGTERM in every thread; one thread waits for them and stops the server.
sigset_t blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

std::string urlOf(const std::string& host, int port) {
    bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    sigset_t stopSignals = blockStopSignals();

    // Declared before the server, whose handler holds a reference to it, so it is destroyed after
    // the server.
    orakelserver::DrawingSource source(options.data, logLine);
    try {
        source.load();
    } catch (const ko::Error& e) {
        logLine(e.message());
        return 1;
    }

    orakelserver::RequestLimits limits;
    // Only the deadline is configurable; the head size keeps its default of 16 KiB, which kUsage
    // states as text.
    limits.headDeadline = options.headerTimeout;
    orakelserver::GuardedServer server(limits, [](const std::string& remote, const std::string& line,
                                                  int status) {
        logLine(ko::escapeControlCharacters(QString::fromStdString(remote)) + u' ' +
                ko::escapeControlCharacters(QString::fromStdString(line)) + u' ' + QString::number(status));
    });
    server.Get("/zahlen/lotto_neu.asp", [&](const httplib::Request& req, httplib::Response& res) {
        answerDrawings(source, req, res);
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Also runs for the 400 and 500 replies of answerDrawings; their text stays because the
        // body is already filled.
        if (res.body.empty())
            textReply(res, res.status,
                      res.status == 404 ? QStringLiteral("Nicht gefunden") : QStringLiteral("Fehler"));
    });
    server.set_logger(
        [](const httplib::Request& req, const httplib::Response& res) { logLine(requestLogLine(req, res)); });
    // SO_REUSEADDR alone: a restarted server gets its port back at once, but no second server can listen on
    // a port in use (httplib's default SO_REUSEPORT would let it, and the requests would alternate).
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // With port 0 this call already binds and returns the port chosen, or a negative number on
    // failure, so the next condition skips bind_to_port.
    int port = options.port == 0 ? server.bind_to_any_port(options.bind) : options.port;
    if (port < 0 || (options.port != 0 && !server.bind_to_port(options.bind, options.port))) {
        logLine(QStringLiteral("cannot listen on %1 port %2")
                    .arg(QString::fromStdString(options.bind))
                    .arg(options.port));
        return 1;
    }
    logLine(QStringLiteral("serving %1 drawings from %2 at %3")
                .arg(source.size())
                .arg(options.data, QString::fromStdString(urlOf(options.bind, port))));

    // Lets the stopper leave its wait loop if listening fails before the server ever counts as
    // running; without it the join below could hang.
    std::atomic<bool> listenEnded = false;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // A stop before the server runs would be lost: wait until it runs, unless it already ended.
        while (!listenEnded && !server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server.stop();
    });
    // Blocks until the server is stopped or fails; the result decides the exit code.
    bool listened = server.listen_after_bind();
    listenEnded = true;
    // Wakes the waiting thread when the server ended by itself.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // The stopper uses locals of main by reference, so it must finish before they go. A SIGTERM
    // sent after its sigwait has returned does no harm, as the signal stays blocked in that
    // thread.
    stopper.join();
    logLine(QStringLiteral("stopped"));
    return listened ? 0 : 1;
}
