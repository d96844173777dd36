// orakel webscript: the web script for the automation program filled and saved, and its argument list.
#include "Cli.h"
#include "core/Dates.h"
#include "online/NetzButler.h"

namespace cli {

namespace {

// Merges the command line over the automation program's stored values, one parameter at a time. It
// needs a state whose settings are already loaded, because the path of the stored values comes
// from it.
ko::ScriptChoice scriptChoice(const ko::MainState& s, Args& args) {
    ko::NetzSettings stored = ko::readNetzSettings(s.netzSettingsPath());
    // The values fill ScriptChoice by position, so their order has to follow its fields. A stored
    // value counts only where take returned nothing.
    ko::ScriptChoice choice{args.take(QStringLiteral("--template")).value_or(stored.SwissLottoScript),
                            args.take(QStringLiteral("--zahl1")).value_or(stored.SwissLottoZahl1),
                            args.take(QStringLiteral("--text1")).value_or(stored.SwissLottoText1),
                            args.take(QStringLiteral("--zahl2")).value_or(stored.SwissLottoZahl2),
                            args.take(QStringLiteral("--text2")).value_or(stored.SwissLottoText2)};
    // Tested after the merge, so a stored template is enough and --template may be left out.
    if (choice.templatePath.isEmpty())
        throw UsageError(QStringLiteral("webscript needs --template T.hks (none is stored)"));
    ko::closeScriptChoice(choice);
    return choice;
}

// The engine comes up early here because the stored choice, the drawing days, the Joker boxes and
// the rows all work on its state.
int runWebscript(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    auto tips = args.take(QStringLiteral("--tips"));
    auto date = args.take(QStringLiteral("--date"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    ko::ScriptChoice choice = scriptChoice(s, args);
    applyDrawingDays(s, args);
    applyJokerBoxes(s, args);
    // This test waits until the helpers above have had args, since they look for options of their
    // own in it.
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("webscript takes no positional arguments"));
    takeRows(s, rowOptions, tips);
    // The script is filled from the state's rows, so takeRows has to run first. Without --date the
    // day is s.today(), which follows a date set as today's.
    QString script =
        s.writeWebScript(choice.templatePath, date ? ko::dayCount(parseDateArg(*date)) : s.today());
    out(QStringLiteral("Script: ") + script);
    // Built from the path just written and the same closed choice, so the printed arguments belong
    // to this script.
    for (const QString& argument : ko::automationArguments(script, choice))
        out(QStringLiteral("Arg: ") + argument);
    return 0;
}

const RegisterCommand webscript{
    {"webscript",
     "orakel webscript --template T.hks [--row \"n1 n2 n3 n4 n5 n6 [L]\"]... [--tips FILE.hlt]\n"
     "                 [--sa on|off] [--mi on|off] [--joker none|1,2,3] [--zahl1 X] [--text1 X]\n"
     "                 [--zahl2 X] [--text2 X] [--date YYYY-MM-DD]\n"
     "  Fills the script template with the tip rows as they stand and saves it as \"Tipp &abgeben\"\n"
     "  does after its dialog, into the program folder as Tipps/yyyymmdd.hks (DATE, default\n"
     "  today). The template and the four parameters default to the automation program's\n"
     "  stored values (--netz-config); an empty ZAHL1 or ZAHL2 becomes 0. The drawing days start\n"
     "  cleared, as in a freshly started program; the Joker boxes as stored. Starts nothing and\n"
     "  stores nothing. Prints Script: <path>, then Arg: <argument> for each argument the\n"
     "  automation program would get, START first.",
     runWebscript}};

}  // namespace

}  // namespace cli
