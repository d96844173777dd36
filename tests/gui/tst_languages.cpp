// Languages in the windows: the visiting order, loading in master and translation mode, the radio-group and
// message files, "Export", and the language kept across a restart.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "InterfaceTexts.h"
#include "ProgramWindows.h"
#include "app/SettingsStore.h"
#include "app/TextExport.h"
#include "core/TextCodec.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

namespace {

// The main window with its dialogs, and a folder "land" of its own in the program folder.
struct LanguageFixture : FormFixture {
    // The dialogs are created before any test starts the window, so that a language chosen later,
    // or loaded at the start, reaches them too.
    LanguageFixture() {
        createDialogs(*form);
        QDir(home.path()).mkdir("land");
    }

    QString landPath(const QString& name) const { return home.filePath("land/" + name); }
    // Windows-1252 where it can hold the text, else UTF-8 with a byte-order mark.
    void write(const QString& name, const QStringList& lines) {
        QString text = ko::joinCrLf(lines);
        // "Çarşamba" shows the second case: Windows-1252 has no "ş", so the encoder gives no value
        // and the file is written as UTF-8 with its mark.
        kotest::writeFile(landPath(name),
                          ko::encodeWindows1252(text).value_or("\xEF\xBB\xBF" + text.toUtf8()));
    }
    QList<QWidget*> windows() { return programWindows(form.get()); }
    // "window control" of every control, in the visiting order.
    QStringList visited() {
        QStringList names;
        for (const TextControl& c : textControls(windows())) names << c.read().window + " " + c.read().name;
        return names;
    }
    // The controls a language reaches, by window and name.
    template <class T>
    T* in(const char* window, const char* name) {
        // The window is needed because names repeat: Form1 and Form3 both have an Edit1. The
        // search goes down through all children, so a dialog owned by the main window is also
        // found under "Form1". It ends the program when nothing matches, so callers never get
        // null.
        for (QWidget* w : windows())
            if (w->objectName() == QLatin1String(window))
                if (auto* found = w->findChild<T*>(QLatin1String(name))) return found;
        qFatal("no control %s in %s", name, window);
    }
    void choose(const char* menuItem) { find<QAction>(menuItem)->trigger(); }
    // Returns a list and not one name, so that a comparison also shows two items checked at once,
    // or none.
    QStringList checkedLanguages() {
        QStringList checked;
        for (QAction* a : find<QMenu>("Sprache1")->actions())
            if (a->isChecked()) checked << a->objectName();
        return checked;
    }
};

// The five lines a control takes in the master file: window, control, caption, hint and character
// set. Entries are joined with + to make a whole file. A translation has only two lines for each
// entry, caption and hint, in the same order.
QStringList entry(const char* window, const char* control, const QString& caption, const QString& hint = {},
                  const char* charset = "1") {
    return {window, control, caption, hint, charset};
}

}  // namespace

// Most tests write language files to "land", choose a menu item and compare the controls.
// bezeichch.txt is the master; an ending such as .tr marks the files of one language, also for the
// radio items (Radio3.txt.tr) and the messages (meldungen.txt.tr). Sprache() is 0 for German, 1
// for English, 4 for Turkish and 8 for Polish.
class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void theVisitingOrderFollowsTheDesign();
    void theVisitingOrderSurvivesUse();
    void onlyTheMasterAppliesItsTexts();
    void aTranslationReplacesCaptionsHintsItemsAndMessages();
    void aShortRadioFileKeepsTheSelectionInRange();
    void aLongRadioFileAddsItems();
    void entriesOfALaterWindowFirst();
    void anUnreadableFileChangesNothing();
    void aStoredLanguageThatCannotBeLoadedIsNotTakenAtTheStart();
    void aMissingMasterChangesNothing();
    void exportWritesWhatTheTableSays();
    void exportSkipsAControlThatIsGone();
    void exportThenLoadKeepsEveryText();
    void theLanguageSurvivesARestart();
};

