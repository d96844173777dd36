// orakel search and orakel analyse: the tip rows searched in the history and the historical analyses, with
// the answers to their questions given in advance.
#include <cstdio>

#include "Cli.h"
#include "core/Dates.h"
#include "core/IntConv.h"

namespace cli {

namespace {

// Replays the history with no one at the dialogs. An input box is answered by the function from
// answering, and the questions whether to go on by the host's noAtQuestion, which must be set
// before the click handler that asks them. runSearch prints the stops of a SearchState; runAnalyse
// picks analyseParams or analyseNumbers by its first word, and each prints the AnalysisReport it
// gets back. An empty report path means that there is no report and gives exit code 1.
int wholeNumber(const QString& option, const QString& value) {
    auto number = ko::toInt(value);
    if (!number) throw UsageError(option + QStringLiteral(" takes a whole number: ") + value);
    return *number;
}

// An input box that answers with the text given on the command line.
ko::InputBox answering(const QString& text) {
    // The text is captured by value, since the returned function may outlive the argument. It
    // ignores the question's texts and always returns a value, so the box never counts as
    // cancelled.
    return [text](const QString&, const QString&, const QString&) { return std::optional<QString>(text); };
}

QString isoDate(double days) { return ko::dateOf(days).toString(Qt::ISODate); }

// Threshold and stop number are checked before the engine starts. The day filters need the state,
// so they are taken after it, and only then are leftover positional words looked for.
int runSearch(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    auto tips = args.take(QStringLiteral("--tips"));
    auto threshold = args.take(QStringLiteral("--threshold"));
    auto from = args.take(QStringLiteral("--from"));
    auto to = args.take(QStringLiteral("--to"));
    auto stopAt = args.take(QStringLiteral("--stop-at"));
    if (!threshold) throw UsageError(QStringLiteral("search needs --threshold N"));
    // Only the check matters and the number is dropped, because SpeedButton4Click gets the
    // threshold as text through the input box.
    wholeNumber(QStringLiteral("--threshold"), *threshold);
    // 0 stands for no --stop-at, which is why a typed 0 is refused below. With --stop-at 3 the
    // first two questions are answered yes and the third no.
    int noAt = stopAt ? wholeNumber(QStringLiteral("--stop-at"), *stopAt) : 0;
    if (stopAt && noAt < 1)
        throw UsageError(QStringLiteral("--stop-at takes a number from 1 on: ") + *stopAt);
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    applyDayFilters(s, args);
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("search takes no positional arguments"));
    setStartDate(s, QStringLiteral("--from"), from);
    setEndDate(s, QStringLiteral("--to"), to);
    takeRows(s, rowOptions, tips);
    // Must precede SpeedButton4Click, which asks its questions while it runs.
    engine->host.noAtQuestion = noAt;
    ko::SearchState result = s.SpeedButton4Click(answering(*threshold));
    // Each stop names its drawing by index into records. The one snapshot is held for the whole
    // loop, so all indexes are looked up in the same list.
    auto snapshot = s.history().snapshot();
    for (const ko::SearchStop& stop : result.stops)
        out(QStringLiteral("stop %1 row %2 hits %3%4")
                .arg(isoDate(snapshot->records[stop.record].Datum))
                .arg(stop.row)
                .arg(stop.check.Gewinn)
                .arg(stop.check.Zusatz ? QStringLiteral(" + Z") : QString()));
    out(QStringLiteral("Examined: %1").arg(result.examined));
    return 0;
}

const RegisterCommand search{
    {"search",
     "orakel search --threshold N [--row \"n1 n2 n3 n4 n5 n6 [L]\"]... [--tips FILE.hlt]\n"
     "              [--from DATE] [--to DATE] [--sa on|off] [--mi on|off] [--stop-at K]\n"
     "  Searches the tip rows (filled as check does) in the drawings from --from (the start\n"
     "  date, default as the settings hold it) to --to (default today), as \"Tipps in DB\n"
     "  suchen\" does: Saturday and Sunday drawings with --sa on, Wednesday drawings with\n"
     "  --mi on. Every row reaching N hits asks to go on: the answer is yes, but no to the\n"
     "  K-th question, which ends the search. Prints one line per stop, then the number of\n"
     "  drawings examined (the one where the search ended included):\n"
     "    stop <YYYY-MM-DD> row <r> hits <H>[ + Z]\n"
     "    Examined: <N>",
     runSearch}};

// The date the replay starts from, as chosen in DateTimePicker1.
void setChosenDate(ko::MainState& s, Args& args) {
    auto date = args.take(QStringLiteral("--date"));
    if (!date) throw UsageError(QStringLiteral("analyse needs --date DATE"));
    // The date goes in through setEndDate, the call that --to uses in runSearch, although here it
    // is where the replay begins.
    setEndDate(s, QStringLiteral("--date"), date);
}

// Brings the state to what the page would hold and lets BitBtn9Click do the analysis. The seed and
// settings are checked before the engine starts, the day filters and the date after it, because
// those are written straight into the state.
int analyseParams(const GlobalOptions& options, Args& args) {
    auto seed = args.take(QStringLiteral("--seed"));
    if (!seed) throw UsageError(QStringLiteral("analyse params needs --seed N"));
    // Called for its check alone: the seed reaches BitBtn9Click as text through the input box and
    // is not set on the generator here.
    parseSeed(*seed);
    const std::vector<Setting> settings = takeSettings(args);
    const bool recompute = args.takeFlag(QStringLiteral("--recompute-after-3"));
    auto from = args.take(QStringLiteral("--from"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    applyDayFilters(s, args);
    setChosenDate(s, args);
    if (!args.positional().isEmpty()) throw UsageError(QStringLiteral("analyse params takes no more words"));
    setStartDate(s, QStringLiteral("--from"), from);
    applySettings(s, settings);
    // Set even when the flag is missing, so a stored tick does not count. It follows applySettings
    // and so prevails over a --set of the same box.
    s.setCheckBox(ko::box::kRecomputeOnlyAfterThree, recompute);
    ko::AnalysisReport report = s.BitBtn9Click(answering(*seed));
    if (report.path.isEmpty()) return 1;
    out(QStringLiteral("Report: ") + report.path);
    for (const QString& line : report.lines) out(line);
    return 0;
}

// Works like analyseParams, but the text for the input box is a threshold and no day filters or
// settings are applied. The report comes back as four tables of counts instead of lines.
int analyseNumbers(const GlobalOptions& options, Args& args) {
    auto threshold = args.take(QStringLiteral("--threshold"));
    if (!threshold) throw UsageError(QStringLiteral("analyse numbers needs --threshold N"));
    wholeNumber(QStringLiteral("--threshold"), *threshold);
    const bool yesToAll = args.takeFlag(QStringLiteral("--yes-to-all"));
    auto from = args.take(QStringLiteral("--from"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    setChosenDate(s, args);
    if (!args.positional().isEmpty()) throw UsageError(QStringLiteral("analyse numbers takes no more words"));
    setStartDate(s, QStringLiteral("--from"), from);
    // 1 means that the first question is answered no, and that ends the analysis. With
    // --yes-to-all the host keeps its initial value.
    if (!yesToAll) engine->host.noAtQuestion = 1;
    ko::AnalysisReport report = s.BitBtn19Click(answering(*threshold));
    if (report.path.isEmpty()) {
        // With no question asked the threshold cannot have been the cause, so the hint is left out
        // and the exit code alone reports the missing report.
        if (engine->host.questionsAsked > 0)
            std::fprintf(stderr,
                         "orakel: a drawing reached the threshold; without --yes-to-all that ends "
                         "the analysis without a report\n");
        return 1;
    }
    out(QStringLiteral("Report: ") + report.path);
    // Tables count from 1 in print and from 0 in the report: tables[0][3] is printed as "1 3x => "
    // and its count. Four tables with hits 0 to 6 make 28 lines.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i <= 6; ++i)
            out(QStringLiteral("%1 %2x => %3").arg(t + 1).arg(i).arg(report.tables[t][i]));
    return 0;
}

// The kind must be the very first word, so an option placed before params is refused. The other
// words go into a new Args, as the kind would otherwise be counted as a positional word. With no
// words at all, kind is empty and ends in the UsageError too.
int runAnalyse(const GlobalOptions& options, Args& args) {
    QStringList words = args.remaining();
    const QString kind = words.isEmpty() ? QString() : words.first();
    Args rest(words.mid(1));
    if (kind == QStringLiteral("params")) return analyseParams(options, rest);
    if (kind == QStringLiteral("numbers")) return analyseNumbers(options, rest);
    throw UsageError(QStringLiteral("analyse takes params or numbers"));
}

// One command with two help blocks, since the choice between them is made in runAnalyse.
const RegisterCommand analyse{
    {"analyse",
     "orakel analyse params --date DATE --seed N [--from DATE] [--set NAME=VALUE]... [--sa on|off]\n"
     "                      [--mi on|off] [--recompute-after-3]\n"
     "  The parameter analysis of the \"Datenbank\" page from DATE (as chosen in the date box) up to\n"
     "  the newest drawing: rows computed with the stored parameters (--set as for tips, --from the\n"
     "  statistics' start date) from seed N at every step, checked against the next drawing; 3-day\n"
     "  steps with --sa on and --mi on, else 6-day steps; --recompute-after-3 computes anew only\n"
     "  after a step in which a row had three hits or more. Writes Test.txt into the program\n"
     "  folder and prints its path and its text:\n"
     "    Report: <path>\n"
     "    <the report's lines>\n"
     "  A failure prints its message on standard error (exit 1).\n"
     "\n"
     "orakel analyse numbers --date DATE --threshold N [--from DATE] [--yes-to-all]\n"
     "  The drawing-number analysis from DATE: each drawing's numbers counted by their hits in the\n"
     "  earlier drawings (from the start date --from), the next, the second-next and the third-next\n"
     "  drawing. A drawing with N hits or more asks to go on: --yes-to-all answers yes, else the\n"
     "  analysis ends there without a report (exit 1). Writes Test.rtf into the program folder and\n"
     "  prints its path and the four tables:\n"
     "    Report: <path>\n"
     "    <table 1 to 4> <i>x => <count>   for i = 0 to 6",
     runAnalyse}};

}  // namespace

}  // namespace cli
