// The main window: pages, menu, status bar, start-up, the drawing header's buttons, links, errors, resizing.
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ProgramWindows.h"
#include "WebLinks.h"
#include "support/StatePreset.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"
#include "support/gui/UrlCatcher.h"

using guitest::FormFixture;

// Each test builds its own window on a temporary home with a history of three drawings: a
// Wednesday, a Saturday and a Wednesday in June, at positions 0, 1 and 2. Tests of the bare design
// look at the window as built; the others call start() first, which loads the history and shows
// the newest drawing. They then act through the real controls, found by object name, and check
// both the labels and the state behind them, because a control may look right without having
// written its value.
class TForm1Test : public QObject {
    Q_OBJECT
private slots:
    void fixedDialogsHaveNoMaximiseButton();
    void inputBoxesAreWideEnoughForTitleAndPrompt_data();
    void inputBoxesAreWideEnoughForTitleAndPrompt();
    void theSixPagesInOrder();
    void theMainMenu();
    void aLanguageItemChecksItselfAndSetsSprache();
    void closingFromTheMenu();
    void theStatusBarHasTwoPanels();
    void startUpShowsTheNewestDrawing();
    void aFirstStartBeginsWithTheShippedDrawings();
    void theFirstStartNoteIsInTheInterfaceLanguage();
    void anExistingHistoryIsNeverReplaced();
    void previousAndNextStepThroughTheHistory();
    void theWeekdayFiltersSkipDrawings();
    void evaluationIsForTheDateOfThePicker();
    void theInternetOptionsWriteTheState();
    void linkLabelsOpenTheirAddress();
    void anEngineErrorIsShownAndTheProgramGoesOn();
    void resizingScalesThePageAreaByTheHeight();
    void aControlWithoutHintClearsTheHint();
    void standardDialogsSpeakTheProgramsLanguage_data();
    void standardDialogsSpeakTheProgramsLanguage();
    void aFailureIsShownWithTheCriticalIcon();
    void theJokerArrowsStayWhereTheyAre();

private:
    // Receives the addresses the program would open. As a member it outlives a test that returns
    // early at a failed check, so a handler still registered never points to a destroyed object.
    guitest::UrlCatcher catcher_;
};

