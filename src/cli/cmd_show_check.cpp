// orakel show and orakel check: the shown drawing, and the tip rows checked against it.
#include <QRegularExpression>

#include "Cli.h"
#include "core/Dates.h"

namespace cli {

namespace {

// Evaluates one drawing of the history and prints what the window would show for it. Both commands
// start the engine, apply the day filters to its state and pass the positional words left over to
// evaluateFor, whose false becomes exit code 1. runShow then moves on from the drawing found,
// while runCheck puts rows, Joker lots and Replay number into the state beforehand, so that the
// evaluation can count them.
int runShow(const GlobalOptions& options, Args& args) {
    QStringList steps = args.takeAll(QStringLiteral("--step"));
    for (const QString& step : steps)
        if (step != QStringLiteral("prev") && step != QStringLiteral("next"))
            throw UsageError(QStringLiteral("--step takes prev or next"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    applyDayFilters(s, args);
    if (!evaluateFor(s, args.positional())) return 1;
    // The steps run in the order typed, each starting from the drawing the one before reached:
    // prev, prev, next ends one drawing back if there are enough. evaluateFor has to come first,
    // as it sets the starting point.
    for (const QString& step : steps)
        step == QStringLiteral("prev") ? s.SpeedButton6Click() : s.SpeedButton7Click();
    out(QStringLiteral("Position: %1").arg(s.shown().Position));
    out(QStringLiteral("Label29: ") + s.shown().Label29);
    out(QStringLiteral("Label13: ") + s.shown().Label13);
    out(QStringLiteral("Label77: ") + s.shown().Label77);
    return 0;
}

// Each option fills one lot: 2:001234 enables the lot at index 1 with the digits 0, 0, 1, 2, 3, 4.
// If K is repeated, the later option replaces the earlier one; lots not named are left as they
// were.
void setJokerLots(ko::MainState& s, const QStringList& jokerOptions) {
    static const QRegularExpression form(QStringLiteral("^([1-3]):(\\d{6})$"));
    for (const QString& option : jokerOptions) {
        auto m = form.match(option);
        if (!m.hasMatch())
            throw UsageError(QStringLiteral("--joker takes K:dddddd with K from 1 to 3: ") + option);
        ko::JokerLot lot{.enabled = true, .digits = {}};
        // digitValue and the toInt below need no check of their own, because the pattern has let
        // through only six digits and a K from 1 to 3.
        for (int p = 0; p < 6; ++p) lot.digits[p] = m.captured(2)[p].digitValue();
        s.slip().setJokerLot(m.captured(1).toInt() - 1, lot);
    }
}

int runCheck(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    QStringList jokerOptions = args.takeAll(QStringLiteral("--joker"));
    auto replayNumber = args.take(QStringLiteral("--replay"));
    auto tips = args.take(QStringLiteral("--tips"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    applyDayFilters(s, args);
    takeRows(s, rowOptions, tips);
    setJokerLots(s, jokerOptions);
    if (replayNumber) s.setLosNr(*replayNumber);
    // Comes after all the setters, since it evaluates what they stored. The result is kept instead
    // of returning at once: the rows are printed even when no drawing was found, whereas runShow
    // then prints nothing.
    bool found = evaluateFor(s, args.positional());
    printRows(s);
    return found ? 0 : 1;
}

const RegisterCommand show{
    {"show",
     "orakel show [DATE] [--sa on|off] [--mi on|off] [--step prev|next]...\n"
     "  Shows the first drawing on or after DATE (default today, so the newest), then\n"
     "  steps as the previous and next buttons do, with the weekday filters given.\n"
     "  Prints: Position: N / Label29: <drawing line> / Label13: <digit sum> /\n"
     "  Label77: <Joker line>. A missing history file is created empty (exit 1).",
     runShow}};

const RegisterCommand check{
    {"check",
     "orakel check [DATE] [--row \"n1 n2 n3 n4 n5 n6 [L]\"]... [--replay R] [--joker K:dddddd]...\n"
     "             [--tips FILE.hlt] [--sa on|off] [--mi on|off]\n"
     "  Fills the tip rows (each --row the next row, typed as into the boxes; L is the lucky\n"
     "  number, \"-\" when left out; --tips loads the tip file as the load button does, which\n"
     "  clears the unlocked rows first, so any --row is discarded), sets the player's Replay\n"
     "  number R and the Joker lot numbers K = 1 to 3, then evaluates the rows against the\n"
     "  drawing of DATE. Prints one line per row r = 1 to 14:\n"
     "    r: b1 b2 b3 b4 b5 b6 | L | sum S | hits H (red|black) | marks m1 m2 m3 m4 m5 m6\n"
     "  (marks: 0 window colour, 1 lime, 2 yellow; an empty text prints as _), then\n"
     "    Statistik: 0:a/b 1:a/b ... 6:a/b   (a without, b with the extra number)\n"
     "    Losnummer: <caption> (red|black)",
     runCheck}};

}  // namespace

}  // namespace cli
