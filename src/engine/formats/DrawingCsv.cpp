// Reading, writing and merging the drawings file.
#include "formats/DrawingCsv.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/Dates.h"
#include "core/IntConv.h"
#include "core/TextCodec.h"
#include "formats/HistoryFile.h"

namespace ko {

namespace {

// Converts drawings between records and semicolon-separated lines and merges an imported file into
// the history. A line has eleven fields: the date, nine numbers and the Joker. Parsing reports a
// cause through an optional pointer, and the file-level parser turns it into an exception with the
// line number, so one bad line rejects the whole import. Import reads and checks everything before
// it asks the history file to write the merged records.
constexpr int kFields = 11;

// The dates the drawings file holds: whole days from 1 January 1800 to 31 December 9999, so that everything
// the entry stores can be written and read back.
const QDate kFirstCsvDate(1800, 1, 1);
const QDate kLastCsvDate(9999, 12, 31);

std::optional<QDate> csvDate(QStringView text) {
    // Impossible dates such as 2023-02-30 come back invalid and are refused with those outside the
    // range.
    QDate date = QDate::fromString(text.trimmed().toString(), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date < kFirstCsvDate || date > kLastCsvDate) return std::nullopt;
    return date;
}

std::optional<uint8_t> csvByte(QStringView text) {
    auto value = toInt(text);
    // The range test must precede the cast, which would turn 256 into 0.
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return static_cast<uint8_t>(*value);
}

// Six digits, empty for 000000, or six numbers 0 to 255 separated by "," for a record whose Joker bytes are
// not all digits.
std::optional<std::array<uint8_t, 6>> csvJoker(QStringView text) {
    text = text.trimmed();
    std::array<uint8_t, 6> digits{};
    if (text.isEmpty()) return digits;
    // The comma decides before the length does: "1,2,34" has six characters but is read as a list,
    // and fails with three values.
    if (text.contains(u',')) {
        QList<QStringView> values = text.split(u',');
        if (values.size() != 6) return std::nullopt;
        for (int i = 0; i < 6; ++i) {
            auto value = csvByte(values[i]);
            if (!value) return std::nullopt;
            digits[i] = *value;
        }
        return digits;
    }
    if (text.size() != 6) return std::nullopt;
    for (int i = 0; i < 6; ++i) {
        char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        digits[i] = static_cast<uint8_t>(c - u'0');
    }
    return digits;
}

QString csvJokerText(const std::array<uint8_t, 6>& joker) {
    // A single byte above 9 switches the whole field to commas, because 1,2,3,4,5,10 run together
    // would read as seven digits. Bytes 0 to 9 give a plain "123456".
    bool digits = std::all_of(joker.begin(), joker.end(), [](uint8_t d) { return d <= 9; });
    QStringList values;
    for (uint8_t d : joker) values << QString::number(d);
    return values.join(digits ? QString() : QStringLiteral(","));
}

// A header starts with a letter; a drawing starts with its date.
bool isHeader(const QString& line) {
    QString text = line.trimmed();
    return !text.isEmpty() && text.front().isLetter();
}

bool failWith(QString* cause, const QString& text) {
    if (cause) *cause = text;
    return false;
}

bool fillNumbers(TZiehung& z, const QList<QStringView>& fields, QString* cause) {
    static const char* names[] = {"n1", "n2", "n3", "n4", "n5", "n6", "extra", "lucky", "replay"};
    uint8_t* targets[] = {&z.Zahlen[0], &z.Zahlen[1],  &z.Zahlen[2],   &z.Zahlen[3], &z.Zahlen[4],
                          &z.Zahlen[5], &z.Zusatzzahl, &z.Glueckszahl, &z.Replay};
    for (int i = 0; i < 9; ++i) {
        // Field 0 is the date, so entry i of both arrays belongs to field i + 1. A failure leaves
        // z partly filled, and the caller then discards it.
        auto value = csvByte(fields[i + 1]);
        if (!value)
            return failWith(cause, QStringLiteral("%1 \"%2\" ist keine Zahl von 0 bis 255")
                                       .arg(QLatin1String(names[i]), fields[i + 1].toString()));
        *targets[i] = *value;
    }
    return true;
}

}  // namespace

CsvLineError::CsvLineError(const QString& source, int lineNumber, const QString& cause)
    : Error(QStringLiteral("%1, Zeile %2: %3").arg(source).arg(lineNumber).arg(cause)),
      lineNumber_(lineNumber) {}

std::optional<TZiehung> parseDrawingCsvLine(QStringView line, QString* cause) {
    QList<QStringView> fields = line.split(u';');
    // Checked first because the code below indexes fields up to 10 without further tests.
    if (fields.size() != kFields) {
        failWith(cause, QStringLiteral("%1 Felder erwartet, %2 gefunden").arg(kFields).arg(fields.size()));
        return std::nullopt;
    }
    auto date = csvDate(fields[0]);
    if (!date) {
        failWith(cause,
                 QStringLiteral("\"%1\" ist kein gültiges Datum yyyy-mm-dd vom 1800-01-01 bis 9999-12-31")
                     .arg(fields[0].toString()));
        return std::nullopt;
    }
    TZiehung z;
    z.Datum = dayCount(*date);
    if (!fillNumbers(z, fields, cause)) return std::nullopt;
    auto joker = csvJoker(fields[10]);
    if (!joker) {
        failWith(cause, QStringLiteral("Joker \"%1\" ist weder leer noch sechs Ziffern noch sechs Zahlen "
                                       "von 0 bis 255 mit \",\" dazwischen")
                            .arg(fields[10].toString()));
        return std::nullopt;
    }
    z.Joker = *joker;
    return z;
}

std::vector<TZiehung> parseDrawingCsv(const QStringList& lines, const QString& source) {
    std::vector<TZiehung> records;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so error messages give the position in the
        // file. A header is accepted only at index 0; after a leading blank line it raises an
        // error.
        if (lines[i].trimmed().isEmpty()) continue;
        QString cause;
        auto z = parseDrawingCsvLine(lines[i], &cause);
        if (z)
            records.push_back(*z);
        else if (i > 0 || !isHeader(lines[i]))
            throw CsvLineError(source, static_cast<int>(i + 1), cause);
    }
    return records;
}

