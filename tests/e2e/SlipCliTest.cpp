// orakel slip, price, lot-number, lot-lookup and webscript; the marks read back from the PDF with poppler.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/Random.h"
#include "printing/LotNumbers.h"
#include "support/RunTool.h"

namespace {

// Runs orakel's slip, price and lot commands, its webscript command and the window program's print
// mode as separate processes, and compares what they print with the files they leave. For a slip,
// the tool lists its marks as text and writes a PDF; pdftotext reads the words of that PDF back,
// and the two must agree in place and number. Positions are compared in 1/96 inch, the unit of the
// listing. A slip test writes to the same PDF path on each call, so it has to look at one result
// before it makes the next.
struct Mark {
    QString name;
    double x, y;
};

// The "x" words of the PDF's one page, their top-left corners in 1/96 inch, and the page in points.
struct PdfPage {
    // Holds whatever words the PDF has, not only crosses; the text stays in `name`, so that a
    // stray word shows up in the count.
    std::vector<Mark> words;
    double width = 0, height = 0;
};

// Empty when pdftotext is on the search path, otherwise the reason a test gives for skipping
// itself.
QString popplerMissing() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
               ? QStringLiteral("poppler-utils (pdftotext) is not installed")
               : QString();
}

// Looks neither at the exit code nor at the error output. A program that does not start yields an
// empty string, which readPdf turns into a page of size 0 without words.
QString runProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

PdfPage readPdf(const QString& pdf) {
    PdfPage page;
    // With -bbox, pdftotext writes the page and each word as elements with their corners in
    // points; "-" sends them to standard output.
    QString html = runProgram(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    static const QRegularExpression pageForm(
        QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    auto size = pageForm.match(html);
    page.width = size.captured(1).toDouble();
    page.height = size.captured(2).toDouble();
    static const QRegularExpression wordForm(QString::fromLatin1(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="[\d.-]+" yMax="[\d.-]+">([^<]*)</word>)re"));
    for (auto it = wordForm.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        // From points, 72 to the inch, to 96 to the inch: a word at 24 points stands at 32, the x
        // of the first mark of row 1.
        page.words.push_back(
            {m.captured(3), m.captured(1).toDouble() * 96 / 72, m.captured(2).toDouble() * 96 / 72});
    }
    return page;
}

int imageCount(const QString& pdf) {
    // The list of pdfimages starts with two heading lines, so a PDF without pictures gives 2 - 2 =
    // 0.
    return runProgram(QStringLiteral("pdfimages"), {"-list", pdf}).split(u'\n', Qt::SkipEmptyParts).size() -
           2;
}

struct SlipHome : kotest::JuneHome {
    QString pdf() const { return home.filePath("slip.pdf"); }
    kotest::ToolResult slip(const QStringList& args) const {
        return run(QStringList{"slip", "--pdf", pdf()} + args);
    }
};

// Every row holds 1 and 42, row 1 the lucky number 5.
QStringList allRows() {
    QStringList args;
    // With the one lucky number this makes 14 * 6 + 1 = 85 marks before the Jokers.
    for (int r = 0; r < 14; ++r) args << "--row" << (r == 0 ? "1 2 3 4 5 42 5" : "1 2 3 4 5 42");
    return args;
}

// Each listed mark is an "x" in the PDF at its place, and the PDF holds no other.
void expectMarksInPdf(const QStringList& lines, const QString& pdf) {
    PdfPage page = readPdf(pdf);
    int listed = 0;
    for (const QString& line : lines) {
        // A listed mark reads "mark", row, name, x, y, as in "mark 1 42 97 149"; other lines, such
        // as the page size, are passed over.
        QStringList f = line.split(u' ');
        if (f.value(0) != QLatin1String("mark")) continue;
        ++listed;
        double x = f.value(3).toDouble(), y = f.value(4).toDouble();
        // Half a unit of tolerance absorbs the rounding of the listed whole numbers and of the
        // PDF's coordinates.
        bool found = std::any_of(page.words.begin(), page.words.end(), [&](const Mark& w) {
            return w.name == QLatin1String("x") && std::abs(w.x - x) < 0.5 && std::abs(w.y - y) < 0.5;
        });
        EXPECT_TRUE(found) << line.toStdString();
    }
    // The search above would accept one word for two listed marks and overlook an extra word;
    // comparing the counts catches both.
    EXPECT_EQ(static_cast<int>(page.words.size()), listed);
}

}  // namespace

TEST(SlipCommand, MarksOfBothLayoutsStandInThePdfWhereListed) {
    if (!popplerMissing().isEmpty()) GTEST_SKIP() << popplerMissing().toStdString();
    SlipHome h;
    auto romande = h.slip(allRows() + QStringList{"--layout", "Romande", "--joker", "1,3"});
    ASSERT_EQ(romande.exitCode, 0) << romande.err.toStdString();
    QStringList lines = romande.lines();
    // Six numbers in each of 14 rows, one lucky number, two Jokers and the page line: 88 lines.
    ASSERT_EQ(lines.size(), 14 * 6 + 1 + 2 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("mark 1 1 32 53"));
    // The numbers stand six to a line, 13 apart across and 16 down. 42 is the sixth of the seventh
    // line: 32 + 5 * 13 = 97 and 53 + 6 * 16 = 149.
    EXPECT_EQ(lines[5], QStringLiteral("mark 1 42 97 149"));
    EXPECT_EQ(lines[6], QStringLiteral("mark 1 L5 116 137"));
    // Rows fill the slip in pairs: row 2 lies 132 below row 1, and row 3 starts the next column at
    // the height of row 1.
    EXPECT_EQ(lines[7], QStringLiteral("mark 2 1 32 185"));
    EXPECT_EQ(lines[13], QStringLiteral("mark 3 1 138 53"));
    EXPECT_EQ(lines[84], QStringLiteral("mark 14 42 730 281"));
    // Jokers belong to no row and are listed under row 0.
    EXPECT_EQ(lines[85], QStringLiteral("mark 0 J1 277 353"));
    EXPECT_EQ(lines[86], QStringLiteral("mark 0 J3 611 353"));
    EXPECT_EQ(lines[87], QStringLiteral("Page: 210x297 mm portrait"));
    expectMarksInPdf(lines, h.pdf());
    EXPECT_EQ(imageCount(h.pdf()), 0);

    // Overwrites the PDF of the first layout, which has been checked by now.
    auto swissLos =
        h.slip(allRows() + QStringList{"--layout", "SwissLos", "--joker", "none", "--test-picture"});
    ASSERT_EQ(swissLos.exitCode, 0) << swissLos.err.toStdString();
    lines = swissLos.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("mark 2 1 32 239")));
    EXPECT_TRUE(lines.contains(QStringLiteral("mark 3 1 137 53")));
    EXPECT_TRUE(lines.contains(QStringLiteral("mark 1 L5 61 204")));
    expectMarksInPdf(lines, h.pdf());
    EXPECT_EQ(imageCount(h.pdf()), 1);  // the test picture, drawn under the crosses
}

