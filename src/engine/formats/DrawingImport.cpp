// The recogniser of drawings in the four forms, the comparison with the history, the import.
#include "formats/DrawingImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <map>

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/TextCodec.h"
#include "formats/DrawingCsv.h"
#include "formats/HistoryFile.h"

namespace ko {

namespace {

// Turns text or file bytes into drawings and brings them into the history. Four readers (csv,
// long, table, text) are tried in that order; each collects candidates, a drawing or a reason for
// refusal with its line number, and the first that reads at least one drawing wins. The winner's
// candidates are then settled by date: later than today or contradictory is refused, repetitions
// shrink to one. The settled drawings are compared with the stored records as new, same or
// different, and that comparison decides what is merged. The readers share one date reader and the
// same range checks, so a text that is no date at all is told apart from an impossible date
// everywhere.
constexpr int kHighestNumber = 45;  // 6 aus 45 before 2013, 6 aus 42 since
// These limits bind the long, table and text forms through checkSix and checkValue. The csv form
// leaves its values to parseDrawingCsvLine instead.
constexpr int kHighestLucky = 6;
constexpr int kHighestReplay = 13;

// ---- words
// -------------------------------------------------------------------------------------------------

// Lower case without accents, without surrounding punctuation: "Glückszahl:" -> "gluckszahl".
QString fold(QStringView text) {
    // Pure ASCII has no accents to remove, so the decomposition below is skipped for it.
    bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    QString out;
    if (ascii) {
        out = text.toString().toLower();
    } else {
        // Canonical decomposition splits "ü" into "u" and a combining mark, and the loop drops the
        // mark. The degree sign is no such mark and survives, which the header words with "n°"
        // rely on.
        QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
        out.reserve(decomposed.size());
        for (QChar c : decomposed)
            if (c.category() != QChar::Mark_NonSpacing) out += c.toCaseFolded();
    }
    // Only the two ends are stripped; punctuation inside a word stays, so "(5)" becomes "5" but
    // "12.5" is unchanged.
    static const QString kPunctuation = QStringLiteral(".,;:!?()[]\"'*-|");
    qsizetype begin = 0, end = out.size();
    while (begin < end && (out[begin].isSpace() || kPunctuation.contains(out[begin]))) ++begin;
    while (end > begin && (out[end - 1].isSpace() || kPunctuation.contains(out[end - 1]))) --end;
    return out.mid(begin, end - begin);
}

// Expects a folded word. Short names such as "so", "do" or "mar" are ordinary words too, so a
// match means a weekday only when a date follows, which dataFields checks.
bool isWeekdayName(const QString& folded) {
    static const QSet<QString> kNames = {
        // German
        QStringLiteral("montag"), QStringLiteral("dienstag"), QStringLiteral("mittwoch"),
        QStringLiteral("donnerstag"), QStringLiteral("freitag"), QStringLiteral("samstag"),
        QStringLiteral("sonnabend"), QStringLiteral("sonntag"), QStringLiteral("mo"), QStringLiteral("di"),
        QStringLiteral("mi"), QStringLiteral("do"), QStringLiteral("fr"), QStringLiteral("sa"),
        QStringLiteral("so"),
        // English
        QStringLiteral("monday"), QStringLiteral("tuesday"), QStringLiteral("wednesday"),
        QStringLiteral("thursday"), QStringLiteral("friday"), QStringLiteral("saturday"),
        QStringLiteral("sunday"), QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("tues"),
        QStringLiteral("wed"), QStringLiteral("thu"), QStringLiteral("thur"), QStringLiteral("thurs"),
        QStringLiteral("fri"), QStringLiteral("sat"), QStringLiteral("sun"),
        // French
        QStringLiteral("lundi"), QStringLiteral("mardi"), QStringLiteral("mercredi"), QStringLiteral("jeudi"),
        QStringLiteral("vendredi"), QStringLiteral("samedi"), QStringLiteral("dimanche"),
        QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mer"), QStringLiteral("jeu"),
        QStringLiteral("ven"), QStringLiteral("sam"), QStringLiteral("dim"),
        // Italian
        QStringLiteral("lunedi"), QStringLiteral("martedi"), QStringLiteral("mercoledi"),
        QStringLiteral("giovedi"), QStringLiteral("venerdi"), QStringLiteral("sabato"),
        QStringLiteral("domenica"), QStringLiteral("gio"), QStringLiteral("sab"), QStringLiteral("dom")};
    return kNames.contains(folded);
}

enum class Label { None, Lucky, Replay, Joker };

// A word that names the lucky number, the Replay number or the Joker (in German, English, French, Italian).
Label labelOf(const QString& folded) {
    // Whole words are compared, so the text must come from fold. Both spellings of the German word
    // are listed because fold turns "ü" into "u", while a text typed with "ue" keeps it.
    static const QSet<QString> kLucky = {QStringLiteral("gluckszahl"), QStringLiteral("glueckszahl"),
                                         QStringLiteral("lucky"), QStringLiteral("chance"),
                                         QStringLiteral("fortunato")};
    if (kLucky.contains(folded)) return Label::Lucky;
    if (folded == QStringLiteral("replay")) return Label::Replay;
    if (folded == QStringLiteral("joker")) return Label::Joker;
    return Label::None;
}

// A whole number of at most six digits; longer runs are out of every range.
std::optional<int> wholeNumber(QStringView text) {
    if (text.isEmpty()) return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    // One more than the largest six-digit value. A long run of digits thus still counts as a
    // number, fails every range check, and never reaches a conversion that could overflow.
    if (text.size() > 6) return 1000000;
    return text.toInt();
}

// ---- dates
// -------------------------------------------------------------------------------------------------

struct DateRead {
    // NotDate means that the text is something else and may be skipped. Invalid means that it has
    // the shape of a date but names no acceptable day, so the readers refuse the drawing instead
    // of overlooking it.
    enum Kind { NotDate, Invalid, Valid } kind = NotDate;
    QDate date;
};

// dd.mm.yyyy, d.m.yy, yyyy-mm-dd, dd/mm/yyyy (and their one- and two-digit variants). A text of that shape
// that is no calendar day from 1800 to 9999 is Invalid.
DateRead readDate(QStringView text, const QDate& today) {
    while (!text.isEmpty() && QStringView(u",;:)(").contains(text.back())) text.chop(1);
    while (!text.isEmpty() && text.front() == u'(') text = text.mid(1);
    // Takes the full stop off a full-length date that ends a sentence: "24.12.2013." has 11
    // characters and becomes the 10 of "24.12.2013".
    if (text.size() > 10 && text.back() == u'.') text.chop(1);
    // The shortest form, d.m.yy, has 6 characters and the longest, dd.mm.yyyy, has 10.
    if (text.size() < 6 || text.size() > 10) return {};
    QChar separator;
    // The first separator found splits the whole text. A mixture such as "1.2/2013" then gives two
    // parts instead of three and is no date.
    for (QChar c : text)
        if (c == u'.' || c == u'/' || c == u'-') {
            separator = c;
            break;
        }
    if (separator.isNull()) return {};
    QList<QStringView> parts = text.split(separator);
    if (parts.size() != 3) return {};
    for (QStringView p : parts)
        if (p.isEmpty() || !wholeNumber(p)) return {};
    int year = 0, month = 0, day = 0;
    bool twoDigitYear = false;
    // With hyphens the year comes first and needs four digits; with dots or slashes the day comes
    // first. "03/04/2013" is therefore 3 April, not 4 March.
    if (separator == u'-') {
        if (parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2) return {};
        year = parts[0].toInt();
        month = parts[1].toInt();
        day = parts[2].toInt();
    } else {
        if (parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4))
            return {};
        day = parts[0].toInt();
        month = parts[1].toInt();
        year = parts[2].toInt();
        twoDigitYear = parts[2].size() == 2;
    }
    QDate date;
    if (twoDigitYear) {
        // A two-digit year is put in this century unless that day lies after today. With today at
        // 15 March 2024, "5.1.13" is 2013, while "5.1.97" would be 2097 and so becomes 1997.
        date = QDate(2000 + year, month, day);
        if (date.isValid() && date > today) date = QDate(1900 + year, month, day);
    } else {
        date = QDate(year, month, day);
    }
    if (!date.isValid() || date.year() < 1800 || date.year() > 9999) return {DateRead::Invalid, {}};
    return {DateRead::Valid, date};
}

// ---- what each form collects
// -------------------------------------------------------------------------------

// A line (or block of lines) that holds a drawing or the reason it cannot be one.
struct Candidate {
    int line = 0;
    // Null marks a candidate whose `drawing` is filled; otherwise this is the reason and `drawing`
    // stays empty.
    const char* refusal = nullptr;
    ImportedDrawing drawing;
};

struct FormRead {
    std::vector<Candidate> candidates;
    // A single drawing is enough for a form to win, however many of its lines were refused. Those
    // refusals are then reported with the result. A drawing dated after today counts here too,
    // because settle looks at that only later.
    bool readsAny() const {
        return std::any_of(candidates.begin(), candidates.end(),
                           [](const Candidate& c) { return !c.refusal; });
    }
    void refuse(int line, const char* reason) { candidates.push_back({line, reason, {}}); }
    // The line number is also stored in the drawing itself, because settle passes on only the
    // drawing and not its candidate.
    void take(int line, ImportedDrawing drawing) {
        drawing.line = line;
        candidates.push_back({line, nullptr, drawing});
    }
};

// The six numbers in range and each once, ascending; else the reason.
const char* checkSix(std::array<uint8_t, 6>& numbers, const std::array<int, 6>& values) {
    // The range is checked before the values are narrowed to 8 bits; otherwise 260 would wrap to 4
    // and pass as a valid number.
    for (int v : values)
        if (v < 1 || v > kHighestNumber) return refusal::kOutOfRange;
    for (int i = 0; i < 6; ++i) numbers[i] = static_cast<uint8_t>(values[i]);
    // The sort gives the ascending order and also brings equal numbers side by side, which
    // adjacent_find needs in order to see them.
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) return refusal::kNumberTwice;
    return nullptr;
}

