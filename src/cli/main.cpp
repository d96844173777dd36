// orakel: the program's engine from the command line.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include "Cli.h"
#include "core/Errors.h"

namespace {

// The text stops after "Commands:" because printHelp adds the usage of each command there.
const char* kIntro =
    "orakel - Kugelorakel from the command line\n"
    "\n"
    "usage: orakel [--home DIR] [--today YYYY-MM-DD] [--config FILE] [--netz-config FILE] [--defaults]\n"
    "              [--lang CODE] COMMAND [ARGUMENTS]\n"
    "       orakel --help | --version\n"
    "\n"
    "  --home DIR      folder of the history file and of what the program writes\n"
    "                  (default: the per-user data folder); a folder that does not exist\n"
    "                  is made, with its parents, holding an empty history\n"
    "  --today DATE    take DATE as today's date (later drawings stay visible)\n"
    "  --config FILE   the settings file (default: OrakelCH.reg in the per-user\n"
    "                  configuration folder, e.g. ~/.config/Kugelorakel)\n"
    "  --netz-config FILE  the automation program's settings file (default: NetzButler.reg\n"
    "                  beside the settings file)\n"
    "  --defaults      start from the designed settings, ignoring the settings file\n"
    "  --lang CODE     status texts and titles in that language (de, en, fr, it, sp, tr, ru,\n"
    "                  pl, cz, nl) instead of the stored one\n"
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

// The command list comes from cli::commands(), so a newly registered command appears without a
// change here. The usage text goes through %s, so a percent sign in it prints as it stands.
void printHelp() {
    std::fputs(kIntro, stdout);
    for (const cli::Command& c : cli::commands()) std::printf("\n%s\n", c.usage);
}

// Returns the status instead of exiting, so main can return it and its local objects are still
// destroyed.
int usage(const char* message) {
    std::fprintf(stderr, "orakel: %s\n(see orakel --help)\n", message);
    return 2;
}

// The match is exact, including case. The pointer refers to an element of what cli::commands()
// returns, which has to outlive its use in main; an unknown name gives nullptr.
const cli::Command* findCommand(const QString& name) {
    for (const cli::Command& c : cli::commands())
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

// The commands that draw a page get the fonts of a GUI application on the offscreen platform: orakel never
// shows a window and needs no display.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, const cli::Command& command) {
    std::unique_ptr<QCoreApplication> app;
    if (command.drawsPages) {
        // Qt reads this variable while QGuiApplication is constructed, so it has to be set first.
        // It replaces a value the user's environment may hold.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Qt builds the per-user application folders from this name, so it has to be set before a
    // command looks for its default files.
    QCoreApplication::setApplicationName(QStringLiteral("Kugelorakel"));
    return app;
}

}  // namespace

// Takes the global options off the words, reads the next word as the command and hands it the
// rest. Exceptions end here as an exit status: 2 for wrong usage, 1 for other failures.
int main(int argc, char** argv) {
    QStringList words;
    for (int i = 1; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
    try {
        // Answered only as the first word, before options are parsed or an application exists.
        if (!words.isEmpty() && words.first() == QStringLiteral("--help")) {
            printHelp();
            return 0;
        }
        if (!words.isEmpty() && words.first() == QStringLiteral("--version")) {
            std::fputs("orakel " KUGEL_VERSION "\n", stdout);
            return 0;
        }
        cli::Args all(words);
        cli::GlobalOptions options = cli::takeGlobalOptions(all);
        words = all.remaining();
        if (words.isEmpty()) return usage("no command given");
        QString name = words.takeFirst();
        const cli::Command* command = findCommand(name);
        if (!command) return usage(qPrintable(QStringLiteral("unknown command ") + name));
        // QCoreApplication keeps a reference to argc and uses argv later, so both have to outlive
        // it; as main's parameters they do.
        auto app = makeApplication(argc, argv, *command);
        cli::Args args(words);
        // Tested before the command runs, so its help appears even when required options are
        // missing.
        if (args.takeFlag(QStringLiteral("--help"))) {
            std::printf("%s\n", command->usage);
            return 0;
        }
        return command->run(options, args);
    } catch (const cli::UsageError& e) {
        return usage(e.what());
    } catch (const ko::Error& e) {
        // The temporary byte array lives until the call ends, so the pointer stays valid while
        // printing.
        std::fprintf(stderr, "orakel: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler has to stand before the general
        // one. A constant text is printed, with no string to build when memory is short.
        std::fputs("orakel: not enough memory for this command\n", stderr);
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orakel: unexpected failure: %s\n", e.what());
        return 1;
    }
}
