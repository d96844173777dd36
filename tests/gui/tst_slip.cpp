// The play slip from the window: the print settings, the preview, the PDF and the online submission.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "ProgramWindows.h"
#include "QtLanguage.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5.h"
#include "dialogs/THKSForm.h"
#include "online/NetzButler.h"
#include "printing/LotNumbers.h"
#include "printing/Price.h"
#include "support/FixtureHttpServer.h"
#include "support/TestCertificate.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"

using guitest::FormFixture;
using guitest::whenShown;

namespace {

// Row 0 gets the numbers 1 to 6 and row 1 the numbers 7 to 12 (b + 1 + 6 * r, so box 0 of row 1 is
// 7); row 0 also gets the lucky number 3. The values go straight into the state, so the refresh at
// the end is what brings the window's fields in line with them.
void fillRows(FormFixture& f) {
    for (int r = 0; r < 2; ++r)
        for (int b = 0; b < 6; ++b) f.state().setBoxText(r, b, QString::number(b + 1 + 6 * r));
    f.state().setLuckyText(0, QStringLiteral("3"));
    f.form->refresh();
}

// The click returns only when the print settings and whatever they open have closed again, as the
// tests read the outcome on the next line. Each whenShown handler must therefore be registered
// before this call, and must close its dialog.
void clickPrint(FormFixture& f) { QTest::mouseClick(f.find<QPushButton>("SpeedButton12"), Qt::LeftButton); }

template <class T>
T* child(QWidget* dialog, const char* name) {
    // Stops the whole test program when the name or the type does not match, so callers use the
    // result without a null check. A QSpinBox asked for as a QLineEdit counts as not found.
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// Turns francs into the whole hundredths that formatPrice takes: 6.0 becomes 600. Rounding matters
// because a binary fraction can land just below the whole number; 0.29 * 100 is slightly less than
// 29 and would be cut to 28.
QString price(double amount) { return ko::formatPrice(qRound(amount * 100), QLocale::system()); }

// The preview's printer button, as Qt names it.
QAction* printerButton(TForm4* preview) {
    // Looked up in Qt's own translation context, so the comparison holds in whichever interface
    // language the test has switched to. An action is known here only by its text.
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview->findChild<QToolBar*>()->actions())
        if (action->text() == text) return action;
    qFatal("no printer button");
    return nullptr;
}

// The size of a PDF's first page in points, rounded.
QSize pdfPageSize(const QString& path) {
    // The four numbers are the lower left and the upper right corner, so a size is the difference
    // of the pairs: [0 0 595 842] gives 595 x 842. The expression is static and is compiled once
    // for all cases.
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    // Latin-1 maps each byte to one character, so the compressed binary parts of the PDF cannot
    // upset the search.
    QRegularExpressionMatch m = mediaBox.match(QString::fromLatin1(kotest::readFile(path)));
    // The empty QSize is (-1, -1), which equals none of the expected papers; a missing or
    // unreadable PDF thus fails the comparison in the caller.
    if (!m.hasMatch()) return {};
    return QSize(qRound(m.captured(3).toDouble() - m.captured(1).toDouble()),
                 qRound(m.captured(4).toDouble() - m.captured(2).toDouble()));
}

// A stand-in for the automation program that records its arguments, NUL-terminated, and the store that names
// its folder.
QString installStandIn(FormFixture& f) {
    QString folder = f.home.filePath(QStringLiteral("netz"));
    QDir().mkpath(folder);
    QString program = QDir(folder).filePath(QStringLiteral("NetzDiener.exe"));
    // The arguments go to a .part file first and are renamed when complete, so a test that sees
    // the final name never reads half a list. The NUL after each argument keeps empty ones and
    // those with spaces or quotes apart.
    kotest::writeFile(
        program,
        "#!/bin/sh\nout=\"$(dirname \"$0\")/arguments\"\n"
        "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
    // A new file is not executable, and the system would refuse to start the script without the
    // owner's execute right.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    kotest::writeFile(f.state().netzSettingsPath(),
                      "Windows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\NetzButler\\Settings]\r\n\"Path\"=\"" +
                          folder.toUtf8() + "\"\r\n");
    return QDir(folder).filePath(QStringLiteral("arguments"));
}

}  // namespace