// A value from 1 to `highest`, or an empty text for none; else the reason.
const char* checkValue(QStringView text, int highest, std::optional<uint8_t>& target) {
    // An empty text leaves `target` unset, meaning that the input says nothing about this value. A
    // written "0" is something else: it is below 1 and is refused.
    if (text.isEmpty()) return nullptr;
    auto value = wholeNumber(text);
    if (!value || *value < 1 || *value > highest) return refusal::kOutOfRange;
    target = static_cast<uint8_t>(*value);
    return nullptr;
}

// Six digits in one text, or an empty text for none.
const char* checkJoker(QStringView text, std::optional<std::array<uint8_t, 6>>& target) {
    if (text.isEmpty()) return nullptr;
    // wholeNumber serves only as a test for digits here. The characters are taken one by one, so
    // leading zeros survive: "012345" gives 0, 1, 2, 3, 4, 5.
    if (text.size() != 6 || !wholeNumber(text)) return refusal::kOutOfRange;
    std::array<uint8_t, 6> digits{};
    for (int i = 0; i < 6; ++i) digits[i] = static_cast<uint8_t>(text[i].unicode() - u'0');
    target = digits;
    return nullptr;
}

// ---- csv: the program's own lines
// --------------------------------------------------------------------------

bool looksLikeCsvDate(QStringView text) {
    // Tests the shape only, and the length before any position is read. "2013-13-45" passes, so
    // that readCsv can refuse the line for its date instead of skipping it as a header.
    text = text.trimmed();
    return text.size() == 10 && text[4] == u'-' && text[7] == u'-' && wholeNumber(text.left(4)) &&
           wholeNumber(text.mid(5, 2)) && wholeNumber(text.mid(8, 2));
}