void TForm1Test::theSixPagesInOrder() {
    FormFixture f;
    QCOMPARE(f.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Brandlofs Kugelorakel  6 aus 42 Swiss"));
    auto* pages = f.find<QTabWidget>("PageControl1");
    // The numbers in the names do not give the order: TabSheet6 is the second page and TabSheet3
    // the last. Code that uses a page index depends on this list.
    const QStringList names{"TabSheet1", "TabSheet6", "TabSheet5", "TabSheet4", "TabSheet11", "TabSheet3"};
    const QStringList captions{"Lottotipp", "Berechnung", "Diagramm",
                               "Datenbank", "Joker",      "Internet-Optionen"};
    QCOMPARE(pages->count(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(pages->widget(i)->objectName(), names[i]);
        QCOMPARE(pages->tabText(i), captions[i]);
    }
    // Each page holds its own controls.
    QVERIFY(pages->widget(0)->findChild<QLineEdit*>("Edit107"));
    QVERIFY(pages->widget(3)->findChild<QDateEdit*>("DateTimePicker1"));
    QVERIFY(pages->widget(4)->findChild<QLabel*>("Label77"));
    QVERIFY(pages->widget(5)->findChild<QLineEdit*>("Edit82"));
}

void TForm1Test::theMainMenu() {
    FormFixture f;
    QStringList bar;
    // Text and shortcut are joined by a bar, so an entry that ends in the bar has no shortcut.
    for (QAction* a : f.form->menuBar()->actions()) bar << a->text() + "|" + a->shortcut().toString();
    QCOMPARE(bar, QStringList({"&Aktualisieren|Ctrl+A", "&Berechnen|Ctrl+R", "S&ystem…|", "Ab&geben|Ctrl+G",
                               "Sprache/Language/Langue|", "S&chließen|Ctrl+Q", "&Hilfe|"}));
    QStringList names;
    for (QAction* a : f.find<QMenu>("Sprache1")->actions()) names << a->objectName() + "|" + a->text();
    // Each language also in its own name, after the caption.
    QCOMPARE(names, QStringList({"Deutsch1|Deutsch", "Franzsisch1|Französisch — Français",
                                 "Italienisch1|Italienisch — Italiano", "Englisch1|Englisch — English",
                                 "Spanisch1|Spanisch — Español", "Trkisch1|Türkisch — Türkçe",
                                 "Russisch1|Russisch — Русский", "Polnisch1|Polnisch — Polski",
                                 "schechisch1|Tschechisch — Čeština",
                                 "Niederlndisch1|Niederländisch — Nederlands", "N1|", "Export1|Export"}));
    // The separator is part of the menu's list of actions although it is hidden, so it has to be
    // counted when the entries are walked by position.
    QVERIFY(f.find<QAction>("N1")->isSeparator());
    QVERIFY(!f.find<QAction>("N1")->isVisible());
    QStringList help;
    for (QAction* a : f.find<QMenu>("Hilfe1")->actions())
        help << a->objectName() + "|" + a->text() + "|" + a->shortcut().toString();
    QCOMPARE(help, QStringList({"Anleitung1|&Anleitung|F1", "UeberKugelorakel1|Ü&ber Kugelorakel|"}));
}

void TForm1Test::aLanguageItemChecksItselfAndSetsSprache() {
    FormFixture f;
    QVERIFY(f.start());
    QVERIFY(f.find<QAction>("Deutsch1")->isChecked());
    f.find<QAction>("schechisch1")->trigger();
    // The language number is not the position in the menu: Czech is the ninth entry but number 7,
    // and English is the fourth but number 1. An item must therefore carry its own number.
    QCOMPARE(f.state().mainWindow().Sprache(), 7);
    int checked = 0;
    // Adds up the ticks of all entries, so a former language that kept its tick would give 2.
    for (QAction* a : f.find<QMenu>("Sprache1")->actions()) checked += a->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(f.find<QAction>("schechisch1")->isChecked());
}

void TForm1Test::closingFromTheMenu() {
    FormFixture f;
    QVERIFY(f.start());
    // Closing from the menu is checked by the window being hidden; the object itself still belongs
    // to the fixture.
    f.find<QAction>("Schlieen1")->trigger();
    QVERIFY(!f.form->isVisible());
}

void TForm1Test::theStatusBarHasTwoPanels() {
    FormFixture f;
    QVERIFY(f.start());
    QCOMPARE(f.form->statusBar()->objectName(), QStringLiteral("StatusBar1"));
    QCOMPARE(f.find<QLabel>("StatusPanel0")->width(), 150);
    QVERIFY(f.find<QLabel>("StatusPanel1")->width() > 150);
    // A text set in the state reaches the label only through refresh().
    f.state().statusBar().setPanel0(QStringLiteral("12.06.2021"));
    f.form->refresh();
    QCOMPARE(f.find<QLabel>("StatusPanel0")->text(), QStringLiteral("12.06.2021"));
}

// Goes through what start-up leaves behind: values derived from the design, the newest drawing in
// the header, and a picker set to the date of that drawing. No message may appear on the way.
void TForm1Test::startUpShowsTheNewestDrawing() {
    FormFixture f;
    QVERIFY(!f.form->startupFinished());
    QVERIFY(f.start());
    ko::MainState& s = f.state();
    QVERIFY(s.tips().sortieren);
    // The height at start-up is stored; resizingScalesThePageAreaByTheHeight checks that it
    // follows the window later.
    QCOMPARE(s.mainWindow().groesse(), f.form->height());
    QCOMPARE(s.tips().SoundName, QStringLiteral("yippee.wav"));
    QCOMPARE(s.calculation().LaufMax, 50000);  // from the designed 50 thousand runs of UpDown7
    // Positions count from 0, so 2 is the last of the three drawings.
    QCOMPARE(s.shown().Position, 2);
    // Two labels show the same state text: Label35 in the header and Label29 repeat the drawing's
    // line.
    QCOMPARE(f.find<QLabel>("Label35")->text(), s.shown().Label29);
    QVERIFY(s.shown().Label29.startsWith(QStringLiteral("Mi 09.06.21")));
    QCOMPARE(f.find<QLabel>("Label29")->text(), s.shown().Label29);
    QCOMPARE(f.find<QLabel>("Label13")->text(), QStringLiteral("QS: 45"));
    QCOMPARE(f.find<QDateEdit>("DateTimePicker1")->date(), QDate(2021, 6, 9));
    // No Replay number yet: the Replay label asks for one.
    QCOMPARE(f.find<QLabel>("Losnummer")->text(), s.messages().text(54));
    // Without this check the comparison above would also pass if the message and the label were
    // both empty.
    QVERIFY(!s.messages().text(54).isEmpty());
    QVERIFY(f.messages.isEmpty());
}

// A first start without a history and without a server: the drawings the program ships, at once, quietly.
void TForm1Test::aFirstStartBeginsWithTheShippedDrawings() {
    FormFixture f;
    // The fixture has already written its history, so it is removed before start() to make this a
    // first start.
    QFile::remove(f.home.filePath("ZahlenCH.dat"));
    QVERIFY(f.start());
    QVERIFY(f.messages.isEmpty());
    // Takes a copy of the records, so they stay valid once the temporary snapshot has been
    // released.
    auto records = f.state().history().snapshot()->records;
    QCOMPARE(records.size(), size_t(720));
    QCOMPARE(ko::dateOf(records.front().Datum), QDate(2013, 1, 12));
    QCOMPARE(ko::dateOf(records.back().Datum), QDate(2019, 12, 4));
    QVERIFY(f.state().shown().Label29.startsWith(QStringLiteral("Mi 04.12.19")));
    // The whole note in panel 0, wrapped where the window is too narrow for it; its tooltip holds it too.
    auto* panel0 = f.find<QLabel>("StatusPanel0");
    const QString note = QStringLiteral(
        "720 mitgelieferte Ziehungen 12.01.2013–04.12.2019. Neuere: „Server:“ unter "
        "Internet-Optionen oder orakel import-csv");
    QCOMPARE(panel0->text(), note);
    QVERIFY(panel0->wordWrap());
    QCOMPARE(panel0->toolTip(), note);
    // The first hint goes into panel 1 and leaves the note standing.
    QEvent enter(QEvent::Enter);
    // An Enter event sent by hand does what moving the mouse onto the button would do, without
    // depending on where the pointer really is.
    QCoreApplication::sendEvent(f.find<QWidget>("BitBtn4"), &enter);
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), f.find<QWidget>("BitBtn4")->toolTip());
    QCOMPARE(panel0->text(), note);
}

