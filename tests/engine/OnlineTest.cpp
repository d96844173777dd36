// The online submission: placeholders, the day's script, the automation program's store and start, and the
// template update against a real local HTTPS server.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Errors.h"
#include "online/NetzButler.h"
#include "online/TemplateUpdate.h"
#include "online/WebScript.h"
#include "support/FileFaults.h"
#include "support/FixtureHttpServer.h"
#include "support/TestCertificate.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

struct Online : kotest::Fixture {
    Online() {
        setRow(0, {"3", "12", "17", "25", "33", "41"}, "4");
        setRow(1, {"1", "2", "9", "20", "30", "40"});
        state.setSettingsFile(dir.filePath(QStringLiteral("config/OrakelCH.reg")));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString writeTemplate(const char* name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        kotest::writeFile(path(name), bytes);
        return path(name);
    }
};

}  // namespace

TEST(WebScript, PlaceholdersInTheirOrderCaseExact) {
    Online f;
    ScriptBoxes boxes;
    boxes.samstag = true;
    boxes.jokers = {false, true, false};
    QString filled = fillScriptTemplate(
        QStringLiteral("[Z3_2] [Z3_2] [Z1_1]|[Z6_1]|[PLUS1]|[PLUS2]|[Z1_3]|[z1_1]|[MI]|[SA]|[MISA]|"
                       "[JOKER1][JOKER2][JOKER3]|[MELDUNGFERTIG]|[Z1_14]"),
        f.state.tips().rows, boxes);
    EXPECT_EQ(filled,
              QStringLiteral("9 9 3|41|4|-||[z1_1]|NEIN|JA|NEIN|NEINJANEIN|Bitte überprüfen Sie jetzt den "
                             "Tipp und dann können Sie ihn abgeben!|"));
    boxes.mittwoch = true;
    EXPECT_EQ(fillScriptTemplate(QStringLiteral("[MI][SA][MISA]"), f.state.tips().rows, boxes),
              QStringLiteral("JAJAJA"));
}

TEST(WebScript, TheDaysScriptKeepsTheTemplateBytesAndReplacesAnEarlierOne) {
    Online f;
    // Windows-1252 text, CR LF and a bare LF: everything but the placeholders stays byte for byte.
    QString templ = f.writeTemplate("Script/Swiss.hks",
                                    "Gr\xFC\xDF"
                                    "e [Z1_1]\r\nZeile\n[PLUS1]\x81");
    double date = dayCount(QDate(2022, 1, 5));
    QString script = f.state.writeWebScript(templ, date);
    EXPECT_EQ(script, QDir(f.dir.path()).absoluteFilePath(QStringLiteral("Tipps/20220105.hks")));
    // The literal is split after \xDF because the following e is a hexadecimal digit and would be
    // read as part of the escape. Byte 0x81 has no character in Windows-1252, so it shows whether
    // unassigned bytes survive the filling.
    EXPECT_EQ(kotest::readFile(script), QByteArray("Gr\xFC\xDF"
                                                   "e 3\r\nZeile\n4\x81"));

    // The date stays the same, so the second script gets the same file name; its content must be
    // the new row's alone, with 5 in place of 3 and nothing left of the first.
    f.setRow(0, {"5", "12", "17", "25", "33", "41"}, "4");
    f.state.writeWebScript(templ, date);
    EXPECT_EQ(kotest::readFile(script), QByteArray("Gr\xFC\xDF"
                                                   "e 5\r\nZeile\n4\x81"));

    // A template that cannot be read is reported by an exception, not by an empty path.
    EXPECT_THROW(f.state.writeWebScript(f.path("Script/missing.hks"), date), FileError);
}