FormRead readCsv(const QStringList& lines) {
    FormRead form;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        int lineNumber = static_cast<int>(i + 1);
        QList<QStringView> fields = QStringView(lines[i]).split(u';');
        if (!looksLikeCsvDate(fields[0])) continue;  // a header or anything else that is no drawing
        // A complete line has 11 fields: the date, six numbers, extra, lucky, Replay and Joker.
        // Another table with the same date format and separator but, say, 9 fields gets only
        // refusals here, so this form reads nothing and the table reader has its turn.
        if (fields.size() < 11) {
            form.refuse(lineNumber, refusal::kFewerNumbers);
            continue;
        }
        if (fields.size() > 11) {
            form.refuse(lineNumber, refusal::kOutOfRange);
            continue;
        }
        auto z = parseDrawingCsvLine(lines[i]);
        if (!z) {
            // The line has the right number of fields but was not accepted. The refusal names the
            // date when it is no calendar day, and the range in all other cases.
            bool dateValid =
                QDate::fromString(fields[0].trimmed().toString(), QStringLiteral("yyyy-MM-dd")).isValid();
            form.refuse(lineNumber, dateValid ? refusal::kOutOfRange : refusal::kInvalidDate);
            continue;
        }
        // All optional values are set here, even when the line holds 0. A drawing in this form
        // therefore compares and overwrites every value it can, unlike the other forms, where an
        // absent value stays unset. It is also the only form that fills `extra`.
        ImportedDrawing d;
        d.Datum = z->Datum;
        d.Zahlen = z->Zahlen;
        d.extra = z->Zusatzzahl;
        d.lucky = z->Glueckszahl;
        d.replay = z->Replay;
        d.joker = z->Joker;
        form.take(lineNumber, d);
    }
    return form;
}

// ---- long: type,number,date
// --------------------------------------------------------------------------------

FormRead readLong(const QStringList& lines, const QDate& today) {
    FormRead form;
    // The drawing being gathered from neighbouring lines that carry the same date. Values are only
    // collected here; repetitions, counts and ranges are judged when the block is finished.
    struct Block {
        int line = 0;
        // The date is kept as written, and blocks are told apart by this text. "1.2.2013" followed
        // by "01.02.2013" makes two blocks, although both name the same day.
        QString dateText;
        const char* refusal = nullptr;
        std::vector<int> normals;
        std::vector<int> lucky, replay;
        std::vector<QString> joker;
    };
    std::optional<Block> block;
    // Turns the open block into a drawing or a refusal and closes it; without an open block it
    // does nothing. The first reason found is kept, so later checks do not replace it.
    auto finish = [&] {
        if (!block) return;
        Block& b = *block;
        DateRead date = readDate(b.dateText, today);
        const char* reason = b.refusal;
        if (!reason && date.kind != DateRead::Valid) reason = refusal::kInvalidDate;
        // Gives the one value of a repeated entry. Equal repetitions are accepted, different ones
        // set `reason` to a conflict unless a reason already stands, and no entry at all gives
        // nullopt.
        auto single = [&](const std::vector<int>& values) -> std::optional<int> {
            for (int v : values)
                if (v != values.front()) reason = reason ? reason : refusal::kConflict;
            return values.empty() ? std::nullopt : std::optional<int>(values.front());
        };
        auto lucky = single(b.lucky);
        auto replay = single(b.replay);
        for (const QString& j : b.joker)
            if (j != b.joker.front()) reason = reason ? reason : refusal::kConflict;
        // Both counts must be settled before the copy below, which writes into an array with
        // exactly six places.
        if (!reason && b.normals.size() < 6) reason = refusal::kFewerNumbers;
        if (!reason && b.normals.size() > 6) reason = refusal::kConflict;
        ImportedDrawing d;
        if (!reason) {
            std::array<int, 6> values{};
            std::copy(b.normals.begin(), b.normals.end(), values.begin());
            reason = checkSix(d.Zahlen, values);
        }
        // The number goes back to text so that the same check serves all forms. An entry of 0
        // becomes "0" and is refused, not taken as absent.
        if (!reason && lucky) reason = checkValue(QString::number(*lucky), kHighestLucky, d.lucky);
        if (!reason && replay) reason = checkValue(QString::number(*replay), kHighestReplay, d.replay);
        if (!reason && !b.joker.empty()) reason = checkJoker(b.joker.front(), d.joker);
        if (reason) {
            form.refuse(b.line, reason);
        } else {
            d.Datum = dayCount(date.date);
            form.take(b.line, d);
        }
        block.reset();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QList<QStringView> fields = QStringView(lines[i]).split(u',');
        // Lines without exactly three fields, with an unknown type or without a date are passed
        // over silently. They do not close the open block, so a blank line between two entries of
        // one date does no harm.
        if (fields.size() != 3) continue;
        QString type = fold(fields[0]);
        bool known = type == QStringLiteral("normal") || type == QStringLiteral("lucky") ||
                     type == QStringLiteral("replay") || type == QStringLiteral("joker");
        QString dateText = fields[2].trimmed().toString();
        if (!known || readDate(dateText, today).kind == DateRead::NotDate) continue;
        // The previous block must be finished before a new one is opened, or its values would be
        // mixed with those of the next date.
        if (block && block->dateText != dateText) finish();
        if (!block) block = Block{static_cast<int>(i + 1), dateText, nullptr, {}, {}, {}, {}};
        QStringView value = fields[1].trimmed();
        // The Joker stays text, because as a number it would lose its leading zeros.
        if (type == QStringLiteral("joker")) {
            block->joker.push_back(value.toString());
            continue;
        }
        auto number = wholeNumber(value);
        // One unreadable value refuses the whole block, but its remaining lines are still
        // gathered, so that they do not start a second block for the same date.
        if (!number) {
            if (!block->refusal) block->refusal = refusal::kOutOfRange;
            continue;
        }
        if (type == QStringLiteral("normal"))
            block->normals.push_back(*number);
        else if (type == QStringLiteral("lucky"))
            block->lucky.push_back(*number);
        else
            block->replay.push_back(*number);
    }
    // No change of date follows the last block, so without this call the final drawing would be
    // lost.
    finish();
    return form;
}