// The note of a first start reads in the interface language of the settings.
void TForm1Test::theFirstStartNoteIsInTheInterfaceLanguage() {
    FormFixture f;
    QFile::remove(f.home.filePath("ZahlenCH.dat"));
    // Written before start(), which is when the settings are read. The value 1 stands for English.
    kotest::writeFile(f.state().settingsFile(),
                      "Windows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n\"Sprache\"=dword:00000001\r\n");
    QVERIFY(f.start());
    QCOMPARE(f.state().mainWindow().Sprache(), 1);
    QCOMPARE(
        f.find<QLabel>("StatusPanel0")->text(),
        QStringLiteral("720 drawings shipped with the program, 12.01.2013–04.12.2019. Newer ones: “Server:” "
                       "under Internet options, or orakel import-csv"));
}

// A history that exists, even an empty one, or an older one to convert, is what the program starts from.
void TForm1Test::anExistingHistoryIsNeverReplaced() {
    // An empty list of drawings still makes a file, of length 0. It must have that length after
    // start-up too; the shipped 720 drawings are only for a missing history.
    FormFixture empty(std::vector<ko::TZiehung>{});
    QVERIFY(empty.start());
    QCOMPARE(QFileInfo(empty.home.filePath("ZahlenCH.dat")).size(), 0);
    QVERIFY(empty.messages.isEmpty());

    FormFixture old;
    QFile::remove(old.home.filePath("ZahlenCH.dat"));
    // Only the older file name is left now. Its 16 bytes hold a single drawing, so a history of 1
    // shows that it was converted, whereas the shipped drawings would give 720.
    kotest::writeFile(old.home.filePath("Zahlen.dat"), kotest::bytesOf(kotest::juneHistory()).left(16));
    QVERIFY(old.start());
    QCOMPARE(old.state().history().snapshot()->size(), size_t(1));
}

