// orakel import-csv and orakel export-csv: drawings from and to the interchange text format.
#include <cstdio>

#include "Cli.h"
#include "core/Errors.h"
#include "core/TextCodec.h"
#include "formats/DrawingCsv.h"

namespace cli {

namespace {

// Moves drawings between the history and a text with one drawing a line. Both commands get their
// file name through onePath, which refuses a second word and returns an empty path when none is
// given and none is required. Import passes the path on to the engine state, whereas export
// gathers its whole output in memory and writes it in one go. Records that cannot be exported are
// reported on standard error and change the exit status.
QString onePath(Args& args, bool required) {
    QStringList words = args.positional();
    if (words.size() > 1) throw UsageError(QStringLiteral("more than one file given"));
    if (required && words.isEmpty()) throw UsageError(QStringLiteral("no file given"));
    return words.isEmpty() ? QString() : words.first();
}

int runImport(const GlobalOptions& options, Args& args) {
    QString path = onePath(args, true);
    auto engine = startEngine(options);
    engine->state->importDrawings(path);
    return 0;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    ko::writeFileBytes(path, bytes, QStringLiteral("Die Datei"));
}

int runExport(const GlobalOptions& options, Args& args) {
    QString path = onePath(args, false);
    auto engine = startEngine(options);
    // The loop works on this one snapshot, so the record numbers in the messages count positions
    // in it, starting from 1.
    auto snapshot = engine->state->history().snapshot();
    // An empty path stands for standard output, both here for the line end and below for the
    // destination.
    const char* lineEnd = path.isEmpty() ? "\n" : "\r\n";
    QByteArray text;
    int skipped = 0;
    for (size_t i = 0; i < snapshot->size(); ++i) {
        const ko::TZiehung& z = snapshot->records[i];
        if (ko::isCsvDate(z.Datum)) {
            text += ko::drawingCsvLine(z).toLatin1() + lineEnd;
            continue;
        }
        // Written with an empty date, the line could not be read back; the others are still written.
        std::fprintf(stderr,
                     "orakel: Datensatz %zu: das Datum %s ist kein ganzer Tag vom 01.01.1800 bis 31.12.9999; "
                     "er wird nicht ausgegeben\n",
                     i + 1, QByteArray::number(z.Datum, 'g', 17).constData());
        // The count decides only the exit status: of three records with one unusable date, two
        // lines are written and the command ends with 1.
        ++skipped;
    }
    // The destination is touched only after the loop is through, so an exception while the lines
    // are built leaves an existing file as it was. An empty history still writes an empty file and
    // ends with 0.
    if (path.isEmpty())
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    else
        writeFile(path, text);
    return skipped == 0 ? 0 : 1;
}

const RegisterCommand importCsv{
    {"import-csv",
     "orakel import-csv FILE\n"
     "  Merges the drawings of FILE into the history, one drawing a line:\n"
     "    yyyy-mm-dd;n1;n2;n3;n4;n5;n6;extra;lucky;replay;joker\n"
     "  (dates from 1800-01-01 to 9999-12-31, numbers 0 to 255, joker six digits, empty for\n"
     "  000000, or six numbers 0 to 255 with \",\" between them; a first line that starts with a\n"
     "  letter is a header). The lines of one date replace that date's records. A bad line is\n"
     "  reported with its number and nothing is written (exit 1).",
     runImport}};

const RegisterCommand exportCsv{
    {"export-csv",
     "orakel export-csv [FILE]\n"
     "  Writes every record of the history in the format of import-csv, without a header, the\n"
     "  joker as six digits (as six numbers with \",\" when one is above 9): to standard output\n"
     "  with LF, or to FILE with CR LF. A record whose date is not a whole day from 1800-01-01 to\n"
     "  9999-12-31 is reported on standard error and left out (exit 1).",
     runExport}};

}  // namespace

}  // namespace cli