void LanguagesTest::theVisitingOrderFollowsTheDesign() {
    LanguageFixture f;
    QStringList names = f.visited();
    QCOMPARE(names.first(), QStringLiteral("Form1 Form1"));
    // Windows in the order of their creation.
    QStringList windows;
    // Reduces "Form1 BitBtn7" to "Form1" and keeps the first appearance of each window, which
    // gives the order of the windows.
    for (const QString& n : names)
        if (!windows.contains(n.section(' ', 0, 0))) windows << n.section(' ', 0, 0);
    QCOMPARE(windows.first(), QStringLiteral("Form1"));
    QVERIFY(windows.indexOf("Form3") > 0);
    // The pages in tab order, each followed by its own controls.
    int previous = -1;
    // The expected order is that of the tabs, not of the numbers in the names. Because previous
    // starts at -1, a page that is missing, for which indexOf gives -1, fails as well.
    for (const char* page : {"TabSheet1", "TabSheet6", "TabSheet5", "TabSheet4", "TabSheet11", "TabSheet3"}) {
        int at = names.indexOf(QStringLiteral("Form1 ") + page);
        QVERIFY2(at > previous, page);
        previous = at;
    }
    QVERIFY(names.indexOf("Form1 BitBtn7") < names.indexOf("Form1 TabSheet6"));
    QVERIFY(names.indexOf("Form1 Button2") > names.indexOf("Form1 TabSheet4"));
    // The menu in the order of its items; the hidden separator is no item.
    int sprache = names.indexOf("Form1 Sprache1");
    QCOMPARE(names.mid(sprache, 3), QStringList({"Form1 Sprache1", "Form1 Deutsch1", "Form1 Franzsisch1"}));
    // Ten language items lie between: with Sprache1 at position k they take k+1 to k+10, and
    // Export1 follows at k+11. A separator that was counted would move it.
    QCOMPARE(names.indexOf("Form1 Export1"), sprache + 11);
    QVERIFY(!names.contains("Form1 N1"));
    // The items of a radio group live in the radio files; the toolkit's own parts have no name.
    QVERIFY(names.contains("Form1 RadioGroup3"));
    QVERIFY(!names.contains("Form1 RadioGroup3Item0"));
    QVERIFY(names.contains("Form3 Edit1"));
    QVERIFY(!names.filter(" qt_").size());
    // removeDuplicates returns how many it took out. Window and control together have to be
    // unique, since a master entry names its control by this pair alone.
    QCOMPARE(names.removeDuplicates(), 0);
}

void LanguagesTest::theVisitingOrderSurvivesUse() {
    LanguageFixture f;
    QStringList before = f.visited();
    QVERIFY(f.start());
    auto* pages = f.find<QTabWidget>("PageControl1");
    // Goes from the last page to the first, so the pages are shown in another order than the one
    // expected.
    for (int i = pages->count() - 1; i >= 0; --i) pages->setCurrentIndex(i);
    // raise() moves a widget to the end of its parent's list of children, so an order read from
    // that list at each visit would change here.
    f.find<QPushButton>("BitBtn7")->raise();
    f.in<QDialog>("Form1", "Form3")->show();
    f.in<QDialog>("Form1", "Form3")->hide();
    QCOMPARE(f.visited(), before);
}

void LanguagesTest::onlyTheMasterAppliesItsTexts() {
    LanguageFixture f;
    QVERIFY(f.start());
    // No bezeichch.txt.en is written, so choosing English applies the master's own texts. The
    // entries cover the special cases: an edit box, a character set of 0, the tagged Label43, and
    // "x" as a character set.
    f.write("bezeichch.txt",
            entry("Form1", "Form1", "Master title") + entry("Form1", "TabSheet1", "Tip page") +
                entry("Form1", "Edit1", "-", "box hint") +
                entry("Form1", "CheckBox16", "Saturday", "sat hint", "0") +
                entry("Form1", "Label43", "banner") + entry("Form1", "BitBtn7", "Print", "", "x"));
    // A value that no entry contains, so it can be told afterwards whether the "x" of the entry
    // left it alone.
    f.find<QPushButton>("BitBtn7")->setProperty("charset", 7);
    f.choose("Englisch1");
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Master title"));
    QCOMPARE(f.find<QTabWidget>("PageControl1")->tabText(0), QStringLiteral("Tip page"));
    QCOMPARE(f.find<QCheckBox>("CheckBox16")->text(), QStringLiteral("Saturday"));
    QCOMPARE(f.find<QCheckBox>("CheckBox16")->toolTip(), QStringLiteral("sat hint"));
    QCOMPARE(f.find<QCheckBox>("CheckBox16")->property("charset").toInt(), 0);
    // A character set that is no number leaves the font; the caption still applies.
    QCOMPARE(f.find<QPushButton>("BitBtn7")->text(), QStringLiteral("Print"));
    QCOMPARE(f.find<QPushButton>("BitBtn7")->property("charset").toInt(), 7);
    // Tagged controls keep their texts.
    QCOMPARE(f.find<QLineEdit>("Edit1")->toolTip(), QString());
    QCOMPARE(f.find<QLabel>("Label43")->text(), QStringLiteral("Brandlofs Kugelorakel"));
    QCOMPARE(f.state().mainWindow().Sprache(), 1);
    QCOMPARE(f.checkedLanguages(), QStringList{"Englisch1"});
}