// Qt Test runs the private slots one after another, and each builds its own FormFixture, so no
// slip settings pass from one to the next. The dialogs are modal: a whenShown handler acts while
// its dialog is open, registers the handler for the next dialog before clicking the button that
// opens it, and stores what it sees in locals of the test. The comparisons mostly follow after the
// click has returned, because a failed QCOMPARE inside a handler would leave only the handler and
// keep the dialog open.
class SlipTest : public QObject {
    Q_OBJECT
private slots:
    void theDialogOpensPreparedWithItsControls();
    void lotNumberButtons();
    void okTakesTheSettingsAndShowsThePreview();
    void aSecondPrintShowsItsOwnPage();
    void thePdfIsProposedAmongTheDocumentsAndNamed();
    void thePreviewsKeysSaveAndPrintThePage();
    void theAbortButtonKeepsTheOffsets();
    void thePrinterButtonPrintsOnThePaperChosen();
    void aPrintThatCannotBeWrittenIsReported();
    void aStoredPaperOfNoEntryShowsNone();
    void thePriceIsInFrancsInTheSystemsFormat();
    void onlineFromThePrintSettingsStartsTheAutomationProgram();
    void okWaitsForANewerTemplateFromTheServer();
    void aMissingAutomationProgramOffersItsInstallation();
    void theTemplateBrowserStartsInTheScriptFolder();
};

void SlipTest::theDialogOpensPreparedWithItsControls() {
    FormFixture f;  // today is Saturday, 12 June 2021
    QVERIFY(f.start());
    fillRows(f);
    // Set before the dialog opens, to prove that it reads the state: an untouched slip has 53
    // here, as theAbortButtonKeepsTheOffsets shows.
    f.state().slip().setTippTop(60);
    f.state().slip().setJokerLot(1, {true, {0, 4, 1, 9, 3, 7}});
    QStringList seen;
    whenShown<TForm5>([&](TForm5* d) {
        seen << d->objectName() << d->windowTitle();
        // A bool becomes "1" or "0". Only the first day is ticked when the dialog opens, which
        // matches the fixture's Saturday.
        seen << QString::number(child<QCheckBox>(d, "CheckBox1")->isChecked())
             << QString::number(child<QCheckBox>(d, "CheckBox2")->isChecked());
        seen << child<QLineEdit>(d, "Edit1")->text() << child<QLineEdit>(d, "Edit2")->text();
        // Samples of the lot digits rather than all of them: together the three fields read "047",
        // where 4 and 7 are the second and the sixth digit of the lot set above.
        seen << child<QLineEdit>(d, "Edit3")->text() + child<QLineEdit>(d, "Edit10")->text() +
                    child<QLineEdit>(d, "Edit14")->text();
        seen << child<QComboBox>(d, "ComboBox2")->currentText()
             << child<QComboBox>(d, "ComboBox1")->currentText();
        seen << child<QLabel>(d, "Label4")->text();
        child<QCheckBox>(d, "CheckBox2")->click();  // both days: the price doubles
        seen << child<QLabel>(d, "Label4")->text();
        // Both boxes are ticked by now, so one click on each clears both, and the price falls from
        // 12 francs to 0.
        child<QCheckBox>(d, "CheckBox1")->click();
        child<QCheckBox>(d, "CheckBox2")->click();  // no day: nothing to pay
        seen << child<QLabel>(d, "Label4")->text();
        // These controls are only checked for being there. findChild is used directly because
        // child() would end the program at the first missing name, while this records "missing"
        // and lets the test report it.
        for (const char* name : {"CheckBox3", "CheckBox4", "CheckBox7", "CheckBox5", "SpeedButton1",
                                 "SpeedButton6", "BitBtn1", "BitBtn2", "BitBtn3", "UpDown20", "Edit20"})
            seen << QString::fromLatin1(d->findChild<QWidget*>(QLatin1String(name)) ? name : "missing");
        child<QPushButton>(d, "BitBtn1")->click();
    });
    clickPrint(f);
    // The first twelve entries are values, the rest control names. For one day the price is 2 *
    // 1.5 + 1 + 2 = 6 francs; the same rows without the Joker lot cost 4 in
    // thePriceIsInFrancsInTheSystemsFormat. Two days make 12.
    QCOMPARE(seen.mid(0, 12),
             QStringList({"Form5", "Drucckeeinstellungen für den Lottoschein", "1", "0", "60", "32", "047",
                          "Romande", "A4", price(2 * 1.5 + 1 + 2), price(2 * 6), price(0)}));
    QVERIFY(!seen.contains("missing"));
}

