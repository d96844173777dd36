// The program entry: the application, the main window and the dialogs, the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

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

struct Options {
    QString home;
    QString settingsFile;      // empty: the per-user file
    QString netzSettingsFile;  // empty: beside the settings file
    // "D" and a tip file: load it, print it and end.
    QStringList arguments;
    QString pdf;  // with "D": the print goes into this file, without any window
};

// A print into a PDF shows no window, so it needs no display.
void noDisplayForPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--pdf") == 0 || qstrncmp(argv[i], "--pdf=", 6) == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
}

Options commandLine(const QApplication& app) {
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption home(QStringLiteral("home"),
                            QStringLiteral("The folder for the history and the program's "
                                           "other files."),
                            QStringLiteral("DIR"));
    parser.addOption(home);
    QCommandLineOption config(QStringLiteral("config"),
                              QStringLiteral("The settings file (default: OrakelCH.reg in the per-user "
                                             "configuration folder)."),
                              QStringLiteral("FILE"));
    parser.addOption(config);
    QCommandLineOption netzConfig(
        QStringLiteral("netz-config"),
        QStringLiteral("The automation program's settings file (default: NetzButler.reg "
                       "beside the settings file)."),
        QStringLiteral("FILE"));
    parser.addOption(netzConfig);
    QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("With D FILE.hlt: print the play slip into this PDF file, without any "
                       "window, and end (exit status 0, or 1 with the error on standard "
                       "error)."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(pdf);
    parser.process(app);
    Options options{parser.isSet(home) ? ko::normaliseFolder(parser.value(home)) : ko::defaultHome(),
                    parser.value(config), parser.value(netzConfig), parser.positionalArguments(),
                    parser.value(pdf)};
    if (!options.pdf.isEmpty() &&
        (options.arguments.size() < 2 || options.arguments[0] != QLatin1String("D"))) {
        std::fprintf(stderr, "kugelorakel: --pdf goes with D FILE.hlt\n");
        std::exit(2);
    }
    return options;
}

}  // namespace

int main(int argc, char* argv[]) {
    noDisplayForPdf(argc, argv);
    QApplication app(argc, argv);
    // The per-user folders of the history and the settings are named after it. No display name: the
    // window's title is its caption alone.
    QApplication::setApplicationName(QStringLiteral("Kugelorakel"));
    QApplication::setDesktopFileName(QStringLiteral("ch.kugelorakel.Kugelorakel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ch.kugelorakel.Kugelorakel.png")));
    QApplication::setFont(programFont());

    Options options = commandLine(app);
    QDir().mkpath(options.home);

    TForm1 form1(options.home);
    form1.state().settingsFile = options.settingsFile;
    form1.state().netzSettingsFile = options.netzSettingsFile;
    form1.setArguments(options.arguments);
    // The dialogs belong to the main window and stay hidden until they are used.
    createDialogs(form1);
    if (options.pdf.isEmpty()) {
        form1.show();
    } else {
        form1.setPdfOutput(options.pdf);
        form1.startWithoutWindow();
    }
    return app.exec();
}
