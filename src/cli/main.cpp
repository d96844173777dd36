// orakel: the program's engine from the command line.
#include <QCoreApplication>
#include <cstdio>

#include "Cli.h"
#include "core/Errors.h"

namespace {

const char* kIntro =
    "orakel - Kugelorakel from the command line\n"
    "\n"
    "usage: orakel [--home DIR] [--today YYYY-MM-DD] [--config FILE] [--defaults] COMMAND [ARGUMENTS]\n"
    "\n"
    "  --home DIR      folder of the history file and of what the program writes\n"
    "                  (default: the per-user data folder)\n"
    "  --today DATE    take DATE as today's date (later drawings stay visible)\n"
    "  --config FILE   the settings file (default: OrakelCH.reg in the per-user\n"
    "                  configuration folder, e.g. ~/.config/Kugelorakel)\n"
    "  --defaults      start from the designed settings, ignoring the settings file\n"
    "\n"
    "Every command starts from the stored settings as the window does at start-up (parameters,\n"
    "tip rows, the player's Replay number, the Joker lot numbers, the dates), then applies its\n"
    "options; when any --row or --tips is given, the rows come only from them. Only\n"
    "orakel settings set writes the settings file.\n"
    "\n"
    "Dates are YYYY-MM-DD or dd.mm.yyyy. Errors go to standard error with exit status 1;\n"
    "wrong usage exits with 2. Labels print exactly as they stand, trailing blanks included.\n"
    "\n"
    "Commands:\n";

void printHelp() {
    std::fputs(kIntro, stdout);
    for (const cli::Command& c : cli::commands()) std::printf("\n%s\n", c.usage);
}

int usage(const char* message) {
    std::fprintf(stderr, "orakel: %s\n(see orakel --help)\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kugelorakel"));
    QStringList words = app.arguments().mid(1);
    try {
        if (!words.isEmpty() && words.first() == QStringLiteral("--help")) {
            printHelp();
            return 0;
        }
        cli::Args all(words);
        cli::GlobalOptions options = cli::takeGlobalOptions(all);
        words = all.remaining();
        if (words.isEmpty()) return usage("no command given");
        QString name = words.takeFirst();
        for (const cli::Command& c : cli::commands()) {
            if (name != QLatin1String(c.name)) continue;
            cli::Args args(words);
            if (args.takeFlag(QStringLiteral("--help"))) {
                std::printf("%s\n", c.usage);
                return 0;
            }
            return c.run(options, args);
        }
        return usage(qPrintable(QStringLiteral("unknown command ") + name));
    } catch (const cli::UsageError& e) {
        return usage(e.what());
    } catch (const ko::Error& e) {
        std::fprintf(stderr, "orakel: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
}