// Draws a lot number for Joker 3 with a known seed and compares it with a second generator seeded
// alike, then looks up a number for Joker 1 that the history already holds. The comparison works
// only if nothing else draws from the program's generator between the seeding and the button,
// since an extra draw would shift the sequence.
void SlipTest::lotNumberButtons() {
    FormFixture f;
    QVERIFY(f.start());
    f.state().setRadioGroup2(1);
    f.state().random().seed(99);
    QString shown;
    whenShown<TForm5>([&](TForm5* d) {
        child<QToolButton>(d, "SpeedButton5")->click();  // Joker 3
        for (int n = 15; n <= 20; ++n)
            shown += child<QLineEdit>(d, qPrintable(QStringLiteral("Edit%1").arg(n)))->text();
        // These are the Joker digits of the Saturday drawing in the fixture's history, so the
        // look-up must find them.
        for (int p = 0; const int digit : {0, 4, 1, 9, 3, 7}) f.state().slip().setJokerDigit(0, p++, digit);
        // The digits were written to the state behind the dialog's back; this makes its fields
        // show them before the look-up button is pressed.
        d->showState();
        child<QToolButton>(d, "SpeedButton3")->click();  // look up Joker 1
        child<QPushButton>(d, "BitBtn1")->click();
    });
    clickPrint(f);
    ko::RandomGenerator replica;
    replica.seed(99);
    QCOMPARE(shown, ko::lotText(ko::drawLotDigits(replica)));  // no clash with the three drawings
    QCOMPARE(f.state().slip().printSettings().SpielZahlTest, 1);
    QCOMPARE(f.messages, QStringList{"LosNr. wurde am 05.06.2021 als Joker gezogen"});
}

// Follows the settings from the dialog into the state, into the printer's page layout and into a
// saved PDF. Paper entry 2 has to come out as A5 landscape and slip entry 1 as "SwissLos".
void SlipTest::okTakesTheSettingsAndShowsThePreview() {
    FormFixture f;
    QVERIFY(f.start());
    fillRows(f);
    QPageLayout layout;
    QString pdf = f.home.filePath(QStringLiteral("schein.pdf"));
    // Answers in place of the file dialog: a path counts as the user's choice.
    f.form->host().fileHook = [&](QFileDialog&) { return std::optional<QString>(pdf); };
    whenShown<TForm5>([&](TForm5* d) {
        child<QSpinBox>(d, "UpDown1")->setValue(10);
        child<QSpinBox>(d, "UpDown2")->setValue(20);
        child<QComboBox>(d, "ComboBox1")->setCurrentIndex(2);
        child<QComboBox>(d, "ComboBox2")->setCurrentIndex(1);
        whenShown<TForm4>([&](TForm4* preview) {
            // A copy, because the comparison happens after the preview has closed.
            layout = preview->printer()->pageLayout();
            preview->findChild<QToolButton*>(QStringLiteral("SavePdf"))->click();
            preview->close();
        });
        child<QPushButton>(d, "BitBtn2")->click();
    });
    clickPrint(f);
    QCOMPARE(f.state().slip().TippTop(), 10);
    QCOMPARE(f.state().slip().TippLeft(), 20);
    QCOMPARE(f.state().slip().Pageformat(), 2);
    QCOMPARE(f.state().slip().ScheinBild(), QStringLiteral("SwissLos"));
    QCOMPARE(layout.orientation(), QPageLayout::Landscape);
    QCOMPARE(layout.pageSize().id(), QPageSize::A5);
    QVERIFY(kotest::readFile(pdf).startsWith("%PDF"));
    QVERIFY(f.messages.isEmpty());
}