TEST(WebScript, TemplatesOfTheScriptFolder) {
    Online f;
    f.writeTemplate("Script/b.hks", "b");
    f.writeTemplate("Script/A.HKS", "a");
    f.writeTemplate("Script/c.txt", "c");
    // A folder whose name ends in .hks must not be offered as a template.
    QDir().mkpath(f.path("Script/folder.hks"));
    QStringList found = scriptTemplates(f.path("Script"));
    // The ending counts in either case, c.txt is left out, and the paths come back complete and in
    // name order.
    EXPECT_EQ(found, (QStringList{f.path("Script/A.HKS"), f.path("Script/b.hks")}));
    // Without a remembered path one of the found templates is shown, here b.hks. A remembered path
    // wins even if it is not among those found, and with nothing found the result is empty.
    EXPECT_EQ(shownTemplate(QString(), found), f.path("Script/b.hks"));
    EXPECT_EQ(shownTemplate(QStringLiteral("/elsewhere/x.hks"), found), QStringLiteral("/elsewhere/x.hks"));
    EXPECT_EQ(shownTemplate(QString(), {}), QString());

    // The values are, in order, the template, number 1, text 1, number 2 and text 2. Closing turns
    // the empty numbers into "0" but leaves an empty text empty.
    ScriptChoice choice{QStringLiteral("t.hks"), QString(), QStringLiteral(""), QString(),
                        QStringLiteral("x")};
    closeScriptChoice(choice);
    EXPECT_EQ(choice.ZAHL1, QStringLiteral("0"));
    EXPECT_EQ(choice.ZAHL2, QStringLiteral("0"));
    EXPECT_EQ(choice.TEXT1, QString());
}

TEST(NetzButlerStore, ItsOwnKeyBesideTheSettingsWithPathKept) {
    Online f;
    const QString file = f.state.netzSettingsPath();
    EXPECT_EQ(file, f.path("config/NetzButler.reg"));
    QDir().mkpath(f.path("config"));
    // The file holds two keys: SwissLottoZahl1 stands only under the foreign one, so reading it
    // back as empty proves that the values are taken from the right key and not by name alone.
    kotest::writeFile(
        file,
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n\"SwissLottoZahl1\"=\"other key\"\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\NetzButler\\Settings]\r\n"
        "\"Path\"=\"/opt/netz\"\r\n\"SwissLottoZahl2\"=dword:00000005\r\n");
    NetzSettings read = readNetzSettings(file);
    EXPECT_EQ(read.Path, QStringLiteral("/opt/netz"));
    EXPECT_EQ(read.SwissLottoZahl1, QString());
    EXPECT_EQ(read.SwissLottoZahl2, QString());  // not a string

    // Path is left empty here on purpose: writing must keep the /opt/netz already in the file,
    // since that entry tells where the program is installed.
    NetzSettings written;
    written.SwissLottoScript = QStringLiteral("/t/Swiss.hks");
    // Quotes delimit values in a .reg file, so they have to be escaped on writing and restored on
    // reading.
    written.SwissLottoText1 = QStringLiteral("a \"b\" c");
    ASSERT_TRUE(writeNetzSettings(file, written));
    read = readNetzSettings(file);
    EXPECT_EQ(read.Path, QStringLiteral("/opt/netz"));
    EXPECT_EQ(read.SwissLottoScript, QStringLiteral("/t/Swiss.hks"));
    EXPECT_EQ(read.SwissLottoText1, QStringLiteral("a \"b\" c"));
    EXPECT_TRUE(
        kotest::readFile(file).contains("[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\NetzButler\\Settings]"));
    EXPECT_EQ(netzDienerProgram(QStringLiteral("/opt/netz")), QStringLiteral("/opt/netz/NetzDiener.exe"));
    // Without a stored path there is no program name either, rather than a bare /NetzDiener.exe.
    EXPECT_EQ(netzDienerProgram(QString()), QString());
}

