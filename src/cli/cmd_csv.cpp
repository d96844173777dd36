// orakel import-csv and orakel export-csv: drawings from and to the interchange text format.
#include <QSaveFile>
#include <cstdio>

#include "Cli.h"
#include "core/Errors.h"
#include "history/DrawingCsv.h"

namespace cli {

namespace {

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ko::FileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                                .arg(path, file.errorString()));
}

int runExport(const GlobalOptions& options, Args& args) {
    QString path = onePath(args, false);
    auto engine = startEngine(options);
    auto snapshot = engine->state->history().snapshot();
    const char* lineEnd = path.isEmpty() ? "\n" : "\r\n";
    QByteArray text;
    for (const ko::TZiehung& z : snapshot->records) text += ko::drawingCsvLine(z).toLatin1() + lineEnd;
    if (path.isEmpty())
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    else
        writeFile(path, text);
    return 0;
}

const RegisterCommand importCsv{
    {"import-csv",
     "orakel import-csv FILE\n"
     "  Merges the drawings of FILE into the history, one drawing a line:\n"
     "    yyyy-mm-dd;n1;n2;n3;n4;n5;n6;extra;lucky;replay;joker\n"
     "  (numbers 0 to 255, joker six digits or empty for 000000; a first line that is not a\n"
     "  drawing is a header). The lines of one date replace that date's records. A bad line is\n"
     "  reported with its number and nothing is written (exit 1).",
     runImport}};

const RegisterCommand exportCsv{
    {"export-csv",
     "orakel export-csv [FILE]\n"
     "  Writes every record of the history in the format of import-csv, without a header, the\n"
     "  joker always as six digits: to standard output with LF, or to FILE with CR LF.",
     runExport}};

}  // namespace

}  // namespace cli