// The tip page and the Joker page each have their own pair of arrows, but both pairs move one
// shared position. The clicks lead from 2 to 1, 0, 0, 1, 2 and 2, so each end is tried once more
// to show that it holds.
void TForm1Test::previousAndNextStepThroughTheHistory() {
    FormFixture f;
    QVERIFY(f.start());
    auto* label35 = f.find<QLabel>("Label35");
    auto* label77 = f.find<QLabel>("Label77");
    auto* label13 = f.find<QLabel>("Label13");
    auto click = [&](const char* name) { QTest::mouseClick(f.find<QToolButton>(name), Qt::LeftButton); };
    const QString sa05 = QStringLiteral("Sa 05.06.21");
    const QString mi02 = QStringLiteral("Mi 02.06.21");

    click("SpeedButton6");  // previous, on the tip page
    QCOMPARE(f.state().shown().Position, 1);
    QVERIFY(label35->text().startsWith(sa05));
    QCOMPARE(label13->text(), QStringLiteral("QS: 133"));
    // The Joker line is rebuilt on each step, even while the step is made from the tip page.
    QCOMPARE(label77->text(), sa05 + "    0  4  1  9  3  7");
    QCOMPARE(f.find<QDateEdit>("DateTimePicker1")->date(), QDate(2021, 6, 5));

    click("SpeedButton30");  // previous, on the Joker page
    QCOMPARE(f.state().shown().Position, 0);
    QVERIFY(label35->text().startsWith(mi02));
    click("SpeedButton30");  // the first drawing stays
    QCOMPARE(f.state().shown().Position, 0);

    click("SpeedButton18");  // next, on the Joker page
    QCOMPARE(f.state().shown().Position, 1);
    QVERIFY(label77->text().startsWith(sa05));
    click("SpeedButton7");  // next, on the tip page
    QCOMPARE(f.state().shown().Position, 2);
    QCOMPARE(label13->text(), QStringLiteral("QS: 45"));
    click("SpeedButton7");  // the newest drawing stays
    QCOMPARE(f.state().shown().Position, 2);
}

// With Wednesdays switched off only position 1 qualifies. From 2 the previous arrow goes to 1;
// from there it still reaches 0, since the search ends at the first drawing whatever its weekday.
// Going forward, 0 leads to 1, and the next try finds only the excluded newest drawing and stays
// at 1.
void TForm1Test::theWeekdayFiltersSkipDrawings() {
    FormFixture f;
    QVERIFY(f.start());
    auto* wednesday = f.find<QCheckBox>("CheckBox17");
    QCOMPARE(wednesday->text(), QStringLiteral("Mittwoch Ziehungen"));
    QCOMPARE(f.find<QCheckBox>("CheckBox16")->text(), QStringLiteral("Samstag Ziehungen"));
    QVERIFY(wednesday->isChecked());
    wednesday->click();
    QVERIFY(!f.state().params().CheckBox[ko::box::kWednesdayDrawings]);

    auto* previous = f.find<QToolButton>("SpeedButton6");
    auto* next = f.find<QToolButton>("SpeedButton7");
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(f.state().shown().Position, 1);  // Saturday 5 June
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(f.state().shown().Position, 0);  // a Wednesday, but the first drawing
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(f.state().shown().Position, 1);
    QTest::mouseClick(next, Qt::LeftButton);  // the last drawing is switched off: back to the one before
    QCOMPARE(f.state().shown().Position, 1);

    // The other filter is checked only for reaching the state; with both switched off no further
    // step is made.
    f.find<QCheckBox>("CheckBox16")->click();
    QVERIFY(!f.state().params().CheckBox[ko::box::kSaturdayDrawings]);
}

