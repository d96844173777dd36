// The program entry: the application, the main window and the dialogs, the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>

#include "TForm1.h"
#include "app/ProgramFolders.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5.h"
#include "dialogs/TForm6.h"
#include "dialogs/THKSForm.h"

namespace {

// Arial as designed; where it is missing, the sans serif with the same metrics.
QFont programFont() {
    QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                         ? QStringLiteral("Arial")
                         : QStringLiteral("Liberation Sans");
    return QFont(family, 9);
}

QString homeFolder(const QApplication& app) {
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption home(QStringLiteral("home"),
                            QStringLiteral("The folder for the history and the program's "
                                           "other files."),
                            QStringLiteral("DIR"));
    parser.addOption(home);
    parser.process(app);
    return parser.isSet(home) ? ko::normaliseFolder(parser.value(home)) : ko::defaultHome();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kugelorakel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brandlofs Lotto"));
    QApplication::setFont(programFont());

    QString home = homeFolder(app);
    QDir().mkpath(home);

    TForm1 form1(home);
    // The dialogs belong to the main window and stay hidden until they are used.
    new TForm5(&form1);
    new TForm3(&form1);
    new TForm6(&form1);
    new TForm4(&form1);
    new THKSForm(&form1);
    form1.show();
    return app.exec();
}