std::vector<TZiehung> readDrawingCsv(const QString& path) {
    return parseDrawingCsv(readTextLines(path), path);
}

bool isCsvDate(double datum) {
    // NaN fails the first comparison, as it never equals itself; infinities pass it but fail the
    // bounds.
    return std::floor(datum) == datum && datum >= dayCount(kFirstCsvDate) && datum <= dayCount(kLastCsvDate);
}

QString drawingCsvLine(const TZiehung& z) {
    // The field order must match parseDrawingCsvLine. The date is not checked here: one that
    // isCsvDate refuses may not read back as the same value.
    QStringList fields{dateOf(z.Datum).toString(QStringLiteral("yyyy-MM-dd"))};
    for (uint8_t n : z.Zahlen) fields << QString::number(n);
    fields << QString::number(z.Zusatzzahl) << QString::number(z.Glueckszahl) << QString::number(z.Replay)
           << csvJokerText(z.Joker);
    return fields.join(u';');
}

std::vector<TZiehung> mergeDrawings(const std::vector<TZiehung>& history,
                                    const std::vector<TZiehung>& imported) {
    std::vector<TZiehung> incoming = imported;
    // Stable, so imported drawings sharing a date keep their file order; all of them are kept.
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    std::set<double> replaced;
    for (const TZiehung& z : incoming) replaced.insert(z.Datum);
    // The kept records stay exactly in their order, whatever dates they hold; a date that is not a finite
    // number is never one of the imported ones.
    std::vector<TZiehung> merged;
    merged.reserve(history.size() + incoming.size());
    auto next = incoming.begin();
    // History dates 10, 20, 30 with imports 25, 20 give 10, 20, 25, 30: the old 20 is dropped, and
    // both imports go in before 30.
    for (const TZiehung& z : history) {
        // Without the finite test a NaN date would compare as equivalent to an entry of the set,
        // and its record would be lost.
        if (std::isfinite(z.Datum) && replaced.count(z.Datum)) continue;
        while (next != incoming.end() && next->Datum < z.Datum) merged.push_back(*next++);
        merged.push_back(z);
    }
    // Imports not yet placed, such as those later than the last kept record, go to the end; with
    // an empty history that is all of them.
    merged.insert(merged.end(), next, incoming.end());
    return merged;
}

void importDrawingCsv(HistoryFile& history, const QString& path) {
    std::vector<TZiehung> imported = readDrawingCsv(path);
    // A file with no drawings, perhaps just a header, leaves the history file unwritten.
    if (imported.empty()) return;
    history.write(
        [&](const HistorySnapshot& current) {
            // Merges into the snapshot handed to the callback, not into one taken before the write
            // began.
            return HistoryWrite::rewrite(mergeDrawings(current.records, imported));
        },
        QFileInfo(history.path()).fileName() + u'~');
}

}  // namespace ko