void LanguagesTest::aTranslationReplacesCaptionsHintsItemsAndMessages() {
    LanguageFixture f;
    QVERIFY(f.start());
    f.write("bezeichch.txt",
            entry("Form1", "CheckBox17", "Mittwoch", "", "0") + entry("Form1", "RadioGroup3", "Joker") +
                entry("Form1", "Export1", "Export") + entry("Form3", "Edit1", "Zahl", "Zahl"));
    f.write("bezeichch.txt.tr", {QString::fromUtf8("Çarşamba"), "", "Joker", "", "Aktar", "Dosyaya yaz",
                                 QString::fromUtf8("Sayı"), QString::fromUtf8("Sayı girin")});
    f.write("Radio3.txt.tr", {"ne kadar sık", "bekleyen"});
    QStringList messages;
    // Fills the texts 0 to 54; the last one is checked below, which shows that the file was taken
    // to its end.
    for (int n = 0; n < 55; ++n) messages << QStringLiteral("mesaj %1").arg(n);
    f.write("meldungen.txt.tr", messages);
    // Selects item 0 beforehand, as the check at the end wants the selection to outlast the new
    // item texts.
    f.in<QRadioButton>("Form1", "RadioGroup3Item0")->click();
    // Differs from the 0 in the master entry, so that a character set applied along with the
    // translation would show.
    f.find<QCheckBox>("CheckBox17")->setProperty("charset", 1);

    f.choose("Trkisch1");
    QCOMPARE(f.find<QAction>("Export1")->text(), QStringLiteral("Aktar"));
    // A menu item carries its hint as status tip, while the controls in the windows carry it as
    // tool tip.
    QCOMPARE(f.find<QAction>("Export1")->statusTip(), QStringLiteral("Dosyaya yaz"));
    QCOMPARE(f.find<QCheckBox>("CheckBox17")->text(), QString::fromUtf8("Çarşamba"));
    QCOMPARE(f.find<QCheckBox>("CheckBox17")->property("charset").toInt(), 1);  // translations keep it
    // An edit box takes the hint only.
    auto* edit1 = f.in<QLineEdit>("Form3", "Edit1");
    QCOMPARE(edit1->toolTip(), QString::fromUtf8("Sayı girin"));
    QVERIFY(edit1->text() != QStringLiteral("Sayı"));
    QCOMPARE(f.in<QRadioButton>("Form1", "RadioGroup3Item1")->text(), QStringLiteral("bekleyen"));
    QVERIFY(f.in<QRadioButton>("Form1", "RadioGroup3Item0")->isChecked());
    QCOMPARE(f.state().messages().text(54), QStringLiteral("mesaj 54"));
    QCOMPARE(f.state().mainWindow().Sprache(), 4);
}

void LanguagesTest::aShortRadioFileKeepsTheSelectionInRange() {
    LanguageFixture f;
    QVERIFY(f.start());
    f.write("bezeichch.txt", entry("Form1", "RadioGroup3", "Joker"));
    f.write("Radio3.txt.nl", {"hoe vaak"});
    // Selects the item that the file of one line no longer covers.
    f.in<QRadioButton>("Form1", "RadioGroup3Item1")->click();
    f.choose("Niederlndisch1");
    QCOMPARE(f.in<QRadioButton>("Form1", "RadioGroup3Item0")->text(), QStringLiteral("hoe vaak"));
    QVERIFY(f.in<QRadioButton>("Form1", "RadioGroup3Item0")->isChecked());
    // The surplus item is hidden, not deleted. isHidden() tells this even while the page itself is
    // not in front, when isVisible() would be false for every item.
    QVERIFY(f.in<QRadioButton>("Form1", "RadioGroup3Item1")->isHidden());
    // The stored index has to follow the button: it goes from 1 to 0, the last item still offered.
    QCOMPARE(f.state().charts().RadioGroup3, 0);
}