// ---- table: one drawing a line
// -----------------------------------------------------------------------------

// The separator of a line: ";" before tab before "," before blanks, outside quotes.
QChar separatorOf(QStringView line) {
    bool inQuotes = false, tab = false, comma = false;
    for (QChar c : line) {
        if (c == u'"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        // A semicolon decides at once, while a tab or comma is only noted until the line ends.
        // "Sa, 12.01.2013;3;8" is therefore split at the semicolons, and the comma remains inside
        // the first field.
        if (c == u';') return u';';
        tab = tab || c == u'\t';
        comma = comma || c == u',';
    }
    return tab ? QChar(u'\t') : comma ? QChar(u',') : QChar(u' ');
}

// The fields of a line, trimmed, quotes taken off; with blanks as separator, runs of blanks separate once.
QStringList splitFields(QStringView line, QChar separator) {
    const bool blanks = separator == u' ';
    auto isSeparator = [&](QChar c) { return blanks ? c.isSpace() : c == separator; };
    QStringList fields;
    QString current;
    // `pending` records that a field has begun even if its text is empty. Without it, an empty
    // pair of quotes would vanish from a line separated by blanks and shift the fields after it.
    bool inQuotes = false, pending = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        QChar c = line[i];
        if (inQuotes) {
            // Inside quotes separators are plain text, and a doubled quote stands for one quote
            // character.
            if (c != u'"')
                current += c;
            else if (i + 1 < line.size() && line[i + 1] == u'"')
                current += line[++i];
            else
                inQuotes = false;
            continue;
        }
        // A quote opens a quoted field only at its start; blanks before it are dropped. Later in a
        // field it is an ordinary character.
        if (c == u'"' && current.trimmed().isEmpty()) {
            current.clear();
            inQuotes = pending = true;
            continue;
        }
        if (isSeparator(c)) {
            // With a real separator, empty fields are kept so that the columns hold their places:
            // "a;;b" gives three fields. With blanks, a run of them adds no field.
            if (!blanks || pending || !current.trimmed().isEmpty()) fields << current.trimmed();
            current.clear();
            pending = false;
            continue;
        }
        current += c;
        pending = true;
    }
    // The last field has no separator behind it and is added here by the same rule, so "a;" gives
    // "a" and an empty field.
    if (!blanks || pending || !current.trimmed().isEmpty()) fields << current.trimmed();
    return fields;
}

// The fields of a data line: each field split at its blanks, a weekday name before a date dropped.
QStringList dataFields(QStringView line, const QDate& today) {
    QChar separator = separatorOf(line);
    QStringList words;
    for (const QString& field : splitFields(line, separator)) {
        static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
        QStringList parts = field.split(kBlanks, Qt::SkipEmptyParts);
        // An empty field would otherwise leave no word at all, and each later value would slide
        // one column to the left.
        if (parts.isEmpty()) parts << QString();
        words << parts;
    }
    QStringList fields;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // "Sa, 12.01.2013;3 8 15 22 31 40;5" first becomes the words "Sa,", the date, six numbers
        // and "5". "Sa," folds to "sa" and stands before a date, so it is dropped and eight fields
        // remain.
        if (i + 1 < words.size() && isWeekdayName(fold(words[i])) &&
            readDate(words[i + 1], today).kind != DateRead::NotDate)
            continue;
        fields << words[i];
    }
    return fields;
}

enum class Column { Number, Date, Lucky, Replay, Joker, Ignored, Weekday };

// The role a header word gives its column.
Column columnOf(const QString& name) {
    static const QRegularExpression kNotWord(QStringLiteral("[^\\w°]+"));
    // "Zahl 1" gives the words "zahl" and "1". The degree sign counts as part of a word, so "n°"
    // stays whole. The order of the tests below matters: date, lucky, Replay and Joker may stand
    // in any word of the name, while weekday and ignored columns are known by the first word only.
    QStringList words = fold(name).split(kNotWord, Qt::SkipEmptyParts);
    if (words.isEmpty()) return Column::Ignored;
    auto any = [&](auto predicate) { return std::any_of(words.begin(), words.end(), predicate); };
    if (any([](const QString& w) {
            return w == QStringLiteral("date") || w == QStringLiteral("data") ||
                   w.endsWith(QStringLiteral("datum"));
        }))
        return Column::Date;
    if (any([](const QString& w) {
            return labelOf(w) == Label::Lucky || w.startsWith(QStringLiteral("gluckszahl")) ||
                   w.startsWith(QStringLiteral("glueckszahl"));
        }))
        return Column::Lucky;
    if (any([](const QString& w) { return w.startsWith(QStringLiteral("replay")); })) return Column::Replay;
    if (any([](const QString& w) { return w.startsWith(QStringLiteral("joker")); })) return Column::Joker;
    static const QSet<QString> kWeekday = {QStringLiteral("wochentag"), QStringLiteral("tag"),
                                           QStringLiteral("weekday"),   QStringLiteral("day"),
                                           QStringLiteral("jour"),      QStringLiteral("giorno")};
    if (kWeekday.contains(words.front())) return Column::Weekday;
    static const QSet<QString> kIgnored = {QStringLiteral("zusatzzahl"),     QStringLiteral("zusatz"),
                                           QStringLiteral("extra"),          QStringLiteral("bonus"),
                                           QStringLiteral("complementaire"), QStringLiteral("complementare"),
                                           QStringLiteral("supplementare")};
    if (kIgnored.contains(words.front())) return Column::Ignored;
    // An unknown name counts as a number column. A header with one column more than expected then
    // has seven of them and is rejected by readHeader, so its values are not read into the wrong
    // places.
    return Column::Number;
}

struct Header {
    // In the order of the fields that dataFields returns, not of the raw line: readByHeader pairs
    // the two by index.
    std::vector<Column> columns;
};