namespace {

// A stand-in for the automation program: records each argument it gets, NUL-terminated, then renames the
// record into place so the test never reads half of it.
QString writeStandIn(const QString& folder) {
    QDir().mkpath(folder);
    QString program = QDir(folder).filePath(QStringLiteral("NetzDiener.exe"));
    kotest::writeFile(
        program,
        "#!/bin/sh\n"
        "out=\"$(dirname \"$0\")/arguments\"\n"
        "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

// The program runs as a separate process, so the event loop is kept turning until its record
// appears.
QStringList recordedArguments(const QString& folder) {
    QString file = QDir(folder).filePath(QStringLiteral("arguments"));
    kotest::ensureApplication();
    kotest::spinUntil([&] { return QFileInfo::exists(file); });
    QStringList arguments = QString::fromUtf8(kotest::readFile(file)).split(QChar(0));
    // Each argument ends with a NUL, so the split yields an empty piece after the last one:
    // "START\0x\0" gives START, x and an empty string.
    arguments.removeLast();
    return arguments;
}

}  // namespace

TEST(AutoWebScript, StartsTheProgramWithAnArgumentListThatQuotesCannotChange) {
    Online f;
    // The blank in the folder name checks that the program's own path is not split either.
    const QString folder = f.path("netz dienst");
    writeStandIn(folder);
    // What the automation program's installer leaves.
    QDir().mkpath(f.path("config"));
    kotest::writeFile(f.state.netzSettingsPath(),
                      "Windows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\NetzButler\\Settings]\r\n\"Path\"=\"" +
                          folder.toUtf8() + "\"\r\n");
    QString templ = f.writeTemplate("Script/Swiss.hks", "[Z1_1]");
    // The script is named after this day, which makes the expected file 20220105.hks whenever the
    // test runs.
    f.state.setToday(QDate(2022, 1, 5));

    AutoWebScriptStart start = f.state.AutoWebScriptBegin();
    ASSERT_TRUE(start.programFound);
    // The text contains quotes, the word START and shell syntax. It must arrive as one argument,
    // unchanged, which holds only if no command line is put together from the values.
    const QString text1 = QStringLiteral("Er sagte \"ja\" \" START \"/etc/passwd\" ; rm -rf ~ $(id) 'x'");
    f.state.AutoWebScriptConfirmed(start,
                                   {templ, QString(), text1, QStringLiteral("7"), QStringLiteral(" ")});

    const QString script = f.path("Tipps/20220105.hks");
    // The empty number 1 arrives as "0", while the single blank of text 2 is kept as an argument
    // of its own.
    EXPECT_EQ(recordedArguments(folder), (QStringList{"START", script, "0", text1, "7", " "}));
    EXPECT_EQ(kotest::readFile(script), QByteArray("3"));
    NetzSettings stored = readNetzSettings(f.state.netzSettingsPath());
    EXPECT_EQ(stored.Path, folder);
    EXPECT_EQ(stored.SwissLottoScript, templ);
    EXPECT_EQ(stored.SwissLottoZahl1, QStringLiteral("0"));
    EXPECT_EQ(stored.SwissLottoText1, text1);
    EXPECT_TRUE(f.host.messages.isEmpty());
}

TEST(AutoWebScript, AMissingTemplateStartsNothingButTheValuesAreStored) {
    Online f;
    const QString folder = f.path("netz");
    writeStandIn(folder);
    // The start is filled in by hand instead of by AutoWebScriptBegin, so no settings file exists
    // before the confirmation; the one read at the end was written by it.
    AutoWebScriptStart start;
    start.programFound = true;
    start.program = netzDienerProgram(folder);
    EXPECT_THROW(f.state.AutoWebScriptConfirmed(start, {f.path("Script/none.hks"), "1", "t", "2", "u"}),
                 FileError);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("arguments"))));
    // The template has to be read before the Tipps folder is created, otherwise the failure would
    // leave an empty folder behind.
    EXPECT_FALSE(QFileInfo::exists(f.path("Tipps")));
    // The values are stored before the script is written, so what the user typed survives the
    // exception.
    EXPECT_EQ(readNetzSettings(f.state.netzSettingsPath()).SwissLottoText1, QStringLiteral("t"));
}