void LanguagesTest::aLongRadioFileAddsItems() {
    LanguageFixture f;
    QVERIFY(f.start());
    f.write("bezeichch.txt", entry("Form1", "RadioGroup3", "Joker"));
    f.write("Radio3.txt.nl", {"hoe vaak", "achterstand", "per positie"});
    // RadioGroup1 has no entry in the master above, and its items are still expected to come from
    // this file.
    f.write("Radio1.txt.nl", {"a", "b", "c", "d", "e"});
    f.choose("Niederlndisch1");
    // Read only after the language is loaded, because the third button does not exist before.
    QList<QRadioButton*> modes = radioItems(f.in<QGroupBox>("Form1", "RadioGroup3"));
    QCOMPARE(modes.size(), 3);
    QCOMPARE(modes[2]->text(), QStringLiteral("per positie"));
    QVERIFY(!modes[2]->isHidden());
    QVERIFY(modes[1]->isChecked());  // the selected index stays
    QList<QRadioButton*> plus = radioItems(f.in<QGroupBox>("Form1", "RadioGroup1"));
    QCOMPARE(plus.size(), 5);
    QCOMPARE(plus[4]->text(), QStringLiteral("e"));
    // The new items are items like the others: choosing one sets the group's index, and it stays shown.
    modes[2]->click();
    plus[4]->click();
    QCOMPARE(f.state().charts().RadioGroup3, 2);
    QCOMPARE(f.state().params().RadioGroup1, 4);
    // Shows the state in the window again, so an added button whose click had not reached the
    // state would lose its mark here.
    f.form->refresh();
    QVERIFY(modes[2]->isChecked());
    QVERIFY(plus[4]->isChecked());
    // A language with the designed count hides them again and limits the selection.
    f.write("Radio3.txt.en", {"how often", "overdue"});
    // The pointers in modes stay usable, since a shorter file hides the added button and keeps the
    // object. The selection falls from index 2 to 1, the last of the two items left.
    f.choose("Englisch1");
    QVERIFY(modes[2]->isHidden());
    QCOMPARE(f.state().charts().RadioGroup3, 1);
    QVERIFY(modes[1]->isChecked());
}

void LanguagesTest::entriesOfALaterWindowFirst() {
    LanguageFixture f;
    QVERIFY(f.start());
    // Twelve entries of the entry dialog, in its visiting order, before the main window's.
    std::vector<TextControl> form3;
    for (const TextControl& c : textControls(f.windows()))
        if (c.read().window == "Form3" && form3.size() < 12) form3.push_back(c);
    QStringList lines;
    for (size_t i = 0; i < form3.size(); ++i)
        lines += entry("Form3", qPrintable(form3[i].read().name), QStringLiteral("x%1").arg(i), "h");
    lines += entry("Form1", "CheckBox16", "Saturday") + entry("Form1", "BitBtn7", "Print");
    f.write("bezeichch.txt", lines);
    f.choose("Englisch1");
    // The main window comes before Form3 in the visiting order. Its entries stand after those of
    // Form3 here and are expected to have no effect, so both controls keep their German captions.
    QCOMPARE(f.find<QCheckBox>("CheckBox16")->text(), QStringLiteral("Samstag Ziehungen"));
    QCOMPARE(f.find<QPushButton>("BitBtn7")->text(), QStringLiteral("Tipp"));
    for (size_t i = 0; i < form3.size(); ++i) {
        ko::ControlTexts texts = form3[i].read();
        QCOMPARE(texts.hint, QStringLiteral("h"));
        // An edit box takes the hint alone, as its text belongs to the user.
        if (texts.kind != ko::ControlKind::EditBox) QCOMPARE(texts.caption, QStringLiteral("x%1").arg(i));
    }
}

