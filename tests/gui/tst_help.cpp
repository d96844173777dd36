// The help menu: F1 and "Anleitung" open the guide of the interface language, the about box shows the version
// and the paths; the language items carry the language's own name, which never reaches the language files.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "InterfaceTexts.h"
#include "ProgramWindows.h"
#include "dialogs/TAboutForm.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"
#include "support/gui/UrlCatcher.h"

using guitest::FormFixture;

namespace {

// The build has to define KUGEL_BIN_DIR as a string literal, because QStringLiteral accepts
// nothing else.
const QString kDataFolder = QStringLiteral(KUGEL_BIN_DIR);

// For "de" this gives the file URL of guide/guide-de.html below the data folder. The path is
// cleaned because the tests compare whole URLs, and a doubled slash or a ".." would make two URLs
// for one file differ.
QUrl guideUrl(const char* language) {
    return QUrl::fromLocalFile(
        QDir::cleanPath(kDataFolder + QStringLiteral("/guide/guide-%1.html").arg(QLatin1String(language))));
}

QString itemText(FormFixture& f, const char* item) { return f.find<QAction>(QLatin1String(item))->text(); }

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    // The handler holds for the whole process, so it is set once for all tests. Qt calls the slot
    // by its name, "open", and file URLs then reach catcher_ instead of the desktop.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher_, "open"); }
    // Qt keeps a bare pointer to catcher_, so the handler has to go before this object does.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Runs before each test function and each data row; the exact list comparisons below rely on
    // starting empty.
    void init() { catcher_.opened.clear(); }

    void f1OpensTheGuideOfTheInterfaceLanguage_data();
    void f1OpensTheGuideOfTheInterfaceLanguage();
    void aGuideTheDesktopCannotOpenIsNamed();
    void theGuidesAndTheirPicturesAreInTheDataFolder();
    void theAboutBoxShowsVersionAndPaths();
    void theLanguageItemsCarryTheirOwnNames();

private:
    guitest::UrlCatcher catcher_;
};

// The first column is the object name of the menu item to trigger. Only German gets the German
// guide here; Russian and Italian are expected to fall back to the English one.
void HelpTest::f1OpensTheGuideOfTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QUrl>("guide");
    QTest::newRow("German") << "Deutsch1" << guideUrl("de");
    QTest::newRow("English") << "Englisch1" << guideUrl("en");
    QTest::newRow("Russian") << "Russisch1" << guideUrl("en");
    QTest::newRow("Italian") << "Italienisch1" << guideUrl("en");
}

