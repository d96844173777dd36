// Qt's translations and the windows' locale for the program's language.
#include "QtLanguage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include "app/Settings.h"

namespace qtlanguage {

namespace {

// The one translator of Qt's texts; it belongs to the application.
QTranslator& translator() {
    static QTranslator* translator = new QTranslator(qApp);
    return *translator;
}

}  // namespace

QString qtCode(int sprache) {
    QString code = ko::languageCode(sprache);
    if (code == QLatin1String("sp")) return QStringLiteral("es");
    if (code == QLatin1String("cz")) return QStringLiteral("cs");
    return code;
}

QString ownName(int sprache) {
    struct OwnName {
        const char* code;
        const char* name;
    };
    static const OwnName kOwnNames[] = {
        {"de", "Deutsch"}, {"en", "English"}, {"fr", "Français"}, {"it", "Italiano"}, {"sp", "Español"},
        {"tr", "Türkçe"},  {"ru", "Русский"}, {"pl", "Polski"},   {"cz", "Čeština"},  {"nl", "Nederlands"},
    };
    QString code = ko::languageCode(sprache);
    for (const OwnName& own : kOwnNames)
        if (code == QLatin1String(own.code)) return QString::fromUtf8(own.name);
    return {};
}

bool apply(int sprache) {
    QString code = qtCode(sprache);
    if (code.isEmpty()) return false;
    QLocale locale(code);
    QLocale::setDefault(locale);
    // Windows made before take the locale too; each passes it on to its controls.
    for (QWidget* window : QApplication::topLevelWidgets()) window->setLocale(locale);
    QTranslator& qt = translator();
    QCoreApplication::removeTranslator(&qt);
    bool loaded = qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installing sends every window a language change, and Qt's dialogs put up their new texts.
    if (loaded) QCoreApplication::installTranslator(&qt);
    return loaded;
}

}  // namespace qtlanguage