// A header names one date column, six number columns and at most one lucky, one Replay and one or six Joker
// columns; its words stand in the same fields as the data below it.
std::optional<Header> readHeader(QStringView line, const QDate& today) {
    QChar separator = separatorOf(line);
    QStringList names = splitFields(line, separator);
    if (separator == u' ') {
        // "Numéro chance", "Numero fortunato", "Lucky number": one column in a table separated by blanks.
        QStringList joined;
        // Left apart, "Lucky number" would give a lucky column and a number column, hence seven
        // numbers and no header.
        for (qsizetype i = 0; i < names.size(); ++i) {
            QString word = fold(names[i]);
            QString next = i + 1 < names.size() ? fold(names[i + 1]) : QString();
            bool pair = ((word == QStringLiteral("numero") || word == QStringLiteral("n°")) &&
                         (next == QStringLiteral("chance") || next == QStringLiteral("fortunato"))) ||
                        (word == QStringLiteral("lucky") &&
                         (next == QStringLiteral("number") || next == QStringLiteral("nummer")));
            if (pair) {
                joined << names[i] + u' ' + names[i + 1];
                ++i;
            } else {
                joined << names[i];
            }
        }
        names = joined;
    }
    Header header;
    // One counter for each value of Column, indexed by it; a new value in the enum needs a larger
    // array.
    int counts[7] = {};
    for (const QString& name : names) {
        if (readDate(name, today).kind != DateRead::NotDate) return std::nullopt;
        Column c = columnOf(name);
        header.columns.push_back(c);
        ++counts[static_cast<int>(c)];
    }
    int numbers = counts[int(Column::Number)], joker = counts[int(Column::Joker)];
    if (counts[int(Column::Date)] != 1 || numbers != 6 || counts[int(Column::Lucky)] > 1 ||
        counts[int(Column::Replay)] > 1 || (joker != 0 && joker != 1 && joker != 6))
        return std::nullopt;
    // The weekday names before the dates are dropped from the data (see dataFields), and so is their column.
    for (size_t i = 0; i + 1 < header.columns.size(); ++i)
        if (header.columns[i] == Column::Weekday && header.columns[i + 1] == Column::Date)
            header.columns.erase(header.columns.begin() + static_cast<std::ptrdiff_t>(i));
    return header;
}

// An impossible date counts as a date here, so such a line goes to the row readers and is refused
// instead of being tried as a header.
bool holdsDate(const QStringList& fields, const QDate& today) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const QString& f) { return readDate(f, today).kind != DateRead::NotDate; });
}

// One data line by the header's columns.
void readByHeader(FormRead& form, int lineNumber, const QStringList& fields, const Header& header,
                  const QDate& today) {
    const std::vector<Column>& columns = header.columns;
    // A row shorter than the header reads as if its missing fields were empty: a missing lucky
    // number is simply absent, a missing drawn number refuses the row.
    auto field = [&](size_t i) {
        return i < static_cast<size_t>(fields.size()) ? QStringView(fields[i]) : QStringView();
    };
    std::optional<DateRead> date;
    std::array<int, 6> values{};
    int numbers = 0;
    bool numbersRead = true;
    ImportedDrawing d;
    const char* reason = nullptr;
    QString jokerDigits;
    int jokerColumns = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        switch (columns[i]) {
            case Column::Date:
                date = readDate(field(i), today);
                break;
            case Column::Number: {
                auto v = wholeNumber(field(i));
                if (!v) numbersRead = false;
                if (numbers < 6) values[numbers++] = v.value_or(0);
                break;
            }
            case Column::Lucky:
                // The reason is only kept at this point. A wrong date or wrong numbers are
                // reported first, wherever their columns stand in the row.
                if (!reason) reason = checkValue(field(i), kHighestLucky, d.lucky);
                break;
            case Column::Replay:
                if (!reason) reason = checkValue(field(i), kHighestReplay, d.replay);
                break;
            case Column::Joker:
                ++jokerColumns;
                // Six Joker columns are joined in column order. When all are empty the text is
                // empty and there is no Joker; five single digits beside one empty column give a
                // text of length 5, which is refused.
                jokerDigits += field(i).toString();
                break;
            case Column::Ignored:
            case Column::Weekday:
                break;
        }
    }
    // The row has a date, but not in the date column, so it does not fit the header and is refused
    // as incomplete.
    if (!date || date->kind == DateRead::NotDate) {
        if (holdsDate(fields, today)) form.refuse(lineNumber, refusal::kFewerNumbers);
        return;
    }
    if (date->kind == DateRead::Invalid) return form.refuse(lineNumber, refusal::kInvalidDate);
    if (!numbersRead || numbers < 6) return form.refuse(lineNumber, refusal::kFewerNumbers);
    if (const char* six = checkSix(d.Zahlen, values)) return form.refuse(lineNumber, six);
    if (reason) return form.refuse(lineNumber, reason);
    if (jokerColumns == 6 && jokerDigits.size() != 6 && !jokerDigits.isEmpty())
        return form.refuse(lineNumber, refusal::kOutOfRange);
    if (const char* joker = checkJoker(jokerDigits, d.joker)) return form.refuse(lineNumber, joker);
    d.Datum = dayCount(date->date);
    form.take(lineNumber, d);
}