void HelpTest::f1OpensTheGuideOfTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QUrl, guide);
    FormFixture f;
    QVERIFY(f.start());
    f.find<QAction>(language)->trigger();
    // A window's shortcuts fire only while it is active, so F1 would be lost without the wait that
    // follows.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form.get(), Qt::Key_F1);
    QCOMPARE(catcher_.opened, QList<QUrl>{guide});
    // The menu item does the same, and shows its key.
    auto* item = f.find<QAction>(QStringLiteral("Anleitung1"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
    item->trigger();
    // The list still holds the URL from F1, hence two equal entries. The outer parentheses keep
    // the macro from splitting at the comma inside the braces.
    QCOMPARE(catcher_.opened, (QList<QUrl>{guide, guide}));
    QVERIFY(f.messages.isEmpty());
}

void HelpTest::aGuideTheDesktopCannotOpenIsNamed() {
    FormFixture f;
    QVERIFY(f.start());
    f.form->Englisch1Click();
    // It has to exist before the item is triggered, as its list is expected to hold that one
    // request.
    guitest::NoOpener desktop;
    f.find<QAction>(QStringLiteral("Anleitung1"))->trigger();
    const QString path = guideUrl("en").toLocalFile();
    QCOMPARE(desktop.asked, QList<QUrl>{guideUrl("en")});
    // The wording is English because of the click on Englisch1 above. The path is shown with the
    // separators of the platform, and the same sentence goes to the message and to the status bar.
    const QString said = QStringLiteral("Could not be opened: ") + QDir::toNativeSeparators(path);
    QCOMPARE(f.messages, QStringList{said});
    QCOMPARE(f.find<QLabel>(QStringLiteral("StatusPanel1"))->text(), said);
}

void HelpTest::theGuidesAndTheirPicturesAreInTheDataFolder() {
    // Matches only where src directly follows "<img" and stands in double quotes; group 1 is the
    // path as written in the page.
    const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    for (const char* language : {"de", "en"}) {
        QFile guide(guideUrl(language).toLocalFile());
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
        const QString html = QString::fromUtf8(guide.readAll());
        int pictures = 0;
        for (const QRegularExpressionMatch& m : picture.globalMatch(html)) {
            ++pictures;
            const QString file = QDir(kDataFolder + QStringLiteral("/guide")).filePath(m.captured(1));
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
        // A guide in which nothing matched would pass the loop without a single check.
        QVERIFY2(pictures > 0, language);
    }
}

void HelpTest::theAboutBoxShowsVersionAndPaths() {
    FormFixture f;
    QVERIFY(f.start());
    const QString settings = f.state().settingsFile();
    bool seen = false;
    // Registered before the trigger, because seen is tested as soon as the trigger returns.
    guitest::whenShown<TAboutForm>([&](TAboutForm* about) {
        seen = true;
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("VersionValue"))->text(),
                 QStringLiteral(KUGEL_VERSION));
        auto* home = about->findChild<QLineEdit*>(QStringLiteral("HomeEdit"));
        auto* store = about->findChild<QLineEdit*>(QStringLiteral("SettingsEdit"));
        // Both sides pass through QDir, so differing separators or a trailing slash do not matter.
        QCOMPARE(QDir(home->text()).absolutePath(), QDir(f.home.path()).absolutePath());
        QCOMPARE(store->text(), QDir::toNativeSeparators(settings));
        // Selectable and copyable, never editable.
        QVERIFY(home->isReadOnly() && store->isReadOnly());
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        QTest::keyClick(about, Qt::Key_Escape);
    });
    f.find<QAction>(QStringLiteral("UeberKugelorakel1"))->trigger();
    // If the callback never ran, none of its checks would have run either, and the test would pass
    // unnoticed.
    QVERIFY(seen);
    // The closed box is expected to live on, hidden, as a child of the main window.
    QVERIFY(!f.form->findChild<TAboutForm*>()->isVisible());
}

void HelpTest::theLanguageItemsCarryTheirOwnNames() {
    FormFixture f;
    QVERIFY(f.start());
    // The item to trigger, the item whose caption is then read, and that caption in UTF-8.
    struct Case {
        const char* choose;
        const char* item;
        const char* text;
    };
    // Back and forth: each caption the language files give gets the own name once, and a caption that is the
    // own name stands alone.
    const Case cases[] = {
        {"Russisch1", "Deutsch1", "Немецкий — Deutsch"}, {"Russisch1", "Russisch1", "Русский"},
        {"Deutsch1", "Russisch1", "Russisch — Русский"}, {"Deutsch1", "Deutsch1", "Deutsch"},
        {"Englisch1", "schechisch1", "Czech — Čeština"}, {"Deutsch1", "Russisch1", "Russisch — Русский"},
    };
    // All cases run on one window, so each starts from the language the case before it left. The
    // last one repeats the third after a change to English, and would show an own name that was
    // appended twice.
    for (const Case& c : cases) {
        f.find<QAction>(QLatin1String(c.choose))->trigger();
        QCOMPARE(itemText(f, c.item), QString::fromUtf8(c.text));
    }
    // What "Export" and the checks read is the caption of the language files alone.
    createDialogs(*f.form);
    int languageItems = 0;
    for (const ko::MasterEntry& entry : exportEntries(textControls(programWindows(f.form.get()))))
        for (const ko::Language& language : ko::kLanguages)
            if (entry.control == QLatin1String(language.menuItem)) {
                ++languageItems;
                QCOMPARE(entry.caption, QString::fromUtf8(language.caption));
            }
    // Without the count, an export that left out the language items would pass.
    QCOMPARE(languageItems, static_cast<int>(ko::kLanguages.size()));
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