void TForm1Test::evaluationIsForTheDateOfThePicker() {
    FormFixture f;
    QVERIFY(f.start());
    auto* picker = f.find<QDateEdit>("DateTimePicker1");
    QCOMPARE(picker->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    picker->setDate(QDate(2021, 6, 3));  // between two drawings: the later one is shown
    // The state keeps the picker's date as a day count, written as soon as the date changes.
    QCOMPARE(f.state().dates().DateTimePicker1, ko::dayCount(QDate(2021, 6, 3)));
    QCOMPARE(f.state().shown().Position, 2);  // choosing a date alone shows nothing yet
    // Only this button carries out the evaluation. It finds the first drawing on or after the
    // chosen day and moves the picker to that drawing's date, so the picker does not keep the
    // Thursday that was set.
    QTest::mouseClick(f.find<QToolButton>("SpeedButton5"), Qt::LeftButton);
    QCOMPARE(f.state().shown().Position, 1);
    QCOMPARE(picker->date(), QDate(2021, 6, 5));
    QVERIFY(f.find<QLabel>("Label29")->text().startsWith(QStringLiteral("Sa 05.06.21")));
    QCOMPARE(f.find<QLabel>("Label35")->text(), f.find<QLabel>("Label29")->text());
}

// There is no button to confirm these options: each edit is expected in the state at once. The
// prices stay text with a decimal comma, just as typed.
void TForm1Test::theInternetOptionsWriteTheState() {
    FormFixture f;
    QVERIFY(f.start());
    QCOMPARE(f.find<QLineEdit>("ProxyPortEdit")->text(), QStringLiteral("80"));
    QCOMPARE(f.find<QLineEdit>("Edit81")->text(), QStringLiteral("0,50"));
    QCOMPARE(f.find<QLineEdit>("Edit82")->text(), QStringLiteral("1,00"));
    f.find<QLineEdit>("ProxyHostEdit")->setText("proxy.example.ch");
    f.find<QLineEdit>("ProxyPortEdit")->setText("3128");
    f.find<QLineEdit>("Edit81")->setText("0,75");
    f.find<QLineEdit>("Edit82")->setText("1,25");
    auto* saturdays = f.find<QCheckBox>("CheckBox32");
    QCOMPARE(saturdays->text(), QStringLiteral("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)"));
    saturdays->click();
    const ko::MainState& s = f.state();
    QCOMPARE(s.online().ProxyHostEdit(), QStringLiteral("proxy.example.ch"));
    QCOMPARE(s.online().ProxyPortEdit(), QStringLiteral("3128"));
    // Edit81 fills ZWEIPREIS and Edit82 fills EINPREIS; the different values 0,75 and 1,25 would
    // reveal a swap.
    QCOMPARE(s.slip().ZWEIPREIS(), QStringLiteral("0,75"));
    QCOMPARE(s.slip().EINPREIS(), QStringLiteral("1,25"));
    QVERIFY(s.params().CheckBox[ko::box::kSaturdaysOnly]);
}

void TForm1Test::linkLabelsOpenTheirAddress() {
    QDesktopServices::setUrlHandler("https", &catcher_, "open");
    QDesktopServices::setUrlHandler("http", &catcher_, "open");
    // Local files are caught as well; otherwise a path opened by mistake would go to the desktop
    // and the test would not notice.
    QDesktopServices::setUrlHandler("file", &catcher_, "open");
    FormFixture f;
    QVERIFY(f.start());
    // Forgets whatever start-up may have opened, so the list holds only what the following clicks
    // cause.
    catcher_.opened.clear();
    QTest::mouseClick(f.find<QLabel>("Label43"), Qt::LeftButton);
    QTest::mouseClick(f.find<QLabel>("Label44"), Qt::LeftButton);
    auto* link = f.find<QLabel>("Label52");
    QTest::mouseClick(link, Qt::LeftButton);
    const QUrl product(QString::fromLatin1(weblinks::kProductWebPage));
    // The first two labels lead to a fixed address, while Label52 opens whatever its caption says.
    // That is why its caption needs the checks below.
    QCOMPARE(catcher_.opened, QList<QUrl>({product, product, QUrl(link->text())}));

    // A caption from a language file that names a file or a program is not opened.
    catcher_.opened.clear();
    link->setText(QStringLiteral("/usr/bin/xterm"));
    QTest::mouseClick(link, Qt::LeftButton);
    link->setText(QStringLiteral("www.swisslos.ch"));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(catcher_.opened, QList<QUrl>({QUrl("http://www.swisslos.ch")}));
    // Handlers apply to the whole program, so they are taken back for the tests that follow.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("file");
}

void TForm1Test::anEngineErrorIsShownAndTheProgramGoesOn() {
    FormFixture f;
    QVERIFY(f.start());
    // A history that cannot be read: the step fails with a message, the window stays usable.
    QString path = f.home.filePath("ZahlenCH.dat");
    QVERIFY(QFile::remove(path));
    // A folder in the file's place makes reading fail for each user, even one whom file
    // permissions would not stop. Stepping to another drawing reads the history again and so meets
    // the error.
    QVERIFY(QDir().mkdir(path));
    QTest::mouseClick(f.find<QToolButton>("SpeedButton6"), Qt::LeftButton);
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages[0].contains("ZahlenCH.dat"));
    QVERIFY(f.form->isVisible());
    // Typing after the error must still reach the state: Edit1 is the first box of the first row.
    QTest::keyClicks(f.find<QLineEdit>("Edit1"), "7");
    QCOMPARE(f.state().tips().rows[0].boxes[0], QStringLiteral("7"));
}

