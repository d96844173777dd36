// orakel import: drawings from the tables and pages that circulate, recognised, compared and merged.
#include <QFile>
#include <cstdio>

#include "Cli.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "formats/DrawingImport.h"

namespace cli {

namespace {

// Brings drawings from a file or standard input into the history. The bytes pass through
// recognition, which yields drawings and unreadable lines, and the drawings then go to a merge
// that also compares them with the stored ones. The printed report mixes both results: format and
// unreadable lines come from the recognition, the other counts from the merge. Nothing is printed
// until the merge is done, so an exception on the way leaves no partial report.
QByteArray readInput(const QString& path) {
    if (path != QStringLiteral("-")) return ko::readImportFile(path);
    QFile in;
    // Opening on the existing stream leaves stdin itself open when the QFile goes out of scope.
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw ko::FileError(QStringLiteral("Die Standardeingabe kann nicht gelesen werden: ") +
                            in.errorString());
    return in.readAll();
}

int runImportDrawings(const GlobalOptions& options, Args& args) {
    // Flags have to be taken before positional(), which would refuse them as unknown options.
    bool replace = args.takeFlag(QStringLiteral("--replace"));
    bool dryRun = args.takeFlag(QStringLiteral("--dry-run"));
    QStringList words = args.positional();
    if (words.size() > 1) throw UsageError(QStringLiteral("more than one file given"));
    if (words.isEmpty()) throw UsageError(QStringLiteral("no file given (- reads standard input)"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    QByteArray bytes = readInput(words.first());
    // Recognition gets the engine's day, not the clock's, so it agrees with the rest of the state.
    ko::RecognisedDrawings read = ko::recogniseDrawingBytes(bytes, ko::dateOf(s.today()));
    ko::ImportResult result;
    // With no drawing recognised the merge is skipped and the history is not touched; the report
    // below then prints the result as it was constructed. A dry run still goes through the call,
    // because the comparison comes from there.
    if (!read.drawings.empty()) result = ko::importDrawings(s.history(), read.drawings, replace, dryRun);
    const ko::ImportComparison& c = result.comparison;
    out(QStringLiteral("Format: ") + ko::importFormatName(read.format));
    out(QStringLiteral("New: %1").arg(c.newCount));
    out(QStringLiteral("Same: %1").arg(c.sameCount));
    out(QStringLiteral("Different: %1").arg(c.differentCount));
    out(QStringLiteral("Replaced: %1").arg(result.replaced));
    out(QStringLiteral("Unreadable: %1").arg(read.unreadable.size()));
    for (const ko::UnreadableLine& u : read.unreadable)
        out(QStringLiteral("Line %1: %2").arg(u.line).arg(u.reason));
    for (const ko::ComparedDrawing& d : c.drawings) {
        // New and unchanged drawings appear only in the counts; a line of their own is kept for
        // those where stored and incoming values disagree.
        if (d.kind != ko::ImportKind::Different) continue;
        out(QStringLiteral("Differs: %1 stored %2 new %3")
                .arg(ko::dateOf(d.incoming.Datum).toString(QStringLiteral("yyyy-MM-dd")),
                     ko::describeStored(d.stored), ko::describeImported(d.incoming)));
    }
    // Only the recognition decides the status: a file whose drawings are all stored already ends
    // with 0, and so does one with some unreadable lines, as long as one drawing was read.
    return read.drawings.empty() ? 1 : 0;
}

const RegisterCommand importDrawings{
    {"import",
     "orakel import [--replace] [--dry-run] FILE|-\n"
     "  Recognises the drawings of FILE (- reads standard input) in one of these forms:\n"
     "  csv (the lines of export-csv), long (type,number,date: six normal, a lucky and a\n"
     "  replay line per date), table (one drawing a line: date, six numbers 1 to 45, lucky,\n"
     "  Replay, Joker, or the columns a header line names) or text (copied from a results\n"
     "  page: a line with a date, then a line with six numbers, the lucky, Replay and Joker\n"
     "  values where a label names them). Adds the drawings of dates the history lacks;\n"
     "  --replace also writes those that differ from the stored drawing over it (a field the\n"
     "  input lacks keeps its value); --dry-run writes nothing. Prints Format, the counts New,\n"
     "  Same, Different, Replaced and Unreadable, a line \"Line L: reason\" for each line not\n"
     "  read and a line \"Differs: ...\" for each differing drawing. Exit 0 when a drawing was\n"
     "  read, 1 when none was or the file cannot be read.",
     runImportDrawings}};

}  // namespace

}  // namespace cli