TEST(AutoWebScript, AMissingProgramOffersItsInstallation) {
    for (bool yes : {true, false}) {
        Online f;
        // The host's answer stands for the user's reply to the question: yes hands back the
        // installer's address to open, no leaves it empty. Neither creates the settings file.
        f.host.answer = yes;
        AutoWebScriptStart start = f.state.AutoWebScriptBegin();
        EXPECT_FALSE(start.programFound);
        EXPECT_EQ(start.openAddress, yes ? QString::fromLatin1(kNetzDienerInstaller) : QString());
        EXPECT_FALSE(QFileInfo::exists(f.state.netzSettingsPath()));
    }
}

namespace {

// A fixed time in UTC keeps the comparison with the server's date independent of the clock and
// time zone of the machine.
const QDateTime kLocalTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

// HTTP dates use English day and month names, hence the C locale: one day after kLocalTime gives
// "Sat, 02 Mar 2024 12:00:00 GMT". The closing CR LF lets the line be inserted directly into a
// header block.
QByteArray lastModified(const QDateTime& time) {
    return "Last-Modified: " + QLocale::c().toString(time.toUTC(), "ddd, dd MMM yyyy hh:mm:ss").toLatin1() +
           " GMT\r\n";
}

// A template on disk dated kLocalTime, and the update run against a server answering `answer`.
struct UpdateRun {
    Online f;
    QString templ;
    TemplateUpdate update;
    // Stays empty until the finished signal arrives, so a test can tell an update that never ended
    // from one that failed.
    std::optional<TemplateUpdateEnd> end;

    UpdateRun() {
        templ = f.writeTemplate("Script/Swiss Lotto.hks", "alt");
        QFile file(templ);
        // The file must be open for its time to be set. ReadWrite does not truncate it, so the
        // content "alt" remains.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(kLocalTime, QFileDevice::FileModificationTime);
        QObject::connect(&update, &TemplateUpdate::finished, [this](TemplateUpdateEnd e) { end = e; });
    }
    // False means that the update refused to start, and nothing is waited for. True says only that
    // it started; whether it ended within the wait has to be read from end.
    bool run(const QString& server) {
        if (!update.start(server + QStringLiteral("/scripts/"), templ)) return false;
        kotest::spinUntil([this] { return end.has_value(); });
        return true;
    }
    QByteArray content() const { return kotest::readFile(templ); }
};

}  // namespace