// The PDF dialog proposes "Schein-" and today's date among the user's documents (never the working folder),
// then where the last PDF went; the status bar names the file written.
void SlipTest::thePdfIsProposedAmongTheDocumentsAndNamed() {
    FormFixture f;
    // A user folder of the test's own, with its documents folder.
    const QString user = f.home.filePath(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(user + QStringLiteral("/Documents")) &&
            QDir().mkpath(user + QStringLiteral("/config")));
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(user));
    // On Linux Qt reads a user's own folder names from a file in the configuration folder. This
    // one is empty, so the documents folder is plainly "Documents" below HOME, whatever the
    // machine running the test has configured.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user + QStringLiteral("/config")));
    // Runs on each way out, including the early return of a failed check, so later tests do not
    // inherit a home folder that belonged to this one.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        // A null array means the variable was not set at all, which differs from set but empty;
        // putting back an empty value would not restore the former environment.
        config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    });
    QVERIFY(f.start());
    fillRows(f);
    const QString pdfs = f.home.filePath(QStringLiteral("pdfs"));
    QVERIFY(QDir().mkdir(pdfs));
    QStringList asked;  // folder and proposed name of each dialog
    f.form->host().fileHook = [&](QFileDialog& dialog) {
        asked << dialog.directory().absolutePath() << QFileInfo(dialog.selectedFiles().value(0)).fileName();
        return std::optional<QString>(pdfs + QStringLiteral("/schein.pdf"));
    };
    // The first round must start in the documents folder, the second in the folder the first PDF
    // went to. The proposed name stays the dated one both times, although the file was saved as
    // schein.pdf.
    for (int print = 0; print < 2; ++print) {
        whenShown<TForm5>([&](TForm5* d) {
            whenShown<TForm4>([&](TForm4* preview) {
                preview->findChild<QToolButton*>(QStringLiteral("SavePdf"))->click();
                preview->close();
            });
            child<QPushButton>(d, "BitBtn2")->click();
        });
        clickPrint(f);
    }
    // The name carries the date of the computer's clock, not the fixture's Saturday in June.
    const QString proposed =
        QStringLiteral("Schein-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QString documents = QDir(user).absoluteFilePath(QStringLiteral("Documents"));
    // Checks the premise first: if Qt itself looked elsewhere for the documents, the next
    // comparison would fail for a reason that is not the program's.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    QCOMPARE(asked, QStringList({documents, proposed, QDir(pdfs).absolutePath(), proposed}));
    QVERIFY(kotest::readFile(pdfs + QStringLiteral("/schein.pdf")).startsWith("%PDF"));
    QCOMPARE(f.find<QLabel>("StatusPanel0")->text(), QStringLiteral("Gespeichert: schein.pdf"));
    QVERIFY(f.messages.isEmpty());
}

