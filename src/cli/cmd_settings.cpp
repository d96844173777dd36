// orakel settings: the values of the settings store listed, read one by one and set.
#include <QRegularExpression>

#include "Cli.h"
#include "app/Settings.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"

namespace cli {

namespace {

// An explicit configuration path takes precedence; an empty one falls back to the default file.
// runSettings resolves the path once per call, so reading, writing and the error messages in that
// call name the same file.
QString settingsFile(const GlobalOptions& options) {
    return options.config.isEmpty() ? ko::defaultSettingsFile() : options.config;
}

// Looks a value name up in the program's table without regard to case, so a name typed in another
// spelling still finds its type. A name the table does not hold gives nullopt, which formatValue
// treats as "not a date".
std::optional<ko::SettingType> typeOfName(const QString& name) {
    for (const ko::SettingName& known : ko::settingNames())
        if (known.name.compare(name, Qt::CaseInsensitive) == 0) return known.type;
    return std::nullopt;
}

// A binary value under a date's name shows as that date when it is one.
QString formatValue(const QString& name, const QVariant& value) {
    // The type of the stored value decides first, the name only later: an integer stored under a
    // date's name still prints as dword, and a text as string.
    switch (value.typeId()) {
        case QMetaType::Int:
            return QStringLiteral("dword:") + QString::number(value.toInt());
        case QMetaType::QString:
            return QStringLiteral("string:") + value.toString();
        default:
            break;
    }
    // Whatever is neither an integer nor a text is read as bytes. An empty byte array that is not
    // taken for a date prints as "binary:" with nothing after the colon.
    QByteArray bytes = value.toByteArray();
    auto days = ko::dateFromBytes(bytes);
    // Three conditions guard the date form: the table types the name as a date, the bytes convert
    // to a day count, and that count is a valid calendar date. days is tested before it is
    // dereferenced, so the order matters. If one condition fails, the hex form below shows the
    // bytes unaltered, and parseBinary accepts that form again.
    if (typeOfName(name) == ko::SettingType::Date && days && ko::dateOf(*days).isValid())
        return QStringLiteral("date:") + ko::formatDdMmYyyy(*days);
    return QStringLiteral("binary:") + QString::fromLatin1(bytes.toHex());
}

// The pattern has to be checked first because QByteArray::fromHex skips characters that are not
// hex digits instead of failing. Commas may stand between pairs of digits: "00,e0e440" loses its
// comma and becomes the four bytes 00 e0 e4 40. An odd number of digits or a trailing comma is
// refused; an empty text is accepted and gives an empty array.
QByteArray parseBinary(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9A-Fa-f]{2}(,?[0-9A-Fa-f]{2})*)?$"));
    if (!form.match(text).hasMatch())
        throw UsageError(QStringLiteral("binary takes hex bytes, as 00e0e440: ") + text);
    return QByteArray::fromHex(QString(text).remove(u',').toLatin1());
}

// Splits at the first colon, so later colons belong to the value: "string:a:b" yields the text
// "a:b". The type word is case-sensitive and alone decides what the variant holds; the name it
// will be stored under is not consulted.
QVariant parseValue(const QString& typed) {
    qsizetype colon = typed.indexOf(u':');
    if (colon < 0)
        throw UsageError(QStringLiteral("the value is TYPE:VALUE, TYPE dword, string, date or binary"));
    QString type = typed.left(colon), text = typed.mid(colon + 1);
    if (type == QStringLiteral("dword")) {
        auto number = ko::toInt(text);
        if (!number) throw UsageError(QStringLiteral("dword takes a 32-bit whole number: ") + text);
        return *number;
    }
    if (type == QStringLiteral("string")) return text;
    // This is the reverse of the date branch in formatValue: the date becomes a day count and the
    // count becomes the stored bytes.
    if (type == QStringLiteral("date")) return ko::dateBytes(ko::dayCount(parseDateArg(text)));
    if (type == QStringLiteral("binary")) return parseBinary(text);
    throw UsageError(QStringLiteral("unknown type ") + type +
                     QStringLiteral(" (dword, string, date or binary)"));
}

// The values in the order of the program's tables; any others the file holds follow in name order.
void listValues(const ko::SettingsValues& values) {
    // Holds the keys as the file spells them, not as the table does, because the second pass
    // compares them exactly with the file's keys.
    QStringList listed;
    for (const ko::SettingName& known : ko::settingNames()) {
        // The whole map is scanned for each known name, since a direct lookup would miss a key
        // that differs from the table in case.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.key().compare(known.name, Qt::CaseInsensitive) != 0) continue;
            out(it.key() + QStringLiteral(" = ") + formatValue(it.key(), it.value()));
            listed << it.key();
        }
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!listed.contains(it.key()))
            out(it.key() + QStringLiteral(" = ") + formatValue(it.key(), it.value()));
}

int runSettings(const GlobalOptions& options, Args& args) {
    QStringList words = args.positional();
    // value(0) gives an empty string when no word was typed, so a bare "settings" falls through to
    // the usage error at the end. Each branch also checks the word count before it indexes words.
    QString action = words.value(0);
    QString file = settingsFile(options);
    if (action == QStringLiteral("list") && words.size() == 1) {
        listValues(ko::loadSettingsFile(file));
        return 0;
    }
    if (action == QStringLiteral("get") && words.size() == 2) {
        auto value = ko::findSetting(ko::loadSettingsFile(file), words[1]);
        if (!value) throw ko::Error(QStringLiteral("no value %1 in %2").arg(words[1], file));
        out(formatValue(words[1], *value));
        return 0;
    }
    if (action == QStringLiteral("set") && words.size() == 3) {
        // The value is parsed before the file is touched, so a malformed TYPE:VALUE throws and
        // leaves the file as it was.
        QVariant value = parseValue(words[2]);
        // Just the one pair is handed over. That the other stored values stay, as the help text
        // promises, rests on saveSettingsFile merging it into the file.
        if (!ko::saveSettingsFile(file, {{words[1], value}}))
            throw ko::FileError(QStringLiteral("the settings file %1 cannot be written").arg(file));
        return 0;
    }
    throw UsageError(QStringLiteral("settings takes list, get NAME or set NAME TYPE:VALUE"));
}

const RegisterCommand settings{
    {"settings",
     "orakel settings list | get NAME | set NAME TYPE:VALUE\n"
     "  The settings file (see --config) as the window reads it at start-up and writes it when\n"
     "  it closes. list prints one line per stored value, in the order the program keeps them\n"
     "  (the check boxes, spinners, row boxes and lucky numbers, then the single values,\n"
     "  Server and ScriptServer last; values the program does not know follow):\n"
     "    NAME = TYPE:VALUE\n"
     "  with TYPE dword (a decimal number), string (the text as it stands), date (dd.mm.yyyy)\n"
     "  or binary (hex bytes). get prints TYPE:VALUE of one value (exit 1 when it is not\n"
     "  stored). set stores one value with its type, the others stay: dword takes a 32-bit\n"
     "  whole number, date YYYY-MM-DD or dd.mm.yyyy, binary hex bytes such as 00e0e440.\n"
     "  No other command writes the settings file.",
     runSettings}};

}  // namespace

}  // namespace cli