TEST(TemplateUpdate, OnlyACompleteNewerTextOverHttpsReplacesTheTemplate) {
    kotest::TestCertificate certificate;
    if (!certificate.failure.isEmpty()) GTEST_SKIP() << certificate.failure.toStdString();
    using kotest::FixtureAnswer;
    const QByteArray newer = lastModified(kLocalTime.addDays(1));
    struct Case {
        const char* name;
        FixtureAnswer answer;
        TemplateUpdateEnd end;
    };
    // The first case is the one that succeeds; most others change one thing about it, such as a
    // date one day before the local one or a body one byte over kMaxSize. An answer without a date
    // counts as not newer. The binary body is given its length of 5 because the NUL would
    // otherwise end it after "neu".
    const Case cases[] = {
        {"newer", FixtureAnswer::http(200, "OK", "neu\r\n", newer), TemplateUpdateEnd::Replaced},
        {"older", FixtureAnswer::http(200, "OK", "neu", lastModified(kLocalTime.addDays(-1))),
         TemplateUpdateEnd::NotNewer},
        {"no date", FixtureAnswer::ok("neu"), TemplateUpdateEnd::NotNewer},
        {"huge", FixtureAnswer::http(200, "OK", QByteArray(TemplateUpdate::kMaxSize + 1, 'a'), newer),
         TemplateUpdateEnd::Failed},
        {"cut off", FixtureAnswer::cutOff("neu"), TemplateUpdateEnd::Failed},
        {"binary", FixtureAnswer::http(200, "OK", QByteArray("neu\0\x01", 5), newer),
         TemplateUpdateEnd::Failed},
        {"not text",
         {"HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 3\r\n" + newer +
              "Connection: close\r\n\r\nneu",
          false},
         TemplateUpdateEnd::Failed},
        {"missing", FixtureAnswer::http(404, "Not Found", "nein", newer), TemplateUpdateEnd::Failed},
        {"slow", FixtureAnswer::silence(), TemplateUpdateEnd::Failed},
        {"empty", FixtureAnswer::http(200, "OK", "", newer), TemplateUpdateEnd::Failed},
        {"error page",
         FixtureAnswer::http(200, "OK", "\r\n<!DOCTYPE html>\r\n<html><body>Wartung</body></html>\r\n",
                             newer),
         TemplateUpdateEnd::Failed},
        {"html type",
         {"HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 5\r\n" + newer +
              "Connection: close\r\n\r\nneu\r\n",
          false},
         TemplateUpdateEnd::Failed},
        {"text with a character set",
         {"HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=windows-1252\r\nContent-Length: 5\r\n" +
              newer + "Connection: close\r\n\r\nneu\r\n",
          false},
         TemplateUpdateEnd::Replaced},
    };
    for (const Case& c : cases) {
        // Each case gets a server and a template of its own, so the request count and the file
        // content below belong to that case alone.
        kotest::FixtureHttpServer server([&](const kotest::FixtureRequest&) { return c.answer; },
                                         certificate.server);
        UpdateRun run;
        // The short limit lets the silent server of the "slow" case end as a failure after half a
        // second.
        run.update.setTimeout(std::chrono::milliseconds(500));
        ASSERT_TRUE(run.run(server.url())) << c.name;
        ASSERT_TRUE(run.end) << c.name;
        EXPECT_EQ(*run.end, c.end) << c.name;
        EXPECT_EQ(run.content(),
                  c.end == TemplateUpdateEnd::Replaced ? QByteArray("neu\r\n") : QByteArray("alt"))
            << c.name;
        ASSERT_EQ(server.requests().size(), 1) << c.name;
        // The request is for the template's file name with .txt appended, the blank encoded as
        // %20.
        EXPECT_EQ(server.requests()[0].target, QByteArray("/scripts/Swiss%20Lotto.hks.txt")) << c.name;
        // Whatever the outcome, no partly loaded or temporary file may stay beside the template,
        // where it could be found as another one.
        EXPECT_EQ(QDir(run.f.path("Script")).entryList(QDir::Files), QStringList{"Swiss Lotto.hks"})
            << c.name;
    }
}

// On a full disk a newer template is not taken: the old one stays whole and the check ends as failed.
TEST(TemplateUpdate, AFullDiskKeepsTheTemplate) {
    kotest::TestCertificate certificate;
    if (!certificate.failure.isEmpty()) GTEST_SKIP() << certificate.failure.toStdString();
    const QByteArray newer = lastModified(kLocalTime.addDays(1));
    kotest::FixtureHttpServer server(
        [&](const kotest::FixtureRequest&) {
            return kotest::FixtureAnswer::http(200, "OK", QByteArray(200, 'n') + "\r\n", newer);
        },
        certificate.server);
    UpdateRun run;
    // The time limit is generous so that the failure comes from writing the file and not from a
    // slow answer.
    run.update.setTimeout(std::chrono::milliseconds(5000));
    bool started;
    {
        // The body of 202 bytes exceeds the limit of 16, so writing breaks off midway. The block
        // ends the limit before the results are checked; the template itself was written before it
        // began.
        kotest::FileSizeLimit fullDisk(16);
        started = run.run(server.url());
    }
    ASSERT_TRUE(started && run.end);
    EXPECT_EQ(*run.end, TemplateUpdateEnd::Failed);
    EXPECT_EQ(run.content(), QByteArray("alt"));
    EXPECT_EQ(QDir(run.f.path("Script")).entryList(QDir::Files), QStringList{"Swiss Lotto.hks"});
}