// One data line without a header: date, six numbers, lucky, Replay, Joker (one field or six).
void readByOrder(FormRead& form, int lineNumber, const QStringList& fields, const QDate& today) {
    qsizetype at = 0;
    DateRead date;
    // Fields before the first date, such as a running number, are ignored.
    for (; at < fields.size(); ++at) {
        date = readDate(fields[at], today);
        if (date.kind != DateRead::NotDate) break;
    }
    if (at == fields.size()) return;  // no date: not a drawing
    if (date.kind == DateRead::Invalid) return form.refuse(lineNumber, refusal::kInvalidDate);
    // Empty fields at the end are removed so that trailing separators do not count as values.
    // Empty fields in the middle keep their place: after the six numbers, an empty field and "7"
    // mean no lucky number and Replay 7.
    QStringList rest = fields.mid(at + 1);
    while (!rest.isEmpty() && rest.back().isEmpty()) rest.removeLast();
    if (rest.size() < 6) return form.refuse(lineNumber, refusal::kFewerNumbers);
    std::array<int, 6> values{};
    for (int i = 0; i < 6; ++i) {
        auto v = wholeNumber(rest[i]);
        if (!v) return form.refuse(lineNumber, refusal::kFewerNumbers);
        values[i] = *v;
    }
    ImportedDrawing d;
    if (const char* six = checkSix(d.Zahlen, values)) return form.refuse(lineNumber, six);
    rest = rest.mid(6);
    const char* reason = nullptr;
    if (rest.size() >= 1) reason = checkValue(rest[0], kHighestLucky, d.lucky);
    if (!reason && rest.size() >= 2) reason = checkValue(rest[1], kHighestReplay, d.replay);
    if (!reason && rest.size() == 3) reason = checkJoker(rest[2], d.joker);
    // Eight values after the six numbers are lucky, Replay and six Joker digits. Each digit must
    // be exactly one character, because "12" beside an empty field would also join to six digits.
    if (!reason && rest.size() == 8) {
        QString digits;
        for (int i = 2; i < 8; ++i) {
            if (rest[i].size() != 1) reason = refusal::kOutOfRange;
            digits += rest[i];
        }
        if (!reason) reason = checkJoker(digits, d.joker);
    }
    // After the six numbers 0 to 3 or exactly 8 values make sense; with any other count it is
    // unclear which value is which.
    if (!reason && rest.size() > 3 && rest.size() != 8) reason = refusal::kOutOfRange;
    if (reason) return form.refuse(lineNumber, reason);
    d.Datum = dayCount(date.date);
    form.take(lineNumber, d);
}

FormRead readTable(const QStringList& lines, const QDate& today) {
    FormRead form;
    std::optional<Header> header;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        int lineNumber = static_cast<int>(i + 1);
        if (lines[i].trimmed().isEmpty()) continue;
        QStringList fields = dataFields(lines[i], today);
        if (!holdsDate(fields, today)) {
            // A header applies to the rows below it until another one replaces it. Titles and
            // other lines without a date that form no header change nothing, and rows above the
            // first header are read by their order.
            if (auto h = readHeader(lines[i], today)) header = h;
            continue;
        }
        if (header)
            readByHeader(form, lineNumber, fields, *header, today);
        else
            readByOrder(form, lineNumber, fields, today);
    }
    return form;
}

// ---- text: copied from a results page
// ----------------------------------------------------------------------

struct TextLine {
    // One entry for each piece of the line, the date included, so labelValue can search onward
    // from the position of a label.
    QStringList words;  // folded, punctuation taken off
    DateRead date;      // the first date of the line
    bool labelled = false;
    std::vector<int> numbers;  // the whole numbers, in their order
};

TextLine scanLine(const QString& line, const QDate& today) {
    TextLine t;
    static const QRegularExpression kBreaks(QStringLiteral("[\\s,;|]+"));
    for (const QString& raw : line.split(kBreaks, Qt::SkipEmptyParts)) {
        // Only the first date of a line is taken as its date; a later one is treated as an
        // ordinary word. The empty word stored in its place is neither a label nor a number.
        if (t.date.kind == DateRead::NotDate) {
            DateRead date = readDate(raw, today);
            if (date.kind != DateRead::NotDate) {
                t.date = date;
                t.words << QString();
                continue;
            }
        }
        QString word = fold(raw);
        t.words << word;
        if (labelOf(word) != Label::None) t.labelled = true;
        if (auto v = wholeNumber(word)) t.numbers.push_back(*v);
    }
    return t;
}

// The value a label names: the next whole number after it on its line (or the first of the next line when its
// line holds none); for the Joker the digits up to six.
std::optional<QString> labelValue(const std::vector<TextLine>& lines, size_t at, size_t end, Label label) {
    // Words before the value are skipped, and the search ends at the next label, so that
    // "Glückszahl Replay 7" does not give 7 to the lucky number. Lucky and Replay take the first
    // number; the Joker goes on joining, so "123 456" and "1 2 3 4 5 6" both give "123456".
    auto fromWords = [&](const QStringList& words, qsizetype from) -> std::optional<QString> {
        QString digits;
        for (qsizetype i = from; i < words.size(); ++i) {
            if (labelOf(words[i]) != Label::None) break;
            if (!wholeNumber(words[i])) {
                if (!digits.isEmpty()) break;
                continue;
            }
            digits += words[i];
            if (label != Label::Joker || digits.size() >= 6) break;
        }
        if (digits.isEmpty()) return std::nullopt;
        return digits;
    };
    const QStringList& words = lines[at].words;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (labelOf(words[i]) != label) continue;
        if (auto value = fromWords(words, i + 1)) return value;
        // The next line is used only if it belongs to the same drawing and has no label of its
        // own: "Glückszahl" with "5" below it gives 5.
        if (at + 1 < end && !lines[at + 1].labelled) return fromWords(lines[at + 1].words, 0);
        return std::nullopt;
    }
    return std::nullopt;
}