// From the print settings on, the keyboard alone reaches a PDF: Return takes the settings, Ctrl+S in the
// preview saves the page, Ctrl+P prints it (here to a PDF file). The hints name the keys, in English too.
void SlipTest::thePreviewsKeysSaveAndPrintThePage() {
    FormFixture f;
    createDialogs(*f.form);  // as the program does before its first message
    QVERIFY(f.start());
    f.find<QAction>("Englisch1")->trigger();
    fillRows(f);
    QStringList written;
    f.form->host().fileHook = [&](QFileDialog&) {
        // The number of files so far names the next one, so Ctrl+S writes key0.pdf and Ctrl+P
        // writes key1.pdf, and neither can hide the absence of the other.
        written << f.home.filePath(QStringLiteral("key%1.pdf").arg(written.size()));
        return std::optional<QString>(written.last());
    };
    QStringList hints;
    // Keys go to the focused widget, as from a real keyboard, and shortcuts work only in the
    // active window. Activation may arrive after the dialog is shown, hence the waiting
    // comparison.
    auto pressIn = [](QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, key, modifiers);
    };
    whenShown<TForm5>([&](TForm5* d) {
        whenShown<TForm4>([&](TForm4* preview) {
            hints << preview->findChild<QToolButton*>(QStringLiteral("SavePdf"))->toolTip()
                  << printerButton(preview)->toolTip();
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);  // "Print to File (PDF)"
            pressIn(preview, Qt::Key_S, Qt::ControlModifier);
            // Ctrl+P is sent from the event loop, after this handler has returned. The pointer is
            // captured by value because it is a parameter of the handler and gone by then; pressIn
            // may be captured by reference, as the test function is still inside clickPrint.
            QTimer::singleShot(0, preview, [&, preview] {
                if (preview->isVisible()) pressIn(preview, Qt::Key_P, Qt::ControlModifier);
                QTimer::singleShot(0, preview, &QDialog::reject);  // should the print have failed
            });
        });
        pressIn(d, Qt::Key_Return);
    });
    clickPrint(f);
    QCOMPARE(hints, QStringList({"Save as PDF (Ctrl+S)", "Print (Ctrl+P)"}));
    QCOMPARE(written.size(), 2);
    for (const QString& pdf : written) QVERIFY2(kotest::readFile(pdf).startsWith("%PDF"), qPrintable(pdf));
    QVERIFY(f.messages.isEmpty());
}

// Prints portrait first and landscape second, and notes the printer's orientation each time the
// preview draws. A preview that kept the first page would end on portrait.
void SlipTest::aSecondPrintShowsItsOwnPage() {
    FormFixture f;
    QVERIFY(f.start());
    fillRows(f);
    QList<QPageLayout::Orientation> drawn;
    for (int paper : {0, 1}) {
        whenShown<TForm5>([&](TForm5* d) {
            child<QComboBox>(d, "ComboBox1")->setCurrentIndex(paper);
            whenShown<TForm4>([&](TForm4* preview) {
                QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                                 [&](QPrinter* printer) { drawn << printer->pageLayout().orientation(); });
                // Closing is left to the event loop, so the handler returns first and the preview
                // is not accepted in the middle of being shown.
                QTimer::singleShot(0, preview, &QDialog::accept);
            });
            child<QPushButton>(d, "BitBtn2")->click();
        });
        clickPrint(f);
    }
    // Also guards the next line: with nothing drawn this check fails and returns before last() is
    // called on an empty list.
    QVERIFY(drawn.contains(QPageLayout::Landscape));
    QCOMPARE(drawn.last(), QPageLayout::Landscape);
}

