// orakel enter and orakel delete: drawings entered, corrected and deleted as the "Datenbank" page does.
#include <QRegularExpression>

#include "Cli.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"

namespace cli {

namespace {

// Turns the words of a command line into the values the "Datenbank" page works with, then calls
// the page's button handlers. runEnter has entryValues parse everything first, with valueIn
// checking each number's range, so a wrong word ends the command before the engine starts.
// runDelete shows a drawing before deleting it, because the deletion acts on the drawing shown.
int valueIn(const QString& word, ko::EntryRange range, const char* name) {
    auto value = ko::toInt(word);
    if (!value || !range.contains(*value))
        throw UsageError(QStringLiteral("%1 takes a whole number from %2 to %3: %4")
                             .arg(QLatin1String(name))
                             .arg(range.min)
                             .arg(range.max)
                             .arg(word));
    return *value;
}

// The dialog's values from DATE n1 .. n6 LUCKY REPLAY [JOKER].
ko::EntryValues entryValues(const QStringList& words) {
    // The check also protects the indexing below, which goes up to words[8]; the optional tenth
    // word is read with value(), which supplies a default.
    if (words.size() != 9 && words.size() != 10)
        throw UsageError(
            QStringLiteral("enter takes DATE, six numbers, LUCKY, REPLAY and an optional JOKER"));
    ko::EntryValues values;
    values.date = ko::dayCount(parseDateArg(words[0]));
    for (int i = 0; i < 6; ++i) values.numbers[i] = valueIn(words[1 + i], ko::kEntryNumberRange, "a number");
    values.lucky = valueIn(words[7], ko::kEntryLuckyRange, "LUCKY");
    values.replay = valueIn(words[8], ko::kEntryReplayRange, "REPLAY");
    static const QRegularExpression sixDigits(QStringLiteral("^\\d{6}$"));
    QString joker = words.value(9, QStringLiteral("000000"));
    if (!sixDigits.match(joker).hasMatch())
        throw UsageError(QStringLiteral("JOKER takes six digits: ") + joker);
    // The Joker number stays text so that leading zeros survive: 001234 is stored as the six texts
    // 0, 0, 1, 2, 3 and 4.
    for (int i = 0; i < 6; ++i) values.jokerTexts[i] = joker.mid(i, 1);
    return values;
}

int runEnter(const GlobalOptions& options, Args& args) {
    ko::EntryValues values = entryValues(args.positional());
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    // The picker is set before the template is taken, because the extra number comes from the
    // drawing of that date, or else from the newest one.
    s.setDateTimePicker1(values.date);
    ko::TZiehung entryTemplate = s.entryTemplate();
    s.BitBtn8Click(entryTemplate, values);
    return 0;
}

// Exit code 1 without a message of its own comes from evaluateFor finding nothing; a wrong date or
// an empty deletion throws ko::Error instead.
int runDelete(const GlobalOptions& options, Args& args) {
    QStringList words = args.positional();
    if (words.size() != 1) throw UsageError(QStringLiteral("delete takes one date"));
    double date = ko::dayCount(parseDateArg(words.first()));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    // As on the page: show the drawing of that date, then delete the drawing shown.
    if (!evaluateFor(s, words)) return 1;
    // The drawing shown can be later than the date asked for. For a Thursday, Saturday's drawing
    // may be shown; the comparison then fails and || leaves BitBtn4Click uncalled. Without it
    // Saturday's drawing would be deleted.
    if (s.shown().Datum1 != date || s.BitBtn4Click() == 0)
        throw ko::Error(
            QStringLiteral("Die Ziehungsdatei enthält keine Ziehung vom %1; nichts wurde gelöscht.")
                .arg(ko::formatDdMmYyyy(date)));
    return 0;
}

const RegisterCommand enter{
    {"enter",
     "orakel enter DATE n1 n2 n3 n4 n5 n6 LUCKY REPLAY [JOKER]\n"
     "  Enters or corrects the drawing of DATE as the dialog \"Zahlen der Ziehung eingeben\"\n"
     "  does: the numbers (1 to 45) are stored in ascending order, with the lucky number LUCKY\n"
     "  and the Replay number REPLAY (0 to 255), the Joker number JOKER (six digits, 000000\n"
     "  when left out) and the extra number of the drawing of DATE, or else of the newest\n"
     "  drawing. A date after the newest drawing is appended; otherwise the drawing replaces\n"
     "  every record of its date in date order, and Wednesday drawings before 4 June 1986 are\n"
     "  dropped. Prints nothing.",
     runEnter}};

// Named deleteCommand because delete is a C++ keyword; the user still types delete.
const RegisterCommand deleteCommand{
    {"delete",
     "orakel delete DATE\n"
     "  Deletes every record of the drawing of DATE, as \"Löschen\" does for the drawing shown.\n"
     "  No drawing of that date: a message on standard error, exit 1, the file unchanged.",
     runDelete}};

}  // namespace

}  // namespace cli