FormRead readText(const QStringList& raw, const QDate& today) {
    FormRead form;
    std::vector<TextLine> lines;
    lines.reserve(raw.size());
    for (const QString& line : raw) lines.push_back(scanLine(line, today));
    for (size_t start = 0; start < lines.size(); ++start) {
        if (lines[start].date.kind == DateRead::NotDate) continue;
        // A drawing reaches from its date line to the line before the next date, or to the end of
        // the input. Lines above the first date belong to no drawing.
        size_t end = start + 1;
        while (end < lines.size() && lines[end].date.kind == DateRead::NotDate) ++end;
        int lineNumber = static_cast<int>(start + 1);
        if (lines[start].date.kind == DateRead::Invalid) {
            form.refuse(lineNumber, refusal::kInvalidDate);
            continue;
        }
        // The numbers must stand below the date, on the first line without a label that holds at
        // least six. The label condition keeps a Joker written as six single digits from being
        // taken for the drawn numbers.
        size_t numbersLine = start + 1;
        while (numbersLine < end && (lines[numbersLine].labelled || lines[numbersLine].numbers.size() < 6))
            ++numbersLine;
        if (numbersLine == end) {
            form.refuse(lineNumber, refusal::kFewerNumbers);
            continue;
        }
        ImportedDrawing d;
        std::array<int, 6> values{};
        // The search above guarantees at least six numbers; further ones on the same line are left
        // out.
        std::copy_n(lines[numbersLine].numbers.begin(), 6, values.begin());
        const char* reason = checkSix(d.Zahlen, values);
        std::optional<QString> lucky, replay, joker;
        // The date line is searched too, since a label may stand beside the date. For each label
        // the first value found is kept.
        for (size_t i = start; i < end; ++i) {
            if (i == numbersLine || !lines[i].labelled) continue;
            if (!lucky) lucky = labelValue(lines, i, end, Label::Lucky);
            if (!replay) replay = labelValue(lines, i, end, Label::Replay);
            if (!joker) joker = labelValue(lines, i, end, Label::Joker);
        }
        if (!reason && lucky) reason = checkValue(*lucky, kHighestLucky, d.lucky);
        if (!reason && replay) reason = checkValue(*replay, kHighestReplay, d.replay);
        if (!reason && joker) reason = checkJoker(*joker, d.joker);
        if (reason) {
            form.refuse(lineNumber, reason);
            continue;
        }
        d.Datum = dayCount(lines[start].date.date);
        form.take(lineNumber, d);
    }
    return form;
}

// ---- the whole input
// ---------------------------------------------------------------------------------------

// The drawings and refusals of the winning form: dates after today and conflicting dates refused, identical
// repetitions once.
RecognisedDrawings settle(ImportFormat format, const FormRead& form, const QDate& today) {
    RecognisedDrawings result;
    result.format = format;
    const double last = dayCount(today);
    // The map groups the drawings by day and yields them in date order. It points into `form`,
    // which stays unchanged while this runs.
    std::map<double, std::vector<const Candidate*>> byDate;
    for (const Candidate& c : form.candidates) {
        if (c.refusal)
            result.unreadable.push_back({c.line, QString::fromLatin1(c.refusal)});
        else if (c.drawing.Datum > last)
            result.unreadable.push_back({c.line, QString::fromLatin1(refusal::kAfterToday)});
        else
            byDate[c.drawing.Datum].push_back(&c);
    }
    // Equal drawings of one date are reduced to the first. If one differs, none of the group is
    // taken, since nothing shows which is right, and each of its lines is reported.
    for (const auto& [date, group] : byDate) {
        bool identical = std::all_of(group.begin(), group.end(), [&](const Candidate* c) {
            return c->drawing.sameAs(group.front()->drawing);
        });
        if (identical) {
            result.drawings.push_back(group.front()->drawing);
            continue;
        }
        for (const Candidate* c : group)
            result.unreadable.push_back({c->line, QString::fromLatin1(refusal::kConflict)});
    }
    // Conflicts were added after the other refusals and by date, so the list has to be brought
    // back into line order.
    std::stable_sort(result.unreadable.begin(), result.unreadable.end(),
                     [](const UnreadableLine& a, const UnreadableLine& b) { return a.line < b.line; });
    return result;
}

// Works on its own copy, so the caller keeps the numbers in their original order.
std::array<uint8_t, 6> ascending(std::array<uint8_t, 6> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString jokerText(const std::array<uint8_t, 6>& joker) {
    // Digits can be written together without doubt: "123456". With a value above 9 that would be
    // ambiguous, so commas are used: "10,2,3,4,5,6".
    bool digits = std::all_of(joker.begin(), joker.end(), [](uint8_t d) { return d <= 9; });
    QStringList values;
    for (uint8_t d : joker) values << QString::number(d);
    return values.join(digits ? QString() : QStringLiteral(","));
}

QString numbersText(const std::array<uint8_t, 6>& numbers) {
    QStringList values;
    for (uint8_t n : ascending(numbers)) values << QString::number(n);
    return values.join(u' ');
}

}  // namespace

QString importFormatName(ImportFormat format) {
    switch (format) {
        case ImportFormat::Csv:
            return QStringLiteral("csv");
        case ImportFormat::Long:
            return QStringLiteral("long");
        case ImportFormat::Table:
            return QStringLiteral("table");
        case ImportFormat::Text:
            return QStringLiteral("text");
        case ImportFormat::None:
            break;
    }
    return QStringLiteral("none");
}

// An absent value becomes 0, so a new record no longer shows whether the input gave that value.
TZiehung ImportedDrawing::record() const {
    TZiehung z;
    z.Datum = Datum;
    z.Zahlen = Zahlen;
    z.Zusatzzahl = extra.value_or(0);
    z.Glueckszahl = lucky.value_or(0);
    z.Replay = replay.value_or(0);
    z.Joker = joker.value_or(std::array<uint8_t, 6>{});
    return z;
}

// The date and every value the input does not give stay as stored. A source with only the date and
// the six numbers therefore cannot wipe out a stored Joker.
TZiehung ImportedDrawing::over(const TZiehung& stored) const {
    TZiehung z = stored;
    z.Zahlen = Zahlen;
    if (extra) z.Zusatzzahl = *extra;
    if (lucky) z.Glueckszahl = *lucky;
    if (replay) z.Replay = *replay;
    if (joker) z.Joker = *joker;
    return z;
}

// Stricter than `matches`: an absent value differs from a given one. Two lines of one date, one
// with a lucky number and one without, are not the same drawing and end as a conflict in settle.
bool ImportedDrawing::sameAs(const ImportedDrawing& other) const {
    return Datum == other.Datum && ascending(Zahlen) == ascending(other.Zahlen) && extra == other.extra &&
           lucky == other.lucky && replay == other.replay && joker == other.joker;
}

// An absent value agrees with whatever is stored, and the order of the six numbers does not
// matter. The date is left to the caller, and `extra` is not compared, so a difference there alone
// does not make a drawing count as different.
bool ImportedDrawing::matches(const TZiehung& stored) const {
    return ascending(Zahlen) == ascending(stored.Zahlen) && (!lucky || *lucky == stored.Glueckszahl) &&
           (!replay || *replay == stored.Replay) && (!joker || *joker == stored.Joker);
}