// The font of the page area follows the window's height in proportion, and the width has no part
// in it. The test widens the window, makes it about a tenth taller and then returns to the first
// size, comparing fonts each time.
void TForm1Test::resizingScalesThePageAreaByTheHeight() {
    FormFixture f;
    QVERIFY(f.start());
    auto* pages = f.find<QTabWidget>("PageControl1");
    auto* box = f.find<QLineEdit>("Edit1");
    auto* header = f.find<QLabel>("Label35");
    const double pagesPt = pages->font().pointSizeF(), boxPt = box->font().pointSizeF();
    const int boxHeight = box->sizeHint().height();
    const int width = f.form->width(), height = f.form->height();

    f.form->resize(width + 100, height);
    // The new size may arrive only after events have been handled, so it is waited for before
    // anything is measured.
    QTRY_COMPARE(f.form->width(), width + 100);
    QCOMPARE(pages->font().pointSizeF(), pagesPt);
    QCOMPARE(f.state().mainWindow().groesse(), height);

    const int taller = qRound(height * 1.1);
    f.form->resize(width + 100, taller);
    QTRY_COMPARE(f.form->height(), taller);
    // Taken from the real whole-pixel heights: 705 would become 776, a factor of 1.1007 rather
    // than 1.1. Comparing fonts with the plain 1.1 could miss the narrow tolerance.
    const double factor = double(taller) / height;
    QVERIFY(qAbs(factor - 1.1) < 0.01);
    QVERIFY(qAbs(pages->font().pointSizeF() - pagesPt * factor) < 0.01);
    QVERIFY(qAbs(box->font().pointSizeF() - boxPt * factor) < 0.01);
    // Measured against the font size of the pages, because the header has to grow in step with
    // them although it has its own bold font.
    QVERIFY(qAbs(header->font().pointSizeF() - pagesPt * factor) < 0.01);
    QVERIFY(header->font().bold());                 // a font of its own keeps what makes it its own
    QVERIFY(box->sizeHint().height() > boxHeight);  // the boxes grow with their font
    QCOMPARE(f.state().mainWindow().groesse(), taller);
    // Not the menu or the status bar: only the page area.
    QCOMPARE(f.form->menuBar()->font().pointSizeF(), f.form->font().pointSizeF());

    f.form->resize(width, height);  // back again
    QTRY_COMPARE(f.form->height(), height);
    // Growing and shrinking must cancel out; a size scaled again and again from a rounded one
    // would drift away from the start.
    QVERIFY(qAbs(pages->font().pointSizeF() - pagesPt) < 0.01);
}