// Printed to a PDF file from the preview's printer button, the page has the paper and orientation chosen,
// even when the printer's dialog has set the printer to a paper of its own.
void SlipTest::thePrinterButtonPrintsOnThePaperChosen() {
    struct Case {
        int paper;
        QPageLayout::Orientation printersOwn;
        QSize points;
    };
    // Sizes in points at 72 to the inch: A4 is 210 x 297 mm, which gives 595 x 842, and A5
    // landscape is 210 x 148 mm, which gives 595 x 420. Paper 2 appears with both orientations of
    // the printer's own, and the result must not change.
    const Case cases[] = {
        {0, QPageLayout::Landscape, {595, 842}}, {1, QPageLayout::Portrait, {842, 595}},
        {2, QPageLayout::Landscape, {595, 420}}, {2, QPageLayout::Portrait, {595, 420}},
        {3, QPageLayout::Landscape, {510, 300}},
    };
    for (const Case& c : cases) {
        FormFixture f;
        QVERIFY(f.start());
        fillRows(f);
        const QString pdf = f.home.filePath(QStringLiteral("druck.pdf"));
        whenShown<TForm5>([&](TForm5* d) {
            child<QComboBox>(d, "ComboBox1")->setCurrentIndex(c.paper);
            whenShown<TForm4>([&](TForm4* preview) {
                QPrinter* printer = preview->printer();
                printer->setOutputFormat(QPrinter::PdfFormat);  // "Print to File (PDF)"
                // No fileHook is set here, so a real file dialog opens. Its handler plays the
                // printer's dialog by switching the printer to Letter at the last moment; if that
                // layout survived, the page would measure 612 x 792 or the reverse.
                whenShown<QFileDialog>([&, printer](QFileDialog* files) {
                    printer->setPageLayout(
                        QPageLayout(QPageSize(QPageSize::Letter), c.printersOwn, QMarginsF()));
                    guitest::chooseFile(files, pdf);
                });
                printerButton(preview)->trigger();
                QTimer::singleShot(0, preview, &QDialog::reject);  // should the print have failed
            });
            child<QPushButton>(d, "BitBtn2")->click();
        });
        clickPrint(f);
        QVERIFY2(kotest::readFile(pdf).startsWith("%PDF"), qPrintable(QString::number(c.paper)));
        QCOMPARE(pdfPageSize(pdf), c.points);
        QVERIFY(f.messages.isEmpty());
    }
}

void SlipTest::aPrintThatCannotBeWrittenIsReported() {
    FormFixture f;
    QVERIFY(f.start());
    fillRows(f);
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString pdf = f.home.filePath(QStringLiteral("fehlt/druck.pdf"));
    bool stillOpen = false;
    whenShown<TForm5>([&](TForm5* d) {
        whenShown<TForm4>([&](TForm4* preview) {
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            f.form->host().fileHook = [&](QFileDialog&) { return std::optional<QString>(pdf); };
            printerButton(preview)->trigger();
            // Read straight after the trigger and before the handler closes the preview itself: a
            // failed print must leave the preview open for another try.
            stillOpen = preview->isVisible();
            preview->close();
        });
        child<QPushButton>(d, "BitBtn2")->click();
    });
    clickPrint(f);
    QVERIFY(stillOpen);
    // The sentence of the interface language's message list.
    QCOMPARE(f.messages, QStringList{"Konnte nicht geschrieben werden: " + QDir::toNativeSeparators(pdf)});
    QVERIFY(!QFile::exists(pdf));
}

// A stored paper entry -1 (a text of the user's own) chooses no entry: the list shows none, OK keeps -1 and
// the page stays as it was.
void SlipTest::aStoredPaperOfNoEntryShowsNone() {
    FormFixture f;
    QVERIFY(f.start());
    fillRows(f);
    QList<int> shownEntries;
    QStringList shownTexts;
    QList<QPageLayout> pages;
    // The stored 2 sets the page to A5 landscape, and the two rounds with -1 must leave it so. The
    // second of them shows that confirming an empty choice does not alter the page either.
    for (int stored : {2, -1, -1}) {
        f.state().slip().setPageformat(stored);
        whenShown<TForm5>([&](TForm5* d) {
            auto* paper = child<QComboBox>(d, "ComboBox1");
            shownEntries << paper->currentIndex();
            shownTexts << paper->currentText();
            whenShown<TForm4>([&](TForm4* preview) {
                pages << preview->printer()->pageLayout();
                preview->close();
            });
            child<QPushButton>(d, "BitBtn2")->click();
        });
        clickPrint(f);
        QCOMPARE(f.state().slip().Pageformat(), stored);
    }
    QCOMPARE(shownEntries, QList<int>({2, -1, -1}));
    QCOMPARE(shownTexts, QStringList({"A5 Quer", "", ""}));
    QCOMPARE(pages.size(), 3);
    for (const QPageLayout& page : pages) {
        QCOMPARE(page.pageSize().id(), QPageSize::A5);
        QCOMPARE(page.orientation(), QPageLayout::Landscape);
    }
}