void LanguagesTest::anUnreadableFileChangesNothing() {
    LanguageFixture f;
    QVERIFY(f.start());
    // This file and the radio file can be read, and yet neither may show in the window: a language
    // is taken as a whole or not at all.
    f.write("bezeichch.txt", entry("Form1", "BitBtn7", "Print"));
    f.write("Radio3.txt.pl", {"jak często", "zaległe"});
    QDir(f.home.path()).mkdir("land/meldungen.txt.pl");  // there, but no file
    QString message0 = f.state().messages().text(0);
    // QLocale() gives the default locale of the program, which a change of language also sets.
    const QString locale = QLocale().name();
    f.choose("Polnisch1");
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().contains("meldungen.txt.pl"));
    QCOMPARE(f.find<QPushButton>("BitBtn7")->text(), QStringLiteral("Tipp"));
    QCOMPARE(f.in<QRadioButton>("Form1", "RadioGroup3Item0")->text(), QStringLiteral("wie oft"));
    QCOMPARE(f.state().messages().text(0), message0);
    QCOMPARE(f.state().mainWindow().Sprache(), 0);
    QCOMPARE(f.checkedLanguages(), QStringList{"Deutsch1"});
    // Qt's own texts and the locale stay too.
    QCOMPARE(QLocale().name(), locale);
}

// The stored language cannot be loaded at the start: the window stays in the language in effect, and the
// menu and `Sprache` say so.
void LanguagesTest::aStoredLanguageThatCannotBeLoadedIsNotTakenAtTheStart() {
    LanguageFixture f;
    // Saved before start(), which reads the settings; 8 is Polish.
    QVERIFY(ko::saveSettingsFile(f.state().settingsFile(), {{"Sprache", 8}}));
    f.write("bezeichch.txt", entry("Form1", "BitBtn7", "Print"));
    f.write("bezeichch.txt.pl", {"Drukuj", ""});
    // A folder under the name of the message file: it exists, but cannot be read as a file.
    QDir(f.home.path()).mkdir("land/meldungen.txt.pl");
    QVERIFY(f.start());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().contains("meldungen.txt.pl"));
    QCOMPARE(f.find<QPushButton>("BitBtn7")->text(), QStringLiteral("Tipp"));
    QCOMPARE(f.state().mainWindow().Sprache(), 0);
    QCOMPARE(f.checkedLanguages(), QStringList{"Deutsch1"});
    QCOMPARE(QLocale().language(), QLocale::German);
    // Once the file can be read, the language can be chosen.
    QVERIFY(QDir(f.home.path()).rmdir("land/meldungen.txt.pl"));
    f.choose("Polnisch1");
    QCOMPARE(f.find<QPushButton>("BitBtn7")->text(), QStringLiteral("Drukuj"));
    QCOMPARE(f.state().mainWindow().Sprache(), 8);
    QCOMPARE(f.checkedLanguages(), QStringList{"Polnisch1"});
    QCOMPARE(QLocale().language(), QLocale::Polish);
}

void LanguagesTest::aMissingMasterChangesNothing() {
    LanguageFixture f;
    QVERIFY(f.start());
    QString message0 = f.state().messages().text(0);
    f.write("bezeichch.txt.en", {"Print", ""});  // without the master, a translation is nothing
    ko::MessageList messages;
    // Called directly and with a message list of its own, so neither the menu nor the program's
    // messages take part.
    loadLanguage(f.windows(), {f.landPath("bezeichch.txt"), "en"}, messages);
    QCOMPARE(messages.text(0), QStringLiteral("Memo2"));
    QCOMPARE(f.find<QPushButton>("BitBtn7")->text(), QStringLiteral("Tipp"));
}