TEST(TemplateUpdate, ATemplateIsNonBlankTextThatIsNoHtmlPage) {
    struct Case {
        const char* contentType;
        QByteArray body;
        bool taken;
    };
    // Case, surrounding blanks and parameters of the content type do not matter, and a missing
    // type is accepted. In the body, a byte order mark and leading white space are skipped before
    // the first tag is judged: <HTMLX> passes because its name goes on after html, while <html is
    // refused even without its closing bracket.
    const Case cases[] = {
        {"text/plain", "[Z1_1]\r\n", true},
        {"", "neu", true},
        {"TEXT/PLAIN; charset=utf-8", "\r\n\t<Z1_1> <htmlish>", true},
        {"text/plain", "<HTMLX>", true},
        {"text/plain", "", false},
        {"", "", false},
        {"text/plain", " \r\n\t\f\r\n", false},
        {"text/plain", "\xEF\xBB\xBF\r\n", false},
        {"text/html", "neu", false},
        {" Text/HTML ;charset=iso-8859-1", "neu", false},
        {"application/xhtml+xml", "neu", false},
        {"application/octet-stream", "neu", false},
        {"text/plain", "<!DOCTYPE html>", false},
        {"text/plain", "\r\n  <!doctype\tHTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">", false},
        {"text/plain", "\xEF\xBB\xBF <html lang=\"de\">", false},
        {"", "<HTML>", false},
        {"text/plain", "<head><title>502</title></head>", false},
        {"text/plain", "<body/>", false},
        {"text/plain", "<title>Fehler</title>", false},
        {"text/plain", "<html", false},
        {"text/plain", QByteArray("neu\0", 4), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isTemplateText(QString::fromLatin1(c.contentType), c.body), c.taken)
            << c.contentType << " / " << c.body.toStdString();
}

TEST(TemplateUpdate, AsksNothingOverPlainHttpOrWithoutATemplate) {
    // Given no certificate, the server speaks plain HTTP, so the refusal below is due to the
    // scheme of the address.
    kotest::FixtureHttpServer server(
        [](const kotest::FixtureRequest&) { return kotest::FixtureAnswer::ok("x"); });
    UpdateRun run;
    EXPECT_FALSE(run.run(server.url()));
    EXPECT_FALSE(
        run.update.start(QStringLiteral("https://127.0.0.1:1/scripts/"), run.f.path("Script/none.hks")));
    // Waits the full 100 ms, since the condition never holds, so that a request sent in spite of
    // the refusal would have time to arrive.
    kotest::spinUntil([] { return false; }, 100);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(run.end);
    EXPECT_EQ(run.content(), QByteArray("alt"));
    // The missing slash after scripts is added, and of the template's path only the file name is
    // used. An ftp address gives an empty URL.
    EXPECT_EQ(
        templateUpdateUrl(QStringLiteral("https://example.org/scripts"), QStringLiteral("/a/Swiss.hks")),
        QUrl(QStringLiteral("https://example.org/scripts/Swiss.hks.txt")));
    EXPECT_TRUE(
        templateUpdateUrl(QStringLiteral("ftp://example.org/"), QStringLiteral("/a/Swiss.hks")).isEmpty());
}

// The address is https, so the update does start; it fails in the TLS handshake, before any HTTP
// request is sent. The server therefore records none although it has a newer text ready.
TEST(TemplateUpdate, AServerWithACertificateNobodyTrustsIsNotAsked) {
    kotest::TestCertificate untrusted(false);
    if (!untrusted.failure.isEmpty()) GTEST_SKIP() << untrusted.failure.toStdString();
    const QByteArray newer = lastModified(kLocalTime.addDays(1));
    kotest::FixtureHttpServer server(
        [&](const kotest::FixtureRequest&) { return kotest::FixtureAnswer::http(200, "OK", "neu", newer); },
        untrusted.server);
    UpdateRun run;
    ASSERT_TRUE(run.run(server.url()));
    EXPECT_EQ(run.end, TemplateUpdateEnd::Failed);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(run.content(), QByteArray("alt"));
}