// Swiss francs in the format of the system's locale, whatever the interface language.
void SlipTest::thePriceIsInFrancsInTheSystemsFormat() {
    FormFixture f;
    QVERIFY(f.start());
    fillRows(f);
    QStringList shown;
    for (int language : {1, 0}) {  // English, then German
        qtlanguage::apply(language);
        whenShown<TForm5>([&](TForm5* d) {
            shown << child<QLabel>(d, "Label4")->text();
            child<QPushButton>(d, "BitBtn1")->click();
        });
        clickPrint(f);
    }
    // Two rows at 150 and another 100 make 400 hundredths, that is 4 francs. One expected text
    // serves both languages, which is the point of the test.
    const QString expected = ko::formatPrice(2 * 150 + 100, QLocale::system());
    QCOMPARE(shown, QStringList({expected, expected}));
    QVERIFY2(expected.contains(QStringLiteral("CHF")), qPrintable(expected));
    QVERIFY(expected.contains(QLocale::system().decimalPoint()));
}

void SlipTest::theAbortButtonKeepsTheOffsets() {
    FormFixture f;
    QVERIFY(f.start());
    whenShown<TForm5>([&](TForm5* d) {
        child<QSpinBox>(d, "UpDown1")->setValue(99);
        // The changed offset of 99 must be dropped, and no preview may follow; the last check
        // finds no modal dialog left.
        d->reject();  // the close box
    });
    clickPrint(f);
    QCOMPARE(f.state().slip().TippTop(), 53);
    QVERIFY(!QApplication::activeModalWidget());
}

void SlipTest::onlineFromThePrintSettingsStartsTheAutomationProgram() {
    FormFixture f;
    QVERIFY(f.start());
    fillRows(f);
    const QString arguments = installStandIn(f);
    QDir(f.home.path()).mkpath("Script");
    // Each placeholder stands for one value of the slip, and the finished script reads "1 3 JA
    // NEIN": the first number of row 1, its lucky number, yes for Saturday and no for Wednesday.
    kotest::writeFile(f.home.filePath("Script/Swiss.hks"), "[Z1_1] [PLUS1] [SA] [MI]");
    f.state().online().setScriptServer(QStringLiteral("http://127.0.0.1:1/"));  // not https: nothing is asked
    // Quotes, spaces and a part that looks like an option must still reach the program as one
    // argument, and must come back unchanged from the stored settings.
    const QString text1 = QStringLiteral("Er sagte \"ja\" \" -x");
    QString shownTemplate;
    whenShown<TForm5>([&](TForm5* d) {
        // Going online leaves the print settings without taking them over, so the offset is still
        // 53 afterwards.
        child<QSpinBox>(d, "UpDown1")->setValue(99);
        whenShown<THKSForm>([&](THKSForm* h) {
            shownTemplate = child<QComboBox>(h, "LabeledEdit1")->currentText();
            child<QLineEdit>(h, "LabeledEdit4")->setText(text1);
            child<QPushButton>(h, "BitBtn2")->click();
        });
        child<QPushButton>(d, "BitBtn3")->click();
    });
    clickPrint(f);
    QCOMPARE(f.state().slip().TippTop(), 53);
    QCOMPARE(shownTemplate, QDir(f.home.path()).absoluteFilePath("Script/Swiss.hks"));
    // The program runs as a process of its own, so its file appears some time after the click has
    // returned.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(arguments); }, 10000));
    QStringList got = QString::fromUtf8(kotest::readFile(arguments)).split(QChar(0));
    // Each argument ends with a NUL, so splitting six of them yields seven parts, the last one
    // empty. Only that part is dropped; the empty sixth argument stays.
    got.removeLast();
    const QString script = QDir(f.home.path()).absoluteFilePath("Tipps/20210612.hks");
    QCOMPARE(got, QStringList({"START", script, "0", text1, "0", ""}));
    QCOMPARE(kotest::readFile(script), QByteArray("1 3 JA NEIN"));
    QCOMPARE(ko::readNetzSettings(f.state().netzSettingsPath()).SwissLottoText1, text1);
}

