// The frame of the command-line tool.
#include "Cli.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/Settings.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "core/ProgramFolders.h"
#include "formats/LanguageFiles.h"

namespace cli {

// Counts the message as well as printing it, so that a command can tell afterwards whether there
// was one.
void CliHost::showMessage(const QString& text) {
    ++messagesShown;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

namespace {

// Makes the program folder with its parents, as the window does at its start. True when it did not exist.
bool makeHome(const QString& home) {
    if (QFileInfo(home).isDir()) return false;
    std::error_code error;
    // The overload with an error code does not throw; the folder is tested again afterwards
    // because a file of the same name may stand in its place. Both cases end in the same
    // FileError, with different reasons.
    std::filesystem::create_directories(QFile::encodeName(home).constData(), error);
    if (error || !QFileInfo(home).isDir())
        throw ko::FileError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden: %2")
                                .arg(QDir::toNativeSeparators(QDir::cleanPath(home)),
                                     error ? QString::fromLocal8Bit(error.message().c_str())
                                           : QStringLiteral("eine Datei trägt diesen Namen")));
    return true;
}

}  // namespace

// The order matters: the folder is made before the state that works in it, and the settings file
// names are set before the settings are read. The state refers to the host inside the Engine, so
// the Engine must live as long as the state is used.
std::unique_ptr<Engine> startEngine(const GlobalOptions& options) {
    auto engine = std::make_unique<Engine>();
    QString home = options.home.isEmpty() ? ko::defaultHome() : ko::normaliseFolder(options.home);
    bool newHome = makeHome(home);
    engine->state = std::make_unique<ko::MainState>(engine->host, home);
    ko::MainState& s = *engine->state;
    s.setToday(options.today);
    s.startupBegin();
    s.loadMessages(QStringLiteral("de"));
    s.setSettingsFile(options.config);
    s.setNetzSettingsFile(options.netzConfig);
    ko::WindowCallbacks window;
    // --lang stands in for the stored language; Sprache itself stays as stored.
    if (!options.lang.isEmpty())
        window.applyLanguage = [&s, lang = options.lang](int) { s.loadMessages(lang); };
    // The store is only read: the tool writes it in `orakel settings set` alone.
    if (options.defaults)
        ko::readSettings(s, {}, window);
    else
        ko::startupSettings(s, window);
    s.convertOldHistory();
    // A new program folder starts with an empty history, so every command finds one.
    if (newHome) s.history().createEmpty();
    // The clock gives only the starting seed; a command that calls applySeed later replaces it.
    s.seedRandomFromClock();
    s.startupDates();
    return engine;
}

// Takes the global options out of the words, so that the command that follows finds only its own.
// An unknown language code is refused here, before any folder or state is made.
GlobalOptions takeGlobalOptions(Args& args) {
    GlobalOptions options;
    if (auto home = args.take(QStringLiteral("--home"))) options.home = *home;
    if (auto today = args.take(QStringLiteral("--today"))) options.today = parseDateArg(*today);
    if (auto config = args.take(QStringLiteral("--config"))) options.config = *config;
    if (auto netz = args.take(QStringLiteral("--netz-config"))) options.netzConfig = *netz;
    options.defaults = args.takeFlag(QStringLiteral("--defaults"));
    if (auto lang = args.take(QStringLiteral("--lang"))) {
        if (!ko::languageIndex(*lang))
            throw UsageError(QStringLiteral("--lang takes one of de, en, fr, it, sp, tr, ru, pl, cz, nl: ") +
                             *lang);
        options.lang = *lang;
    }
    return options;
}

// Removes each option together with its value. The index stays put after a removal, because the
// next word has moved into its place: from "--set A=1 x --set B=2" the values are A=1 and B=2, and
// x is left. The word after the option is taken as its value even if it starts with "--".
QStringList Args::takeAll(const QString& option) {
    QStringList values;
    for (qsizetype i = 0; i < words_.size();) {
        if (words_[i] != option) {
            ++i;
            continue;
        }
        if (i + 1 >= words_.size()) throw UsageError(option + QStringLiteral(" needs a value"));
        values << words_[i + 1];
        words_.remove(i, 2);
    }
    return values;
}

// Goes through takeAll so that a repeated option is noticed and refused, instead of one value
// silently winning.
std::optional<QString> Args::take(const QString& option) {
    QStringList values = takeAll(option);
    if (values.size() > 1) throw UsageError(option + QStringLiteral(" given more than once"));
    if (values.isEmpty()) return std::nullopt;
    return values.first();
}

// Unlike take, this accepts a repeated flag and removes every copy.
bool Args::takeFlag(const QString& option) { return words_.removeAll(option) > 0; }

// To be called after the command has taken its own options, since any word still starting with
// "--" is an error. A single dash passes as a positional word.
QStringList Args::positional() const {
    for (const QString& word : words_)
        if (word.startsWith(QStringLiteral("--"))) throw UsageError(QStringLiteral("unknown option ") + word);
    return words_;
}

QDate parseDateArg(const QString& text) {
    auto date = ko::parseDate(text);
    if (!date) throw UsageError(QStringLiteral("not a date (YYYY-MM-DD or dd.mm.yyyy): ") + text);
    return *date;
}

bool parseOnOff(const QString& option, const QString& value) {
    if (value == QStringLiteral("on")) return true;
    if (value == QStringLiteral("off")) return false;
    throw UsageError(option + QStringLiteral(" takes on or off"));
}

void out(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// A filter whose option is missing keeps the value it already has.
void applyDayFilters(ko::MainState& s, Args& args) {
    if (auto sa = args.take(QStringLiteral("--sa")))
        s.setCheckBox(ko::box::kSaturdayDrawings, parseOnOff(QStringLiteral("--sa"), *sa));
    if (auto mi = args.take(QStringLiteral("--mi")))
        s.setCheckBox(ko::box::kWednesdayDrawings, parseOnOff(QStringLiteral("--mi"), *mi));
}

void applyJokerBoxes(ko::MainState& s, Args& args) {
    auto value = args.take(QStringLiteral("--joker"));
    if (!value) return;
    static const QRegularExpression list(QStringLiteral("^[1-3](,[1-3])*$"));
    if (*value != QLatin1String("none") && !list.match(*value).hasMatch())
        throw UsageError(QStringLiteral("--joker takes none or a list of 1, 2, 3 such as 1,3"));
    // All three boxes are set, so a box not listed is switched off: "1,3" gives on, off, on.
    // "none" contains none of the digits and switches all three off.
    for (int j = 0; j < 3; ++j)
        s.slip().setJokerEnabled(j, value->split(u',').contains(QString::number(j + 1)));
}

void applyDrawingDays(ko::MainState& s, Args& args) {
    // Works on a copy of all print settings and writes it back whole, so the settings other than
    // the two day boxes are kept.
    ko::PrintSettings p = s.slip().printSettings();
    if (auto sa = args.take(QStringLiteral("--sa"))) p.CheckBox1 = parseOnOff(QStringLiteral("--sa"), *sa);
    if (auto mi = args.take(QStringLiteral("--mi"))) p.CheckBox2 = parseOnOff(QStringLiteral("--mi"), *mi);
    s.slip().setPrintSettings(p);
}

void applySeed(ko::MainState& s, Args& args) {
    if (auto seed = args.take(QStringLiteral("--seed"))) s.random().seed(parseSeed(*seed));
}

void fillRows(ko::MainState& s, const QStringList& rowOptions) {
    // The count is checked before anything is cleared, so too many rows leave the stored ones as
    // they were. A row with a wrong word count is found only in the loop, after the clearing and
    // after the rows before it were filled.
    if (rowOptions.size() > 14) throw UsageError(QStringLiteral("more than 14 --row"));
    if (!rowOptions.isEmpty()) s.clearAllRows();  // the rows come from the options, not the store
    for (int r = 0; r < rowOptions.size(); ++r) {
        QStringList words = rowOptions[r].split(u' ', Qt::SkipEmptyParts);
        if (words.size() != 6 && words.size() != 7)
            throw UsageError(QStringLiteral("--row takes six numbers and an optional lucky number: ") +
                             rowOptions[r]);
        for (int b = 0; b < 6; ++b) s.setBoxText(r, b, words[b]);
        s.setLuckyText(r, words.size() == 7 ? words[6] : QStringLiteral("-"));
    }
}

// The tip file is loaded after the --row options, so when both are given it works on the rows they
// filled.
void takeRows(ko::MainState& s, const QStringList& rowOptions, const std::optional<QString>& tips) {
    fillRows(s, rowOptions);
    if (tips) s.Textladen(*tips);
}

// Without a value the setter is not called at all; with one, its refusal of the date becomes wrong
// usage.
void setStartDate(ko::MainState& s, const QString& option, const std::optional<QString>& value) {
    if (value && !s.setDateTimePicker2(ko::dayCount(parseDateArg(*value))))
        throw UsageError(option + QStringLiteral(" must be 17 March 1990 or later: ") + *value);
}

void setEndDate(ko::MainState& s, const QString& option, const std::optional<QString>& value) {
    if (value && !s.setDateTimePicker1(ko::dayCount(parseDateArg(*value))))
        throw UsageError(option + QStringLiteral(" must lie between 1900 and 9999: ") + *value);
}

bool evaluateFor(ko::MainState& s, const QStringList& positional) {
    if (positional.size() > 1) throw UsageError(QStringLiteral("more than one date given"));
    double date = positional.isEmpty() ? s.today() : ko::dayCount(parseDateArg(positional.first()));
    // The date must be set before the evaluation, which takes it from the state.
    s.setDateTimePicker1(date);
    return s.SpeedButton5Click();
}

// The table is a local static, built at the first call, because RegisterCommand objects may add to
// it during static initialisation, whose order across source files is not fixed.
std::vector<Command>& commands() {
    static std::vector<Command> table;
    return table;
}

}  // namespace cli
