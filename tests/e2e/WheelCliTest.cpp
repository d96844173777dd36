// orakel wheel: the printed system, its tip files and its usage errors.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/RunTool.h"
#include "systems/Wheel.h"

namespace {

// Runs the wheel command as a real process and checks its printed system, its tip files and its
// exit codes. The helper starts the command, from a given folder if the test names one. Successful
// output then goes through a parser that checks the frame of the text and returns the rows, which
// the tests hand to the engine's own guarantee check or compare byte by byte with the files
// written.
kotest::ToolResult wheel(const QStringList& args, const QString& folder = QString()) {
    if (folder.isEmpty()) return kotest::runTool("orakel", QStringList{"wheel"} + args);
    // The tip files' prefix is taken relative to the working folder.
    QString previous = QDir::currentPath();
    // This changes the folder of the whole test process, so the previous one is set again before
    // returning; later tests would otherwise run inside a temporary folder that is gone.
    QDir::setCurrent(folder);
    kotest::ToolResult r = kotest::runTool("orakel", QStringList{"wheel"} + args);
    QDir::setCurrent(previous);
    return r;
}

// The rows of a printed system, checked against its head and tail lines.
std::vector<ko::WheelRow> printedRows(const kotest::ToolResult& r, const QString& numbers,
                                      const QString& guarantee, const QString& bound) {
    QStringList lines = r.out.split(u'\n');
    // Output ending in a line feed splits into one extra empty text at the end. Taking it off
    // proves the final line end and leaves the bound as the last line.
    EXPECT_EQ(lines.takeLast(), "");
    EXPECT_EQ(lines.value(0), "Numbers: " + numbers);
    EXPECT_EQ(lines.value(1), "Guarantee: " + guarantee);
    EXPECT_EQ(lines.value(lines.size() - 1), "Lower bound: " + bound);
    // Skips the six characters of "Rows: ", so "Rows: 7" gives 7. Rebuilding the line from the
    // number then catches any other text, since an unreadable count becomes 0.
    int count = lines.value(2).mid(6).toInt();
    EXPECT_EQ(lines.value(2), QStringLiteral("Rows: %1").arg(count));
    // Three head lines and the bound come on top of the rows: 7 rows make 11 lines.
    EXPECT_EQ(lines.size(), count + 4);
    std::vector<ko::WheelRow> rows;
    for (int i = 3; i < lines.size() - 1; ++i) {
        QStringList words = lines[i].split(u' ');
        EXPECT_EQ(words.size(), 6) << lines[i].toStdString();
        ko::WheelRow row{};
        // The second bound keeps a line with fewer than six words from being read past its end, as
        // the failed expectation above does not stop the loop.
        for (int b = 0; b < 6 && b < words.size(); ++b) row[b] = words[b].toInt();
        EXPECT_EQ(words.join(u' '), lines[i]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> numbersOf(const QString& text) {
    std::vector<int> numbers;
    for (const QString& word : text.split(u' ')) numbers.push_back(word.toInt());
    return numbers;
}

}  // namespace

TEST(OrakelWheel, PrintsTheSystemExactly) {
    // 6 if 6 over seven numbers takes every row of six of them; the language does not change the output.
    const QString expected =
        "Numbers: 3 8 11 19 27 35 42\n"
        "Guarantee: 6 if 6\n"
        "Rows: 7\n"
        "3 8 11 19 27 35\n"
        "3 8 11 19 27 42\n"
        "3 8 11 19 35 42\n"
        "3 8 11 27 35 42\n"
        "3 8 19 27 35 42\n"
        "3 11 19 27 35 42\n"
        "8 11 19 27 35 42\n"
        "Lower bound: 7\n";
    for (const QStringList& extra : {QStringList{}, QStringList{"--lang", "fr"}}) {
        // The numbers go in descending and separated by a mix of commas and blanks; they must come
        // out ascending with single blanks.
        auto r = kotest::runTool(
            "orakel", extra + QStringList{"wheel", "--numbers", "42,35 27, 19 11,8 3", "--guarantee", "6/6"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
    }
}

TEST(OrakelWheel, RowsMeetTheGuaranteeAndRepeatForTheSameSeed) {
    const QString numbers = "2 5 9 14 17 21 26 30 33 38 41";
    const QStringList args{"--numbers", numbers, "--guarantee", "3/3", "--effort", "1", "--seed", "12345"};
    auto r = wheel(args);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    std::vector<ko::WheelRow> rows = printedRows(r, numbers, "3 if 3", "11");
    // Order is checked twice: the rows among themselves, and the numbers within a row.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    for (const ko::WheelRow& row : rows) EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    EXPECT_TRUE(ko::wheelMeetsGuarantee(numbersOf(numbers), rows, {3, 3}));
    // A second run with the same arguments, seed included, must print the same text to the byte.
    EXPECT_EQ(wheel(args).out, r.out);
}

TEST(OrakelWheel, WritesTipFilesOfFourteenRows) {
    QTemporaryDir dir;
    // An older file of that name is replaced.
    kotest::writeFile(dir.filePath("System-1.hlt"), "old\r\n");
    const QString numbers = "1 2 3 4 5 6 7 8 9";
    auto r =
        wheel({"--numbers", numbers, "--guarantee", "5/5", "--effort", "1", "--tips", "System"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    std::vector<ko::WheelRow> rows = printedRows(r, numbers, "5 if 5", "27");
    // More than 14 rows are needed for a second file, without which the numbering and the split
    // would go untested.
    ASSERT_GT(rows.size(), 14u);
    EXPECT_TRUE(ko::wheelMeetsGuarantee(numbersOf(numbers), rows, {5, 5}));

    // Division rounded up: 28 rows give 41 / 14 = 2 files, 29 rows give 42 / 14 = 3.
    size_t files = (rows.size() + 13) / 14;
    QByteArray written;
    for (size_t f = 1; f <= files; ++f)
        written += kotest::readFile(dir.filePath(QStringLiteral("System-%1.hlt").arg(f)));
    // The files joined in order must equal the rows as lines such as "1,2,3,4,5,6,-", followed by
    // blank lines up to a full 14 per file. With 30 rows that is 3 files of 42 lines, 12 of them
    // blank.
    QByteArray expected;
    for (const ko::WheelRow& row : rows) {
        for (int n : row) expected += QByteArray::number(n) + ',';
        expected += "-\r\n";
    }
    while (expected.count('\n') < static_cast<qsizetype>(files * 14)) expected += ",,,,,,-\r\n";
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("System-%1.hlt").arg(files + 1))));
}

TEST(OrakelWheel, TipFileThatCannotBeWrittenExitsOne) {
    QTemporaryDir dir;
    // The folder "missing" is not created, so the first tip file cannot be opened. Standard output
    // must stay empty, so a failed run does not look like a finished system.
    auto r = wheel({"--numbers", "1 2 3 4 5 6 7 8", "--guarantee", "2/2", "--effort", "1", "--tips",
                    dir.filePath("missing/System")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.contains("System-1.hlt")) << r.err.toStdString();
}

TEST(OrakelWheel, WrongUsageExitsTwo) {
    const QString seven = "1 2 3 4 5 6 7";
    QStringList all;
    // Used twice below: with another 7 added, as a list with a repeated number, and alone with
    // 5/5, where the numbers themselves are valid and the combination is refused.
    for (int n = 1; n <= 42; ++n) all << QString::number(n);
    // Several cases sit just outside a limit: six numbers where seven are accepted, 0 and 43
    // around the range 1 to 42, effort 0 and 11.
    const QList<QStringList> cases = {
        {"--guarantee", "3/3"},
        {"--numbers", seven},
        {"--numbers", "1 2 3 4 5 6", "--guarantee", "3/3"},
        {"--numbers", all.join(u' ') + " 7", "--guarantee", "3/3"},
        {"--numbers", "0 1 2 3 4 5 6", "--guarantee", "3/3"},
        {"--numbers", "1 2 3 4 5 6 43", "--guarantee", "3/3"},
        {"--numbers", "1 2 3 4 5 6 x", "--guarantee", "3/3"},
        {"--numbers", "1 2 3 4 5 6 -7", "--guarantee", "3/3"},
        {"--numbers", "1 2 3 4 5 6 6", "--guarantee", "3/3"},
        {"--numbers", seven, "--guarantee", "4/3"},
        {"--numbers", seven, "--guarantee", "0/3"},
        {"--numbers", seven, "--guarantee", "3/7"},
        {"--numbers", seven, "--guarantee", "3"},
        {"--numbers", seven, "--guarantee", "a/b"},
        {"--numbers", all.join(u' '), "--guarantee", "5/5"},
        {"--numbers", seven, "--guarantee", "3/3", "--effort", "0"},
        {"--numbers", seven, "--guarantee", "3/3", "--effort", "11"},
        {"--numbers", seven, "--guarantee", "3/3", "--seed", "x"},
        {"--numbers", seven, "--guarantee", "3/3", "extra"},
    };
    for (const QStringList& args : cases) {
        auto r = wheel(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(r.out, "") << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("orakel: ")) << r.err.toStdString();
    }
}
