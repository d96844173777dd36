// The frame of the command-line tool.
#include "Cli.h"

#include <cstdio>

#include "app/Dates.h"
#include "app/ProgramFolders.h"

namespace cli {

void CliHost::showMessage(const QString& text) {
    ++messagesShown;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

std::unique_ptr<Session> startSession(const GlobalOptions& options) {
    auto session = std::make_unique<Session>();
    QString home = options.home.isEmpty() ? ko::defaultHome() : ko::normaliseFolder(options.home);
    session->state = std::make_unique<ko::MainState>(session->host, home);
    ko::MainState& s = *session->state;
    s.setToday(options.today);
    s.startupBegin();
    s.loadMessages(QStringLiteral("de"));
    s.updateLosnummerCaption();
    s.sortieren = true;
    s.convertOldHistory();
    s.seedRandomFromClock();
    s.startupDates();
    return session;
}

GlobalOptions takeGlobalOptions(Args& args) {
    GlobalOptions options;
    if (auto home = args.take(QStringLiteral("--home"))) options.home = *home;
    if (auto today = args.take(QStringLiteral("--today"))) options.today = parseDateArg(*today);
    return options;
}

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

std::optional<QString> Args::take(const QString& option) {
    QStringList values = takeAll(option);
    if (values.size() > 1) throw UsageError(option + QStringLiteral(" given more than once"));
    if (values.isEmpty()) return std::nullopt;
    return values.first();
}

bool Args::takeFlag(const QString& option) { return words_.removeAll(option) > 0; }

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

std::vector<Command>& commands() {
    static std::vector<Command> table;
    return table;
}

}  // namespace cli
