// The history under several writers at once, and a history too large to be one: real orakel processes.
#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <memory>

#include "formats/DrawingCsv.h"
#include "formats/HistoryFile.h"
#include "support/DrawingServer.h"
#include "support/FixtureHttpServer.h"
#include "support/RunTool.h"
#include "support/TestHistory.h"

namespace {

using kotest::drawing;

constexpr const char* kToday = "2021-06-30";

// Every drawing day of June 2021 on the server, two lines on 12 June.
std::vector<ko::TZiehung> servedInJune() {
    std::vector<ko::TZiehung> served;
    for (int d : {2, 5, 9, 12, 16, 19, 23, 26, 30})
        served.push_back(drawing(QDate(2021, 6, d), {1, 2, 3, 4, 5, uint8_t(d + 10)}, 0, 1, 2));
    served.insert(served.begin() + 4, drawing(QDate(2021, 6, 12), {7, 8, 9, 10, 11, 12}, 0, 3, 4));
    return served;
}

// The days of June 2021 without a drawing, entered by hand.
QStringList enteredDays() {
    QStringList days;
    for (int d : {1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 17, 18, 20, 21, 22, 24, 25, 27, 28})
        days << QDate(2021, 6, d).toString(Qt::ISODate);
    return days;
}

std::unique_ptr<QProcess> startOrakel(const QString& home, const QStringList& args) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(kotest::toolEnvironment());
    process->start(kotest::toolPath(QStringLiteral("orakel")),
                   QStringList{"--home", home, "--today", kToday} + args);
    return process;
}

}  // namespace

// Updates and entries started together against one history: each decides under the writers' lock against
// the file as it is then, so the file stays in date order and no drawing is stored twice.
TEST(Writers, UpdatesAndEntriesAtOnceKeepTheHistoryInOrderAndUnique) {
    kotest::ensureApplication();
    QTemporaryDir dir;
    QString history = dir.filePath("ZahlenCH.dat");
    kotest::writeFile(history, kotest::bytesOf({drawing(QDate(2021, 5, 29), {1, 2, 3, 4, 5, 6})}));
    QString data = dir.filePath("served.csv");
    QByteArray csv;
    for (const ko::TZiehung& z : servedInJune()) csv += ko::drawingCsvLine(z).toLatin1() + '\n';
    kotest::writeFile(data, csv);
    kotest::DrawingServer server(data);
    ASSERT_FALSE(server.url.isEmpty());

    std::vector<std::unique_ptr<QProcess>> updates, entries;
    for (int i = 0; i < 4; ++i)
        updates.push_back(startOrakel(dir.path(), {"update", "--server", server.url}));
    for (const QString& day : enteredDays())
        entries.push_back(startOrakel(dir.path(), {"enter", day, "1", "2", "3", "4", "5", "6", "1", "2"}));
    for (auto& p : entries) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    for (auto& p : updates) {
        ASSERT_TRUE(p->waitForFinished(60000));
        QString err = QString::fromLocal8Bit(p->readAllStandardError());
        // A run whose next date lies before a drawing stored meanwhile ends there, as any run does.
        EXPECT_TRUE(p->exitCode() == 0 || err.contains("wird nicht angehängt")) << err.toStdString();
    }

    auto records = ko::HistoryFile(history).snapshot()->records;
    std::map<double, std::vector<ko::TZiehung>> byDate;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(records[i - 1].Datum, records[i].Datum) << "out of order at record " << i;
        }
        byDate[records[i].Datum].push_back(records[i]);
    }
    for (const QString& day : enteredDays())
        EXPECT_EQ(byDate[ko::dayCount(QDate::fromString(day, Qt::ISODate))].size(), 1u) << day.toStdString();
    std::map<double, std::vector<ko::TZiehung>> served;
    for (const ko::TZiehung& z : servedInJune()) served[z.Datum].push_back(z);
    for (const auto& [date, lines] : served) {
        const auto& stored = byDate[date];
        EXPECT_TRUE(stored.empty() || stored == lines)
            << ko::formatDdMmYyyy(date).toStdString() << ": " << stored.size() << " records";
    }
}

// A file far larger than any history is refused with a message, not read into memory.
TEST(Writers, AHistoryLargerThan64MiBIsRefusedWithAMessage) {
    QTemporaryDir home;
    QFile huge(home.filePath("ZahlenCH.dat"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(3) << 30));  // sparse: no disk space taken
    huge.close();
    for (const char* command : {"show", "export-csv"}) {
        auto r = kotest::runTool("orakel", {"--home", home.path(), command});
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_TRUE(r.err.contains("3072 MiB")) << r.err.toStdString();
    }
}
