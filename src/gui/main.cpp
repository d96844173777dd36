// The program entry: the application, the main window and the dialogs, the message loop.
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <cstdio>

#include "Application.h"
#include "CommandLine.h"
#include "ProgramWindows.h"
#include "TForm1.h"
#include "core/ProgramFolders.h"

namespace {

// Arial as designed; where it is missing, the sans serif with the same metrics.
QFont programFont() {
    QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                         ? QStringLiteral("Arial")
                         : QStringLiteral("Liberation Sans");
    return QFont(family, 9);
}

// A print into a PDF shows no window, and the usage and the version are only printed: none of them needs a
// display.
void noDisplayWhereNoWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--pdf") == 0 || qstrncmp(argv[i], "--pdf=", 6) == 0 ||
            qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "--version") == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runWindow(Application& app, const CommandLine& line) {
    QString home = line.home.isEmpty() ? ko::defaultHome() : ko::normaliseFolder(line.home);
    QDir().mkpath(home);

    TForm1 form1(home);
    form1.state().setSettingsFile(line.settingsFile);
    form1.state().setNetzSettingsFile(line.netzSettingsFile);
    form1.setArguments(line.arguments);
    app.report = [&form1](const QString& text) { form1.host().showError(text); };
    // The dialogs belong to the main window and stay hidden until they are used.
    createDialogs(form1);
    if (line.pdf.isEmpty()) {
        form1.show();
    } else {
        form1.setPdfOutput(line.pdf);
        form1.startWithoutWindow();
    }
    int code = app.exec();
    app.report = nullptr;
    return code != 0 ? code : form1.commandLineFailed() ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    noDisplayWhereNoWindow(argc, argv);
    Application app(argc, argv);
    // The per-user folders of the history and the settings are named after it. No display name: the
    // window's title is its caption alone.
    QApplication::setApplicationName(QStringLiteral("Kugelorakel"));
    QApplication::setDesktopFileName(QStringLiteral("ch.kugelorakel.Kugelorakel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ch.kugelorakel.Kugelorakel.png")));
    QApplication::setFont(programFont());

    CommandLine line = parseCommandLine(QApplication::arguments().mid(1));
    if (line.version) {
        std::fputs("kugelorakel " KUGEL_VERSION "\n", stdout);
        return 0;
    }
    if (line.help) {
        std::fputs(commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "kugelorakel: %s\n\n%s", qPrintable(line.error), qPrintable(commandLineHelp()));
        return 2;
    }
    try {
        return runWindow(app, line);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kugelorakel: %s\n",
                     Application::failureText(failure).toLocal8Bit().constData());
        return 1;
    }
}