// Hints go to panel 1 when the mouse enters a control. A control without a hint empties the panel,
// whereas the page background and the status bar leave the last hint standing, so it can still be
// read while the mouse crosses them.
void TForm1Test::aControlWithoutHintClearsTheHint() {
    FormFixture f;
    QVERIFY(f.start());
    auto* panel1 = f.find<QLabel>("StatusPanel1");
    auto enter = [](QWidget* widget) {
        QEvent event(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &event);
    };
    enter(f.find<QToolButton>("SpeedButton6"));
    QCOMPARE(panel1->text(), QStringLiteral("vorhergehende Ziehung anzeigen"));
    // The page between the controls and the status bar itself leave the hint where it is.
    enter(f.find<QWidget>("TabSheet1"));
    enter(f.find<QLabel>("StatusPanel0"));
    QCOMPARE(panel1->text(), QStringLiteral("vorhergehende Ziehung anzeigen"));
    enter(f.find<QLabel>("Label13"));
    QCOMPARE(panel1->text(), QString());

    // The two panels are two texts: a line stands between them.
    auto* divider = f.find<QFrame>("StatusDivider");
    QVERIFY(divider->isVisible());
    QCOMPARE(divider->frameShape(), QFrame::VLine);
    // Panel 0, the line and panel 1 must stand side by side from left to right without
    // overlapping.
    QVERIFY(divider->x() >= f.find<QLabel>("StatusPanel0")->geometry().right());
    QVERIFY(divider->geometry().right() <= panel1->x());

    // A hint longer than the window is cut at its edge; the progress text keeps its room.
    auto* panel0 = f.find<QLabel>("StatusPanel0");
    // With an empty text the width check at the end would hold trivially.
    QVERIFY(!panel0->text().isEmpty());
    auto* button = f.find<QToolButton>("SpeedButton7");
    // A hint of 241 characters, 200 of them without a space to break at. If panel 1 demanded its
    // full width, panel 0 would be squeezed below what its own text needs.
    button->setToolTip(QString(40, u'x') + QString(" %1").arg(QString(200, u'y')));
    enter(button);
    QTRY_VERIFY(panel0->width() >= panel0->sizeHint().width());
}

// The item is the object name of the menu entry, and the button texts include the ampersands that
// mark the keys.
void TForm1Test::standardDialogsSpeakTheProgramsLanguage_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("buttons");  // yes, no, cancel
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("Deutsch") << "Deutsch1" << QStringList{"&Ja", "&Nein", "Abbrechen"} << QLocale::German;
    QTest::newRow("Französisch") << "Franzsisch1" << QStringList{"&Oui", "&Non", "Annuler"}
                                 << QLocale::French;
}

void TForm1Test::standardDialogsSpeakTheProgramsLanguage() {
    QFETCH(QString, item);
    QFETCH(QStringList, buttons);
    QFETCH(QLocale::Language, language);
    FormFixture f;
    QVERIFY(f.start());
    // Another language first, so the change itself is what is seen.
    f.find<QAction>(item == "Deutsch1" ? "Franzsisch1" : "Deutsch1")->trigger();
    f.find<QAction>(item)->trigger();
    QCoreApplication::processEvents();  // the windows hear of a new translation by a posted event

    // Built after the change, so it shows that new dialogs take the current translation; the file
    // dialog below stands for those that already existed.
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(QStringList({box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                          box.button(QMessageBox::Cancel)->text()}),
             buttons);
    // The shared file dialogs were made before the change and follow it.
    auto* buttonBox = f.find<QFileDialog>("OpenDialog1")->findChild<QDialogButtonBox*>();
    QVERIFY(buttonBox);
    QCOMPARE(buttonBox->button(QDialogButtonBox::Cancel)->text(), buttons[2]);
    // The calendars name days and months in it.
    QCOMPARE(f.find<QDateEdit>("DateTimePicker1")->locale().language(), language);
}

void TForm1Test::aFailureIsShownWithTheCriticalIcon() {
    FormFixture f;
    QVERIFY(f.start());
    // Without the hook the message is no longer collected in f.messages, and a real message box
    // opens.
    f.form->host().messageHook = nullptr;
    QString path = f.home.filePath("ZahlenCH.dat");
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    QTimer closer;
    // The click below does not return while the box is open, so a timer running inside the box's
    // own event loop has to find it, note its icon and close it. If no box appears, shown keeps
    // NoIcon and the comparison fails.
    connect(&closer, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->icon();
            box->accept();
        }
    });
    closer.start(20);
    QTest::mouseClick(f.find<QToolButton>("SpeedButton6"), Qt::LeftButton);
    QCOMPARE(shown, QMessageBox::Critical);
}