void LanguagesTest::exportWritesWhatTheTableSays() {
    LanguageFixture f;
    QVERIFY(f.start());
    // A bare number is no text to translate, and Label13 is expected to be missing from the
    // export.
    f.find<QLabel>("Label13")->setText("30");
    // An empty caption with a hint still makes an entry, whose caption line stays blank.
    f.find<QLabel>("ProxyHostCaption")->setText("");
    f.find<QLabel>("ProxyHostCaption")->setToolTip("Rechner des Proxys");
    QString path = f.home.filePath("texte.txt");
    QString filter;
    // Answers the file dialog in place of the user: it notes the filters offered and returns the
    // path to write.
    f.form->host().fileHook = [&](QFileDialog& dialog) -> std::optional<QString> {
        filter = dialog.nameFilters().join(';');
        return path;
    };
    f.find<QAction>("Export1")->trigger();
    QCOMPARE(filter, QStringLiteral("Textdatei (*.txt)"));
    QStringList master = ko::readTextLines(path);
    QStringList trans = ko::readTextLines(path + ".trans");
    QCOMPARE(master.size() % 5, 0);
    // Five lines for each entry in the master, two in the translation: ten entries would give 50
    // and 20 lines.
    QCOMPARE(trans.size(), master.size() / 5 * 2);
    QCOMPARE(master.mid(0, 5),
             QStringList({"Form1", "Form1", "Brandlofs Kugelorakel  6 aus 42 Swiss", "", "1"}));
    QVERIFY(!master.contains("Label13"));
    int proxy = master.indexOf("ProxyHostCaption");
    // The two lines after the control's name are its caption and its hint.
    QCOMPARE(master.mid(proxy + 1, 2), QStringList({"", "Rechner des Proxys"}));
    QVERIFY(!master.contains("Label43"));  // tagged
    QVERIFY(!master.contains("N1"));       // hidden
}

void LanguagesTest::exportSkipsAControlThatIsGone() {
    LanguageFixture f;
    // Collected before the button is deleted, so the list still holds an entry for a control that
    // no longer exists. The export has to notice this, leave it out and go on with the controls
    // after it.
    std::vector<TextControl> controls = textControls(f.windows());
    delete f.find<QPushButton>("BitBtn7");
    QStringList names;
    for (const ko::MasterEntry& e : exportEntries(controls)) names << e.control;
    QVERIFY(!names.contains("BitBtn7"));
    QVERIFY(names.contains("BitBtn8"));
    QVERIFY(names.contains("SpeedButton15"));
}

void LanguagesTest::exportThenLoadKeepsEveryText() {
    LanguageFixture f;
    QVERIFY(f.start());
    // Taken before any language is loaded from the file, as the reference for the comparison at
    // the end.
    std::vector<ko::MasterEntry> designed = exportEntries(textControls(f.windows()));
    ko::writeExport(f.landPath("bezeichch.txt"), designed);
    // No Spanish or German files are written, so both choices put the exported master texts back
    // into the controls.
    f.choose("Spanisch1");
    f.choose("Deutsch1");
    std::vector<ko::MasterEntry> loaded = exportEntries(textControls(f.windows()));
    // Has to come before the loop, which uses the index of designed in loaded as well; on a
    // difference QCOMPARE leaves the test here.
    QCOMPARE(loaded.size(), designed.size());
    for (size_t k = 0; k < designed.size(); ++k) {
        QCOMPARE(loaded[k].control, designed[k].control);
        QCOMPARE(loaded[k].caption, designed[k].caption);
        QCOMPARE(loaded[k].hint, designed[k].hint);
    }
}

void LanguagesTest::theLanguageSurvivesARestart() {
    // Stays alive to the end of the test because its home folder also serves the second window,
    // which is declared later and therefore destroyed first.
    auto first = std::make_unique<LanguageFixture>();
    QVERIFY(first->start());
    first->write("bezeichch.txt", entry("Form1", "BitBtn7", "Tipp"));
    first->write("bezeichch.txt.en", {"Print", ""});
    first->choose("Englisch1");
    first->form->close();
    // A second window on the same program folder and settings.
    TForm1 second(first->home.path());
    // Set before show(), so that the start already finds the language kept by the first window.
    second.state().setSettingsFile(first->state().settingsFile());
    // A fixed date keeps the start independent of the day the test runs.
    second.state().setToday(QDate(2021, 6, 12));
    second.show();
    // The start goes on after show() has returned; the language is compared only once it reports
    // its end, within five seconds.
    QVERIFY(QTest::qWaitFor([&] { return second.startupFinished(); }, 5000));
    QCOMPARE(second.state().mainWindow().Sprache(), 1);
    QVERIFY(second.findChild<QAction*>("Englisch1")->isChecked());
    QCOMPARE(second.findChild<QPushButton*>("BitBtn7")->text(), QStringLiteral("Print"));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