TEST(SlipCommand, OffsetsPaperFormatsAndMarksOffThePage) {
    if (!popplerMissing().isEmpty()) GTEST_SKIP() << popplerMissing().toStdString();
    struct Case {
        const char* paper;
        const char* page;
        double widthMm, heightMm;
    };
    const Case cases[] = {{"0", "210x297 mm portrait", 210, 297},
                          {"1", "297x210 mm landscape", 297, 210},
                          {"2", "210x148 mm landscape", 210, 148},
                          {"3", "180x106 mm landscape", 180, 106}};
    SlipHome h;
    for (const Case& c : cases) {
        auto r = h.slip({"--row", "1 2 3 4 5 6 6", "--layout", "SwissLos", "--top", "100", "--left", "0",
                         "--paper", c.paper, "--joker", "2"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QStringList lines = r.lines();
        // --left and --top are the place of the first mark itself, not a shift from the usual 32
        // and 53.
        EXPECT_EQ(lines.first(), QStringLiteral("mark 1 1 0 100"));
        // Below the SwissLos Joker line the small page ends, yet the mark is listed.
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("mark 0 J2 380 500"));
        EXPECT_EQ(lines.last(), QStringLiteral("Page: ") + QLatin1String(c.page));
        PdfPage page = readPdf(h.pdf());
        // Millimetres to points: 210 mm / 25.4 * 72 is about 595.3. The tolerance allows for page
        // sizes rounded to whole points.
        EXPECT_NEAR(page.width, c.widthMm / 25.4 * 72, 1.5) << c.page;
        EXPECT_NEAR(page.height, c.heightMm / 25.4 * 72, 1.5) << c.page;
        // Marks below the page edge are listed but do not reach the PDF. The 106 mm page is about
        // 400 units high, so the Joker at 500 is not counted there; the 148 mm page reaches about
        // 559 and keeps it.
        int onPage = 0;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("mark")) &&
                line.split(u' ')[4].toDouble() < c.heightMm / 25.4 * 96)
                ++onPage;
        EXPECT_EQ(static_cast<int>(page.words.size()), onPage) << c.page;
    }
}