QString decodeImportText(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return decodeText(bytes);
    QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    // UTF-8 is tried first because it can be checked: accented text in a single-byte encoding is
    // rarely valid UTF-8, and the byte 0xFC never is. Stateless makes a sequence cut off at the
    // end count as an error too; after any error the bytes go to decodeText.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    return decodeText(body);
}

RecognisedDrawings recogniseDrawings(const QString& text, const QDate& today) {
    // A byte-order mark left in the text would belong to the first field and keep a date there
    // from being recognised.
    QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    QStringList lines = splitLines(body);
    // The order matters because the later forms are looser. A complete csv line without a header
    // has four values after its six numbers, which readByOrder would refuse, so the exact form has
    // to come first.
    FormRead csv = readCsv(lines);
    if (csv.readsAny()) return settle(ImportFormat::Csv, csv, today);
    FormRead longTable = readLong(lines, today);
    if (longTable.readsAny()) return settle(ImportFormat::Long, longTable, today);
    FormRead table = readTable(lines, today);
    if (table.readsAny()) return settle(ImportFormat::Table, table, today);
    FormRead page = readText(lines, today);
    if (page.readsAny()) return settle(ImportFormat::Text, page, today);
    // No form reads a drawing: the lines that look most like one are reported.
    for (const FormRead* form : {&table, &page, &longTable, &csv}) {
        if (form->candidates.empty()) continue;
        RecognisedDrawings none = settle(ImportFormat::None, *form, today);
        none.drawings.clear();
        return none;
    }
    // Reached when no form found even the shape of a date, as with an empty text.
    return {};
}

RecognisedDrawings recogniseDrawingBytes(const QByteArray& bytes, const QDate& today) {
    return recogniseDrawings(decodeImportText(bytes), today);
}

QByteArray readImportFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()),
            kNotReadMessage, QDir::toNativeSeparators(path), file.errorString());
    QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off, so without this test a partly read
    // file would pass as a complete one.
    if (file.error() != QFileDevice::NoError)
        throw FileError(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()),
            kNotReadMessage, QDir::toNativeSeparators(path), file.errorString());
    return bytes;
}

ImportComparison compareWithHistory(const std::vector<ImportedDrawing>& drawings,
                                    const std::vector<TZiehung>& history) {
    std::map<double, const TZiehung*> stored;
    for (const TZiehung& z : history) stored.emplace(z.Datum, &z);  // the first of each date
    ImportComparison comparison;
    comparison.drawings.reserve(drawings.size());
    for (const ImportedDrawing& d : drawings) {
        ComparedDrawing c{d, ImportKind::New, {}};
        auto found = stored.find(d.Datum);
        if (found == stored.end()) {
            ++comparison.newCount;
        } else {
            // The record is copied, because the map only points into `history` while the
            // comparison is handed back to the caller.
            c.stored = *found->second;
            c.kind = d.matches(c.stored) ? ImportKind::Same : ImportKind::Different;
            ++(c.kind == ImportKind::Same ? comparison.sameCount : comparison.differentCount);
        }
        comparison.drawings.push_back(c);
    }
    return comparison;
}

std::vector<TZiehung> importedHistory(const std::vector<TZiehung>& history,
                                      const ImportComparison& comparison, bool replace) {
    // Same drawings are never written, and different ones only with `replace`. mergeDrawings puts
    // each written record in place of all records of its date, so a date that is stored twice and
    // replaced ends up with one record.
    std::vector<TZiehung> written;
    for (const ComparedDrawing& c : comparison.drawings) {
        if (c.kind == ImportKind::New)
            written.push_back(c.incoming.record());
        else if (c.kind == ImportKind::Different && replace)
            written.push_back(c.incoming.over(c.stored));
    }
    return mergeDrawings(history, written);
}

ImportResult importDrawings(HistoryFile& history, const std::vector<ImportedDrawing>& drawings, bool replace,
                            bool dryRun) {
    ImportResult result;
    // Fills `result` for both paths, so a dry run reports the same counts as a real import into
    // the same records.
    auto decide = [&](const std::vector<TZiehung>& current) {
        result.comparison = compareWithHistory(drawings, current);
        result.added = result.comparison.newCount;
        result.replaced = replace ? result.comparison.differentCount : 0;
    };
    if (dryRun) {
        // Without a history file the drawings are compared with an empty list, and all of them
        // count as new.
        decide(history.exists() ? history.snapshot()->records : std::vector<TZiehung>{});
        return result;
    }
    history.write(
        [&](const HistorySnapshot& current) {
            // The comparison is made inside the write, against the records handed to it, so counts
            // and merged result rest on the same state and not on an earlier snapshot. With
            // nothing to add or replace, no rewrite is requested.
            decide(current.records);
            if (result.added == 0 && result.replaced == 0) return HistoryWrite::nothing();
            return HistoryWrite::rewrite(importedHistory(current.records, result.comparison, replace));
        },
        QFileInfo(history.path()).fileName() + u'~');
    return result;
}

QString describeStored(const TZiehung& z) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(numbersText(z.Zahlen))
        .arg(z.Glueckszahl)
        .arg(z.Replay)
        .arg(jokerText(z.Joker));
}

// Uses the layout of describeStored so that both texts can be compared side by side. A value the
// input does not give is shown as "-" and not as 0: "3 8 15 22 31 40 5 - -" has a lucky number but
// neither Replay nor Joker.
QString describeImported(const ImportedDrawing& d) {
    auto orDash = [](const std::optional<uint8_t>& v) {
        return v ? QString::number(*v) : QStringLiteral("-");
    };
    return QStringLiteral("%1 %2 %3 %4")
        .arg(numbersText(d.Zahlen), orDash(d.lucky), orDash(d.replay),
             d.joker ? jokerText(*d.joker) : QStringLiteral("-"));
}

}  // namespace ko
