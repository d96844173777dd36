// orakel save-tips and orakel printout: the tip rows to a tip file and to the print-out Tipp.txt.
#include "Cli.h"
#include "formats/TipFile.h"

namespace cli {

namespace {

int runSaveTips(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    auto tips = args.take(QStringLiteral("--tips"));
    QStringList positional = args.positional();
    // Checked before startEngine, so a wrong call ends without starting the engine, and
    // positional.first() below has an element to return.
    if (positional.size() != 1) throw UsageError(QStringLiteral("save-tips takes one file name"));
    auto engine = startEngine(options);
    // The rows go into the state first and are read back from there, so the file gets the texts
    // the state holds rather than the raw options.
    takeRows(*engine->state, rowOptions, tips);
    ko::saveTipFile(engine->state->tips().rows, positional.first());
    return 0;
}

int runPrintout(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    auto tips = args.take(QStringLiteral("--tips"));
    auto shown = args.take(QStringLiteral("--shown"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    // Needs the state, so the engine starts earlier here than the argument check. It comes before
    // that check so that the day filter options are handled by the time the positional arguments
    // are counted.
    applyDayFilters(s, args);
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("printout takes no positional arguments"));
    takeRows(s, rowOptions, tips);
    // The list holds the one DATE or is empty when --shown is missing. On false the command ends
    // with 1 before BitBtn7Click, so Tipp.txt is not written.
    if (!evaluateFor(s, shown ? QStringList{*shown} : QStringList{})) return 1;
    out(s.BitBtn7Click());
    return 0;
}

const RegisterCommand saveTips{
    {"save-tips",
     "orakel save-tips FILE.hlt [--row \"n1 n2 n3 n4 n5 n6 [L]\"]... [--tips FILE.hlt]\n"
     "  Fills the tip rows as check does (--tips loads a tip file, discarding any --row) and\n"
     "  writes them to FILE.hlt as the save button does: fourteen lines \"b1,b2,b3,b4,b5,b6,L\"\n"
     "  with CR LF, the box texts as they stand. Prints nothing.",
     runSaveTips}};

const RegisterCommand printout{
    {"printout",
     "orakel printout [--row \"n1 n2 n3 n4 n5 n6 [L]\"]... [--tips FILE.hlt] [--shown DATE]\n"
     "                [--sa on|off] [--mi on|off]\n"
     "  Fills the tip rows as check does, shows the drawing of DATE (default today, so the\n"
     "  newest) and writes the print-out \"Tipp.txt\" for the drawing after it into the program\n"
     "  folder, as the \"Tipp\" button does. Prints the file's absolute path. A filled row with\n"
     "  an empty box is an error; the old Tipp.txt then stays as it was.",
     runPrintout}};

}  // namespace

}  // namespace cli
