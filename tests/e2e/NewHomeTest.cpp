// orakel on a new account: the program folder does not exist yet.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/DrawingServer.h"
#include "support/RunTool.h"

namespace {

// Each command makes the folder with its parents and finds an empty history in it; what it does then is what
// it does on an empty history.
TEST(OrakelNewHome, EveryCommandMakesTheFolderWithAnEmptyHistory) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("drawings.csv"));
    kotest::writeFile(csv, "2021-06-05;3;11;19;24;35;41;0;4;7;041937\n");
    kotest::DrawingServer server(csv);
    ASSERT_FALSE(server.url.isEmpty());
    struct Case {
        QStringList args;
        int exitCode;
        QString out;  // contained in standard output
        QString err;  // contained in standard error
        qint64 records;
    };
    const Case cases[] = {
        {{"show"}, 0, "Position: 0\nLabel29: \nLabel13: \nLabel77: \n", "", 0},
        {{"import-csv", csv}, 0, "", "", 1},
        {{"update", "--server", server.url, "--from", "2021-06-03"}, 0, "Label29: Sa 05.06.21 ", "", 1},
        // A drawing is entered after the one it takes as its template: an empty history has none.
        {{"enter", "2021-06-05", "3", "11", "19", "24", "35", "41", "4", "7"},
         1,
         "",
         "enthält keine Ziehung, die als Vorlage dienen kann",
         0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString home = dir.filePath(QStringLiteral("new%1/Kugelorakel/home").arg(++n));
        auto r = kotest::runTool(QStringLiteral("orakel"),
                                 QStringList{"--home", home, "--today", "2021-06-06"} + c.args);
        const std::string what = c.args.join(u' ').toStdString();
        EXPECT_EQ(r.exitCode, c.exitCode) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(c.out)) << what << ": " << r.out.toStdString();
        EXPECT_TRUE(c.err.isEmpty() ? r.err.isEmpty() : r.err.contains(c.err))
            << what << ": " << r.err.toStdString();
        QFileInfo history(home + QStringLiteral("/ZahlenCH.dat"));
        EXPECT_TRUE(history.isFile()) << what;
        EXPECT_EQ(history.size(), c.records * 24) << what;
    }
}

TEST(OrakelNewHome, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a-file"));
    kotest::writeFile(file, "x");
    auto r = kotest::runTool(QStringLiteral("orakel"), {"--home", file + QStringLiteral("/home"), "show"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(QStringLiteral("a-file/home\" kann nicht angelegt werden")))
        << r.err.toStdString();
}

}  // namespace
