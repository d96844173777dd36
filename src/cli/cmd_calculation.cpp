// orakel tips, orakel count-lines and orakel distribution: the tip calculation, "Mögliche Reihen" and the tip
// distribution from the command line.
#include "Cli.h"
#include "core/IntConv.h"
#include "generation/LineCount.h"

namespace cli {

namespace {

// What tips and count-lines take, checked before the engine starts.
struct Request {
    // Kept as typed: end and from are turned into dates in apply, tips and values are opened once
    // the engine runs. An option that was not given stays nullopt.
    std::optional<QString> end, from, tips, values;
    std::optional<uint32_t> seed;
    QStringList rows;
    std::vector<Setting> settings;
    // Zero-based row indexes from 0 to 13, so --lock 14 is held as 13.
    std::vector<int> locks;
};

// Shared by runTips and runCountLines. The options are taken out first and the positional words
// looked at last, so that an option's value is not mistaken for a stray word. A bad lock row or a
// leftover word throws UsageError while no engine is running yet.
Request takeRequest(Args& args) {
    Request r;
    r.end = args.take(QStringLiteral("--end"));
    r.from = args.take(QStringLiteral("--from"));
    r.tips = args.take(QStringLiteral("--tips"));
    r.values = args.take(QStringLiteral("--values"));
    r.rows = args.takeAll(QStringLiteral("--row"));
    if (auto seed = args.take(QStringLiteral("--seed"))) r.seed = parseSeed(*seed);
    r.settings = takeSettings(args);
    for (const QString& text : args.takeAll(QStringLiteral("--lock"))) {
        // The empty result has to be tested first, as the comparisons dereference it. Text that is
        // no whole number, 0 and 15 all end in the same message.
        auto row = ko::toInt(text);
        if (!row || *row < 1 || *row > 14)
            throw UsageError(QStringLiteral("--lock takes a row from 1 to 14: ") + text);
        r.locks.push_back(*row - 1);
    }
    if (!args.positional().isEmpty()) throw UsageError(QStringLiteral("no positional arguments expected"));
    return r;
}

// The state as the window would hold it when the button is clicked: settings, dates, seed, rows and locks.
void apply(ko::MainState& s, const Request& r) {
    applySettings(s, r.settings);
    setStartDate(s, QStringLiteral("--from"), r.from);
    setEndDate(s, QStringLiteral("--end"), r.end);
    // Without --seed the generator stays as startEngine left it, so two runs need not give the
    // same rows.
    if (r.seed) s.random().seed(*r.seed);
    takeRows(s, r.rows, r.tips);
    // Locking follows takeRows, so that a row is filled first and then locked with its contents.
    for (int row : r.locks) s.setLocked(row, true);
}

// The pool of a value list, as "&Rechnen" makes it after the list was loaded.
ko::NumberPool valueListPool(const QString& path) {
    // A local NumberChoice takes the place of the dialog: the loaded list gives the weights, and
    // the pool is built from them without touching the MainState.
    ko::NumberChoice choice;
    choice.SpeedButton2Load(path);
    return choice.poolFromWeights();
}

// Applies the request, runs the calculation through Label28Click and prints the result. Pool, rows
// and attempts are printed even when calculationComplete is false; then only the exit code 1 and
// the status text tell the difference.
int runTips(const GlobalOptions& options, Args& args) {
    Request r = takeRequest(args);
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    apply(s, r);
    ko::CalculationHooks hooks;
    if (r.values) {
        // Set after apply, so --values prevails over a --set that switched the same box off.
        s.setCheckBox(ko::box::kShowNumberList, true);
        // The hook captures r by reference, so it must not be called after runTips has returned.
        // It loads the list into the dialog's NumberChoice and answers with Rechnen.
        hooks.chooseNumbers = [&](ko::NumberChoice& choice) {
            choice.SpeedButton2Load(*r.values);
            return ko::NumberChoiceResult::Rechnen;
        };
    }
    s.Label28Click(hooks);
    const QString pool = ko::poolText(s.calculation().calculationPool);
    out(pool.isEmpty() ? QStringLiteral("Pool:") : QStringLiteral("Pool: ") + pool);
    printRows(s);
    out(QStringLiteral("Attempts: %1").arg(s.calculation().calculationAttempts));
    out(QStringLiteral("Status: ") + s.statusBar().panel1());
    return s.calculation().calculationComplete ? 0 : 1;
}

// Takes the same options as runTips through takeRequest and apply, but calculates no tip rows.
// MoeglicheReihenClick is given no hooks here, so a pool from --values is built beforehand and
// handed over with setRechnenPool.
int runCountLines(const GlobalOptions& options, Args& args) {
    Request r = takeRequest(args);
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    apply(s, r);
    if (r.values) {
        s.setCheckBox(ko::box::kShowNumberList, true);
        s.setRechnenPool(valueListPool(*r.values));
    }
    // The total is the number of ways to pick 6 from 42, which is 5245786.
    out(QStringLiteral("Lines: %1 of %2").arg(s.MoeglicheReihenClick()).arg(ko::kAllLines));
    return 0;
}

// Needs neither dates nor settings, so it bypasses takeRequest. Button6Click has to run after
// takeRows and before printChart, since it turns the rows into the Chart1 that is printed.
int runDistribution(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    auto tips = args.take(QStringLiteral("--tips"));
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("distribution takes no positional arguments"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    takeRows(s, rowOptions, tips);
    s.Button6Click();
    printChart(s.charts().Chart1);
    return 0;
}

// Constructed during static initialisation; this object is what ties the word tips to runTips, as
// no other code here calls that function.
const RegisterCommand tips{
    {"tips",
     "orakel tips [--end DATE] [--from DATE] [--seed N] [--set NAME=VALUE]... [--row \"n1 .. n6 [L]\"]...\n"
     "            [--tips FILE.hlt] [--lock R]... [--values FILE.hlw]\n"
     "  Computes the tip rows as \"Tipps berechnen\" does, with the stored parameters. --set changes one\n"
     "  control of the calculation's pages for this run: CheckBoxN=0|1, UpDownN=<its range>,\n"
     "  RadioGroup1=0..2. --from sets the statistics' start date (not before 17 March 1990), --end the\n"
     "  end date (default today). --seed N (32-bit) seeds the generator as \"Glückszahl setzen\" does;\n"
     "  without it, the clock. Rows come from --row or --tips as check takes them; --lock R (1 to 14)\n"
     "  locks row R. --values answers the number-choice dialog with \"Rechnen\" after loading that value\n"
     "  list; without it a stored list option is answered with OK. Nothing is stored. Prints:\n"
     "    Pool: <the pool's entries in order>\n"
     "    <the rows, Statistik and Losnummer lines as check prints them>\n"
     "    Attempts: <the attempt counter>\n"
     "    Status: <status panel 1>\n"
     "  Exit 0 when every row asked for was computed, 1 when the budget ran out or the pool was too\n"
     "  small. A failure prints its message on standard error only (exit 1).",
     runTips}};

const RegisterCommand countLines{
    {"count-lines",
     "orakel count-lines [the options of tips]\n"
     "  Builds the pool as tips does and counts the lines of 6 aus 42 whose numbers all stand in it\n"
     "  and that pass the row filters as row 1 (\"Mögliche Reihen\"). Prints: Lines: N of 5245786.\n"
     "  --seed, --row and --lock are accepted and change nothing.",
     runCountLines}};

const RegisterCommand distribution{
    {"distribution",
     "orakel distribution [--row \"n1 .. n6 [L]\"]... [--tips FILE.hlt]\n"
     "  How often each number stands in the tip rows, as \"Tippverteilung\" shows it, in the format of\n"
     "  orakel stats.",
     runDistribution}};

}  // namespace

}  // namespace cli