TEST(SlipCommand, EmptyAndStrayRowsAndABadLuckyNumber) {
    SlipHome h;
    auto r = h.slip({"--row", "- - - - - -", "--row", "7 8 9 10 11 12", "--row", "- - - - - -", "--row",
                     "- 20 - - - - 2", "--joker", "none"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Row 2 takes the lower field of the first column; row 4, whose first box is empty, prints there too.
    EXPECT_EQ(r.lines().first(), QStringLiteral("mark 2 7 32 201"));
    // Row 4 uses the field that starts at 32 185: 20 is the second number of the fourth line, so
    // 32 + 13 = 45 and 185 + 3 * 16 = 233.
    EXPECT_TRUE(r.lines().contains(QStringLiteral("mark 4 20 45 233")));
    EXPECT_TRUE(r.lines().contains(QStringLiteral("mark 4 L2 116 209")));

    // The first call left a PDF; without removing it, the check below could not tell that the
    // failed call wrote none.
    QFile::remove(h.pdf());
    // A bad lucky number is found in the content of a row and exits with 1, naming the row counted
    // from one. The good first row is not listed either.
    auto bad = h.slip({"--row", "1 2 3 4 5 6", "--row", "1 2 3 4 5 6 x"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.contains(QStringLiteral("2. Tipp"))) << bad.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(h.pdf()));

    // Each value lies just outside what is accepted: --top goes up to 100, as used above, and the
    // paper formats tested there end at 3.
    for (const QStringList& wrong : {QStringList{"--layout", "Romandie"}, QStringList{"--top", "101"},
                                     QStringList{"--paper", "4"}, QStringList{"--joker", "4"}})
        EXPECT_EQ(h.slip(wrong).exitCode, 2) << wrong.join(u' ').toStdString();
    // Calls run directly, because the slip helper would add the --pdf that is left out here.
    EXPECT_EQ(h.run({"slip"}).exitCode, 2);
}

TEST(PriceCommand, ByTheRowsDaysAndJokers) {
    kotest::JuneHome h;
    const QStringList rows{"--row", "1 2 3 4 5 6 1", "--row", "7 8 9 10 11 12"};
    struct Case {
        QStringList options;
        const char* price;
    };
    // A row costs 2.00 and a Joker 2.00 for each day played: two rows and one Joker make 6.00 for
    // Saturday alone and 12.00 for both days. With no day left the price is 0.00, however many
    // Jokers are chosen.
    const Case cases[] = {
        {{"--sa", "on", "--mi", "on", "--joker", "1"}, "Price: 12.00"},
        {{"--joker", "1"}, "Price: 6.00"},  // 10 June 2021 is a Thursday: Saturday only
        {{"--sa", "off", "--joker", "1,2,3"}, "Price: 0.00"},
        {{"--joker", "none"}, "Price: 4.00"},
    };
    for (const Case& c : cases) {
        auto r = h.run(QStringList{"price"} + rows + c.options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.lines(), QStringList{QLatin1String(c.price)}) << c.options.join(u' ').toStdString();
    }
}

TEST(LotCommands, NewNumberAndLookUp) {
    QTemporaryDir empty;  // no history: criterion 0 does not need one
    auto r =
        kotest::runTool("orakel", {"--home", empty.path(), "lot-number", "--criterion", "0", "--seed", "-5"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The expected number is worked out with the program's own generator and drawing function, so
    // the test holds the tool to seeding once and drawing nothing beforehand. The cast wraps -5 to
    // 4294967291.
    ko::RandomGenerator replica;
    replica.seed(static_cast<uint32_t>(-5));
    EXPECT_EQ(r.lines(), (QStringList{QStringLiteral("Lot: ") + ko::lotText(ko::drawLotDigits(replica)),
                                      QStringLiteral("Criterion: 0")}));
    // The same empty folder fails with 1 once the criterion needs a history; a seed that is no
    // number is a usage error and exits with 2.
    EXPECT_EQ(kotest::runTool("orakel", {"--home", empty.path(), "lot-number", "--criterion", "1"}).exitCode,
              1);
    EXPECT_EQ(kotest::runTool("orakel", {"--home", empty.path(), "lot-number", "--seed", "x"}).exitCode, 2);

    kotest::JuneHome h;
    auto drawn = h.run({"lot-number", "--seed", "9"});  // the stored criterion, by default 3
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    EXPECT_EQ(drawn.lines().value(1), QStringLiteral("Criterion: 3"));
    // The number is the Joker of 5 June in the test history, its leading zero included. With
    // --joker only the wording of the answer differs: "aus" for "als".
    EXPECT_EQ(h.run({"lot-lookup", "041937"}).lines(),
              QStringList{"LosNr. wurde am 05.06.2021 als Joker gezogen"});
    EXPECT_EQ(h.run({"lot-lookup", "041937", "--joker", "3"}).lines(),
              QStringList{"LosNr. wurde am 05.06.2021 aus Joker gezogen"});
    EXPECT_EQ(h.run({"lot-lookup", "999999"}).lines(),
              QStringList{"Losnummer noch nie als Joker Gewinnzahl gezogen"});
    EXPECT_EQ(h.run({"lot-lookup", "12345"}).exitCode, 2);
}

TEST(WebscriptCommand, SavesTheScriptAndListsTheArguments) {
    kotest::JuneHome h;
    // The folder has to exist before the template is written into it.
    QDir(h.home.path()).mkpath("Script");
    const QString templ = h.home.filePath("Script/Swiss.hks");
    // Z1_1 is the first number of row 1 and Z6_2 the sixth of row 2, so 1 and 12. Row 2 has no
    // lucky number and PLUS2 becomes a dash. The days and Jokers turn into JA or NEIN: Saturday
    // and Joker 2 are the ones chosen.
    kotest::writeFile(templ, "[Z1_1],[Z6_2],[PLUS1],[PLUS2]|[SA][MI][MISA]|[JOKER1][JOKER2][JOKER3]\r\n");
    // The quotes and spaces show that the text stays one argument and comes out unchanged.
    const QString text1 = QStringLiteral("Er sagte \"ja\" und ging");
    auto r = h.run({"--netz-config", h.home.filePath("netz.reg"), "webscript", "--template", templ, "--row",
                    "1 2 3 4 5 6 3", "--row", "7 8 9 10 11 12", "--sa", "on", "--joker", "2", "--text1",
                    text1, "--zahl2", "5", "--date", "2022-01-05"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The script is named after --date, not after the pinned day: 2022-01-05 gives 20220105.hks.
    const QString script = QDir(h.home.path()).absoluteFilePath("Tipps/20220105.hks");
    // Options that were not given still take their place in the list, as 0 and as an empty text.
    // The last line survives lines(), which drops only wholly empty ones, because it holds "Arg:
    // ".
    EXPECT_EQ(r.lines(), (QStringList{"Script: " + script, "Arg: START", "Arg: " + script, "Arg: 0",
                                      "Arg: " + text1, "Arg: 5", "Arg: "}));
    EXPECT_EQ(kotest::readFile(script), QByteArray("1,12,3,-|JANEINNEIN|NEINJANEIN\r\n"));
    EXPECT_FALSE(QFileInfo::exists(h.home.filePath("netz.reg")));  // nothing stored

    // Without --template the command has nothing to work on and exits with 2; a template that is
    // named but does not exist exits with 1.
    auto none = h.run({"--netz-config", h.home.filePath("netz.reg"), "webscript"});
    EXPECT_EQ(none.exitCode, 2);
    auto missing = h.run({"webscript", "--template", h.home.filePath("Script/none.hks")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.hks"));
}

TEST(WindowProgramPrintMode, DWithPdfPrintsWithoutAWindowAsOrakelSlipDoes) {
    if (!popplerMissing().isEmpty()) GTEST_SKIP() << popplerMissing().toStdString();
    if (!QFileInfo::exists(kotest::toolPath("kugelorakel")))
        GTEST_SKIP() << "the window program is not built";
    SlipHome h;
    const QString tips = h.home.filePath("schein.hlt"), pdf = h.home.filePath("d.pdf");
    const QString config = h.home.filePath("OrakelCH.reg");
    // One row to a line, six numbers and the lucky number. The blank second line keeps its place,
    // so 7 to 42 load as row 3.
    kotest::writeFile(tips, "1,2,3,4,5,6,3\r\n,,,,,,-\r\n7,8,9,10,11,42,-\r\n");
    const QStringList window{"--home", h.home.path(), "--config", config};
    auto printed = kotest::runTool("kugelorakel", window + QStringList{"D", tips, "--pdf", pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // The window program prints first and lists nothing, so orakel is run on the same tips and
    // settings to list the marks, and these are looked up in the window program's PDF rather than
    // in orakel's own.
    auto listed = kotest::runTool(
        "orakel", {"--home", h.home.path(), "--config", config, "slip", "--tips", tips, "--pdf", h.pdf()});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    expectMarksInPdf(listed.lines(), pdf);
    // As closing the window would, the print saved the settings with the loaded rows.
    EXPECT_TRUE(kotest::readFile(config).contains("\"Edit13\"=\"7\""));

    // Removed so that the check after the failed print proves that no new PDF was written.
    QFile::remove(pdf);
    auto missing =
        kotest::runTool("kugelorakel", window + QStringList{"D", h.home.filePath("none.hlt"), "--pdf", pdf});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.hlt")) << missing.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // --pdf belongs to the print mode; without D it is a usage error.
    EXPECT_EQ(kotest::runTool("kugelorakel", window + QStringList{"--pdf", pdf}).exitCode, 2);
}