void TForm1Test::theJokerArrowsStayWhereTheyAre() {
    FormFixture f;
    QVERIFY(f.start());
    // The arrows' places are worth comparing only when their page is the visible one and has been
    // laid out.
    f.find<QTabWidget>("PageControl1")->setCurrentWidget(f.find<QWidget>("TabSheet11"));
    auto* previous = f.find<QToolButton>("SpeedButton30");
    auto* next = f.find<QToolButton>("SpeedButton18");
    QTRY_VERIFY(next->isVisible());
    const QRect previousAt = previous->geometry(), nextAt = next->geometry();
    // An ordinary line, none at all and 80 wide letters: the label between the arrows must not
    // push them apart or let them move together.
    for (const QString& text : {QStringLiteral("Mi 02.06.21   000000"), QString(), QString(80, u'W')}) {
        ko::StatePreset::shown(f.state()).Label77 = text;
        f.form->refresh();
        // A layout reacts to a changed text through a posted event. Without this pause the old
        // places would be read, and the test would pass whatever happened.
        QTest::qWait(1);
        QCOMPARE(previous->geometry(), previousAt);
        QCOMPARE(next->geometry(), nextAt);
    }
}

// The dialogs whose content has a fixed layout offer nothing to maximise.
void TForm1Test::fixedDialogsHaveNoMaximiseButton() {
    FormFixture f;
    // Makes the dialogs as children of the main window, where the loop finds them by name without
    // showing them.
    createDialogs(*f.form);
    for (const char* name : {"Form3", "Form5", "Form6", "HKSForm", "AboutForm"}) {
        auto* dialog = f.form->findChild<QDialog*>(QLatin1String(name));
        // Stops here with the dialog's name if it is missing, before the pointer is used.
        QVERIFY2(dialog, name);
        QVERIFY2(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint), name);
        QVERIFY2(dialog->windowFlags() & Qt::WindowCloseButtonHint, name);
        QVERIFY2(dialog->isWindow(), name);
    }
}

// An input box is as wide as its whole title needs beside the frame's buttons, and its whole prompt.
void TForm1Test::inputBoxesAreWideEnoughForTitleAndPrompt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("title");
    // Each row names a control to click and the title of the box it opens; one control is a button
    // and the other a label, which is why the test looks for a plain QWidget.
    QTest::newRow("the seed") << "SpeedButton13"
                              << "Startwert des Zufallsgenerators (1-99999999)?";
    QTest::newRow("the Replay number") << "Losnummer"
                                       << "Replay-Nummer eingeben";
}

void TForm1Test::inputBoxesAreWideEnoughForTitleAndPrompt() {
    QFETCH(QString, control);
    QFETCH(QString, title);
    FormFixture f;
    QVERIFY(f.start());
    QString shownTitle;
    int width = 0, titleWidth = 0, promptWidth = 0;
    // Starts as true, so the last check also fails if the handler never ran.
    bool maximisable = true;
    guitest::whenShown<QInputDialog>([&](QInputDialog* box) {
        shownTitle = box->windowTitle();
        // Everything is measured while the box is open, with its own font, and compared after it
        // has gone.
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        promptWidth = box->fontMetrics().horizontalAdvance(box->labelText());
        maximisable = box->windowFlags() & Qt::WindowMaximizeButtonHint;
        box->reject();
    });
    QTest::mouseClick(f.find<QWidget>(control), Qt::LeftButton);
    QCOMPARE(shownTitle, title);
    // The title needs 100 pixels more than its text for the buttons in the frame: a title of 300
    // asks for a box of at least 400. The prompt lies inside the box and only has to be narrower
    // than it. On failure the three widths are printed in this order: box, title, prompt.
    QVERIFY2(width >= titleWidth + 100 && width > promptWidth,
             qPrintable(QStringLiteral("%1 %2 %3").arg(width).arg(titleWidth).arg(promptWidth)));
    QVERIFY(!maximisable);
}

QTEST_MAIN(TForm1Test)
#include "tst_tform1.moc"