// The local template says "alt" and the server's "neu". If the program started without waiting for
// the download, the finished script would read "alt 1" instead of "neu 1".
void SlipTest::okWaitsForANewerTemplateFromTheServer() {
    kotest::TestCertificate certificate;
    if (!certificate.failure.isEmpty()) QSKIP(qPrintable(certificate.failure));
    kotest::FixtureHttpServer server(
        [](const kotest::FixtureRequest&) {
            // The date lies far in the future, so the server's template counts as newer than the
            // local file written moments before.
            return kotest::FixtureAnswer::http(200, "OK", "neu [Z1_1]",
                                               "Last-Modified: Sun, 01 Jan 2090 00:00:00 GMT\r\n");
        },
        certificate.server);
    FormFixture f;
    QVERIFY(f.start());
    fillRows(f);
    const QString arguments = installStandIn(f);
    QDir(f.home.path()).mkpath("Script");
    const QString templ = f.home.filePath("Script/Swiss.hks");
    kotest::writeFile(templ, "alt [Z1_1]");
    f.state().online().setScriptServer(server.url() + QStringLiteral("/scripts/"));
    whenShown<THKSForm>([](THKSForm* h) { child<QPushButton>(h, "BitBtn2")->click(); });
    QTest::mouseClick(f.find<QPushButton>("OnlineTipp"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(arguments); }, 10000));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(kotest::readFile(templ), QByteArray("neu [Z1_1]"));
    QCOMPARE(kotest::readFile(f.home.filePath("Tipps/20210612.hks")), QByteArray("neu 1"));
}

void SlipTest::aMissingAutomationProgramOffersItsInstallation() {
    FormFixture f;
    QVERIFY(f.start());
    f.answer = false;
    QTest::mouseClick(f.find<QPushButton>("OnlineTipp"), Qt::LeftButton);
    QCOMPARE(f.questions,
             QStringList({"Netz-Diener jetzt installieren?", "Brandlofs Netz-Diener installieren?"}));
    QVERIFY(!QApplication::activeModalWidget());
}

void SlipTest::theTemplateBrowserStartsInTheScriptFolder() {
    FormFixture f;
    QVERIFY(f.start());
    installStandIn(f);
    QDir(f.home.path()).mkpath("Script");
    QDir(f.home.path()).mkpath("elsewhere");
    // A file chosen elsewhere in this session moves where the window's other file dialogs start.
    QStringList started;
    std::optional<QString> answer = f.home.filePath("elsewhere/tips.hlt");
    // The hook reads answer by reference: it returns a path for the first dialog and, after the
    // reset, an empty optional for the template browser.
    f.form->host().fileHook = [&](QFileDialog& dialog) {
        started << dialog.directory().absolutePath();
        return answer;
    };
    QFileDialog other;
    // Stands for an earlier file choice in the session. It starts in the home folder and ends in
    // "elsewhere", yet the template browser must open in "Script".
    f.form->host().askFileName(other);
    answer.reset();
    whenShown<THKSForm>([](THKSForm* h) {
        child<QToolButton>(h, "BitBtn1")->click();
        child<QPushButton>(h, "BitBtn3")->click();
    });
    QTest::mouseClick(f.find<QPushButton>("OnlineTipp"), Qt::LeftButton);
    QCOMPARE(started, QStringList({QDir(f.home.path()).absolutePath(),
                                   QDir(f.home.path()).absoluteFilePath("Script")}));
}

QTEST_MAIN(SlipTest)
#include "tst_slip.moc"
