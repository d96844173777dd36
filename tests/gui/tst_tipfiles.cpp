// Tip files, the print-out, drawings entered and deleted by hand, the Replay number and "D FILE" at start-up.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

#include "dialogs/TForm3.h"
#include "formats/TipFile.h"
#include "support/FileFaults.h"
#include "support/StatePreset.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"
#include "support/gui/UrlCatcher.h"

using guitest::FormFixture;

namespace {

// Row and box count from zero; the table translates them to the number in the object name.
QString boxName(int row, int box) {
    return QStringLiteral("Edit%1").arg(ko::kRowControls[row].boxNumbers[box]);
}

// Types the numbers key by key, as a user would, so the boxes' own input handling takes part. Each
// box is emptied first because the keys would otherwise be added to what is there. A missing or
// empty entry leaves its box empty; "-" stands for no lucky number.
void typeRow(FormFixture& f, int row, const QStringList& numbers, const QString& lucky) {
    for (int b = 0; b < 6; ++b) {
        auto* box = f.find<QLineEdit>(boxName(row, b));
        box->clear();
        QTest::keyClicks(box, numbers.value(b));
    }
    f.find<QComboBox>(QString::fromLatin1(ko::kRowControls[row].luckyBox))->setEditText(lucky);
}

// The boxes and the lucky number of a row as the window shows them, joined by blanks.
QString rowShown(FormFixture& f, int row) {
    // Empty boxes still count when the texts are joined. A cleared row is six empty strings and
    // "-", seven parts with six blanks between them, which is the "      -" the tests compare
    // with.
    QStringList texts;
    for (int b = 0; b < 6; ++b) texts << f.find<QLineEdit>(boxName(row, b))->text();
    texts << f.find<QComboBox>(QString::fromLatin1(ko::kRowControls[row].luckyBox))->currentText();
    return texts.join(' ');
}

// What a file dialog looked like while it was asked, and the answer the test gives.
struct FileAnswer {
    // No value means that the user cancels the dialog.
    std::optional<QString> path;
    QStringList filters;
    QString suffix;
    QString proposed;
    QString folder;
    // Counts the dialogs asked so far, which shows whether a click or key opened one at all.
    int calls = 0;
};

// The hook keeps a reference to `answer`: a test can change the path between two clicks, and
// `answer` has to live as long as dialogs may be asked. The other fields are overwritten at each
// dialog and so describe the latest one.
void answerFileDialogs(FormFixture& f, FileAnswer& answer) {
    f.form->host().fileHook = [&answer](QFileDialog& dialog) {
        ++answer.calls;
        answer.filters = dialog.nameFilters();
        answer.suffix = dialog.defaultSuffix();
        // The name and the folder are kept apart, so a test can check the proposal without knowing
        // the temporary folder. With nothing selected the name is empty.
        answer.proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        answer.folder = dialog.directory().absolutePath();
        return answer.path;
    };
}

// Gives the dates in the order of the records, so a comparison checks where a drawing was put as
// well as that it is there.
std::vector<double> historyDates(FormFixture& f) {
    std::vector<double> dates;
    for (const ko::TZiehung& z : f.state().history().snapshot()->records) dates.push_back(z.Datum);
    return dates;
}

// Turns a calendar date into the day count that Datum and Datum1 hold, so both sides of a
// comparison are in the same unit.
double day(int y, int m, int d) { return ko::dayCount(QDate(y, m, d)); }

}  // namespace

// While these tests run, file URLs that the program opens go to `catcher_` instead of the desktop.
// Each test builds its own FormFixture, so the tips, the history and the messages start afresh;
// the catcher is shared and has to be emptied between tests.
class TipFilesTest : public QObject {
    Q_OBJECT
private slots:
    // The handler is registered for the whole process, so once before the first test is enough. It
    // calls the catcher's slot "open" by name.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher_, "open"); }
    // Takes the handler away while the catcher still exists, so that no URL can reach a destroyed
    // object.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Runs before each test: a URL opened by an earlier one must not count in the next.
    void init() { catcher_.opened.clear(); }

    void savedTipsComeBackAfterClearing();
    void theDialogsGetTheirFilterBack_data();
    void theDialogsGetTheirFilterBack();
    void aCancelledLoadStillEvaluates();
    void theDialogsStartInTheLastFolderUsed();
    void theTitleAndTheStatusNameTheFile();
    void anUnreadableTipFileIsReported_data();
    void anUnreadableTipFileIsReported();
    void failuresReadInTheInterfaceLanguage_data();
    void failuresReadInTheInterfaceLanguage();
    void thePrintoutIsWrittenAndOpened();
    void aPrintoutThatCannotBeMadeOpensNothing();
    void enteringADrawingWithTheDialog();
    void aCancelledEntryChangesNothing();
    void deletingRemovesTheShownDrawing();
    void clickingTheReplayLabelAsksForTheNumber();
    void startedWithDAndATipFileLoadsItAndEnds();
    void aLowerCaseDStartsNormally();
    void theUsualKeysLoadSavePrintAndClose();
    void aNameTypedIntoTheFileDialogLeavesNoListBehind();

private:
    guitest::UrlCatcher catcher_;
};

void TipFilesTest::savedTipsComeBackAfterClearing() {
    FormFixture f;
    QVERIFY(f.start());
    // The proposed name carries the date of the next drawing day: Saturday 5 June leads to
    // Wednesday 9 June, hence 20210609.hlt below.
    f.find<QDateEdit>("DateTimePicker1")->setDate(QDate(2021, 6, 5));  // a Saturday: named after Wednesday
    typeRow(f, 0, {"3", "12", "17", "25", "33", "41"}, "4");
    typeRow(f, 13, {"1", "2", "3", "4", "5", "6"}, "-");
    FileAnswer answer;
    answer.path = f.home.filePath(QStringLiteral("mein.hlt"));
    answerFileDialogs(f, answer);

    QTest::mouseClick(f.find<QToolButton>("SpeedButton15"), Qt::LeftButton);
    QCOMPARE(answer.proposed, QStringLiteral("20210609.hlt"));
    QVERIFY(QFile::exists(*answer.path));

    // Clears the rows between saving and loading. Otherwise the numbers typed above would still be
    // there and the load would prove nothing.
    QTest::mouseClick(f.find<QToolButton>("SpeedButton11"), Qt::LeftButton);
    QCOMPARE(rowShown(f, 0), QStringLiteral("      -"));
    QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);

    QCOMPARE(answer.calls, 2);
    QCOMPARE(rowShown(f, 0), QStringLiteral("3 12 17 25 33 41 4"));
    QCOMPARE(rowShown(f, 13), QStringLiteral("1 2 3 4 5 6 -"));
    // A row that was empty when saved is empty after loading too, so the rows keep their places in
    // the file: the last one typed did not move up.
    QCOMPARE(rowShown(f, 5), QStringLiteral("      -"));
    QVERIFY(f.messages.isEmpty());
}

void TipFilesTest::theDialogsStartInTheLastFolderUsed() {
    FormFixture f;
    QVERIFY(f.start());
    FileAnswer answer;
    answerFileDialogs(f, answer);
    // The folder is compared as text, so both sides are made absolute first.
    const QString home = QDir(f.home.path()).absolutePath(), tips = home + QStringLiteral("/tipps");
    auto click = [&f](const char* button) { QTest::mouseClick(f.find<QToolButton>(button), Qt::LeftButton); };

    click("SpeedButton16");  // nothing chosen yet in this session: Home
    QCOMPARE(answer.folder, home);
    QVERIFY(QDir().mkdir(tips));
    answer.path = tips + QStringLiteral("/mein.hlt");
    click("SpeedButton15");
    // The hook notes the folder when the dialog is asked, before its answer counts. The save into
    // "tipps" therefore shows up only at the next dialog.
    QCOMPARE(answer.folder, home);
    QVERIFY(answer.proposed.endsWith(QStringLiteral(".hlt")));  // the folder does not lose the proposed name
    // From here on the dialogs are cancelled; they still report the folder they would start in.
    answer.path.reset();
    click("SpeedButton16");  // the other dialog starts where the save went
    QCOMPARE(answer.folder, tips);
    click("SpeedButton15");  // a cancelled dialog leaves the folder as it was
    QCOMPARE(answer.folder, tips);
}

// Saving and loading name the tip file in status panel 0 and in the window's title, which keeps it through a
// change of language; a print-out names its file too. The tip-file dialogs go on where the last tip file was,
// whatever other file dialogs chose meanwhile.
void TipFilesTest::theTitleAndTheStatusNameTheFile() {
    FormFixture f;
    QVERIFY(f.start());
    // The title without a file name, in German. The expectations below add the name to it after a
    // dash.
    const QString caption = f.form->windowTitle();
    QCOMPARE(caption, QStringLiteral("Brandlofs Kugelorakel  6 aus 42 Swiss"));
    typeRow(f, 0, {"3", "12", "17", "25", "33", "41"}, "4");
    FileAnswer answer;
    answerFileDialogs(f, answer);
    const QString tips = f.home.filePath(QStringLiteral("tipps"));
    QVERIFY(QDir().mkdir(tips));
    auto* panel0 = f.find<QLabel>("StatusPanel0");

    answer.path = tips + QStringLiteral("/meine.hlt");
    QTest::mouseClick(f.find<QToolButton>("SpeedButton15"), Qt::LeftButton);
    QCOMPARE(panel0->text(), QStringLiteral("Gespeichert: meine.hlt"));
    QCOMPARE(f.form->windowTitle(), caption + QStringLiteral(" – meine.hlt"));

    // The copy in the home folder gives the load a file elsewhere than the save, so the dialog's
    // starting folder and the folder chosen in it can be told apart.
    QVERIFY(QFile::copy(*answer.path, f.home.filePath(QStringLiteral("andere.hlt"))));
    answer.path = f.home.filePath(QStringLiteral("andere.hlt"));
    QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);
    QCOMPARE(answer.folder, QDir(tips).absolutePath());
    QCOMPARE(panel0->text(), QStringLiteral("Geladen: andere.hlt"));
    QCOMPARE(f.form->windowTitle(), caption + QStringLiteral(" – andere.hlt"));
    // A file that cannot be read changes neither.
    answer.path = f.home.filePath(QStringLiteral("fehlt.hlt"));
    QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.form->windowTitle(), caption + QStringLiteral(" – andere.hlt"));

    // A file chosen in another kind of dialog leaves the tip files' folder alone.
    answer.path = tips + QStringLiteral("/../werte.hlw");
    QFileDialog other;
    f.form->host().askFileName(other);
    answer.path.reset();
    QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);
    QCOMPARE(answer.folder, QDir(f.home.path()).absolutePath());

    // The fixed part of the title changes with the language while the file name stays. The status
    // text of the print-out that follows comes in English as well.
    f.find<QAction>("Englisch1")->trigger();
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Brandlofs Kugelorakel  6 from 42 Swiss – andere.hlt"));
    QTest::mouseClick(f.find<QPushButton>("BitBtn7"), Qt::LeftButton);
    QCOMPARE(panel0->text(), QStringLiteral("Saved: Tipp.txt"));
}

// Names the button to click and the file dialog it uses. Cancelled and confirmed runs are separate
// rows because the filter has to come back on both ways out.
void TipFilesTest::theDialogsGetTheirFilterBack_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("save, confirmed") << "SpeedButton15"
                                     << "SaveDialog1" << true;
    QTest::newRow("save, cancelled") << "SpeedButton15"
                                     << "SaveDialog1" << false;
    QTest::newRow("load, confirmed") << "SpeedButton16"
                                     << "OpenDialog1" << true;
    QTest::newRow("load, cancelled") << "SpeedButton16"
                                     << "OpenDialog1" << false;
}

void TipFilesTest::theDialogsGetTheirFilterBack() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(bool, confirmed);
    FormFixture f;
    QVERIFY(f.start());
    // The dialog object belongs to the form and outlives the click, so its settings can be read
    // before and after.
    auto* fileDialog = f.find<QFileDialog>(dialog);
    const QStringList filtersBefore = fileDialog->nameFilters();
    const QString suffixBefore = fileDialog->defaultSuffix();
    // The save dialog's own filter is for text files. This makes sure that "before" really differs
    // from the tip-file filter; with equal values the comparison at the end could not fail.
    if (dialog == "SaveDialog1") {
        QCOMPARE(filtersBefore, QStringList({"Textdatei (*.txt)"}));
        QCOMPARE(suffixBefore, QStringLiteral("txt"));
    }
    FileAnswer answer;
    if (confirmed) answer.path = f.home.filePath(QStringLiteral("t.hlt"));
    // An empty file has to exist for the confirmed load to open; the confirmed save writes to the
    // same name.
    QFile empty(f.home.filePath(QStringLiteral("t.hlt")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    answerFileDialogs(f, answer);

    QTest::mouseClick(f.find<QToolButton>(button), Qt::LeftButton);

    // These two were noted by the hook while the dialog was being asked; the two after them are
    // read once the click is over.
    QCOMPARE(answer.filters, QStringList({"Tippdatei (*.hlt)"}));
    QCOMPARE(answer.suffix, QStringLiteral("hlt"));
    QCOMPARE(fileDialog->nameFilters(), filtersBefore);
    QCOMPARE(fileDialog->defaultSuffix(), suffixBefore);
}

void TipFilesTest::aCancelledLoadStillEvaluates() {
    FormFixture f;
    QVERIFY(f.start());
    // At the start the drawing of 9 June is shown. The date set below differs from it, so an
    // evaluation can be recognised by the change of Datum1.
    QCOMPARE(f.state().shown().Datum1, day(2021, 6, 9));
    // The row holds the six numbers and the lucky number of the drawing of 2 June, so checking it
    // against that date gives the full result.
    typeRow(f, 2, {"1", "2", "3", "10", "11", "12"}, "3");
    f.find<QDateEdit>("DateTimePicker1")->setDate(QDate(2021, 6, 2));
    FileAnswer answer;  // cancelled
    answerFileDialogs(f, answer);

    QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);

    // Setting the date does not evaluate by itself; the click does, although its dialog was
    // cancelled.
    QCOMPARE(f.state().shown().Datum1, day(2021, 6, 2));
    QCOMPARE(rowShown(f, 2), QStringLiteral("1 2 3 10 11 12 3"));
    QCOMPARE(f.find<QLabel>("Label24")->text(), QStringLiteral("6 + G"));  // row 3 checked against 2 June
}

void TipFilesTest::anUnreadableTipFileIsReported_data() {
    QTest::addColumn<QString>("kind");
    // An empty kind creates nothing at the path, so the file is missing.
    QTest::newRow("missing") << QString();
    QTest::newRow("larger than 1 MiB") << QStringLiteral("large");
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
}

void TipFilesTest::anUnreadableTipFileIsReported() {
    QFETCH(QString, kind);
    FormFixture f;
    QVERIFY(f.start());
    // The row is filled first, so that the empty row at the end shows that the load had begun by
    // clearing it.
    typeRow(f, 0, {"1", "2", "3", "4", "5", "6"}, "-");
    f.find<QDateEdit>("DateTimePicker1")->setDate(QDate(2021, 6, 2));
    const QString path = f.home.filePath(QStringLiteral("fehlt.hlt"));
    FileAnswer answer;
    answer.path = path;
    // A pipe's writer answers only a reader that waits on it: a load that should refuse the pipe gets rows.
    std::optional<kotest::PipeWithLateWriter> pipe;
    if (kind == QStringLiteral("pipe")) pipe.emplace(path, "7,8,9,10,11,12,3\r\n");
    // The file starts with a valid row of 18 bytes and goes on with 1,048,576 blanks, which puts
    // it 18 bytes over 1 MiB. A load that read just the beginning would show that row and fail the
    // check for an empty one.
    if (kind == QStringLiteral("large"))
        kotest::writeFile(path, "7,8,9,10,11,12,3\r\n" + QByteArray(1 << 20, ' '));
    answerFileDialogs(f, answer);

    QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);

    QCOMPARE(f.messages.size(), 1);
    // The message has to name the file; if it does not, the test prints the message it got.
    QVERIFY2(f.messages[0].contains(path), qPrintable(f.messages[0]));
    QCOMPARE(rowShown(f, 0), QStringLiteral("      -"));  // cleared before the file was opened
    QCOMPARE(f.state().shown().Datum1, day(2021, 6, 9));  // and no evaluation
}

// The failures of files and of numbers come from the message list of the interface language, the system's
// words for the cause after them.
void TipFilesTest::failuresReadInTheInterfaceLanguage_data() {
    // `language` is the object name of the menu action to trigger, and `failure` selects the
    // branch of the test. A %1 in `expected` stays as it is until the test knows the path.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("expected");  // %1: the file
    QTest::newRow("load, German") << "Deutsch1"
                                  << "load"
                                  << "Konnte nicht geöffnet werden: %1: ";
    QTest::newRow("load, English") << "Englisch1"
                                   << "load"
                                   << "Could not be opened: %1: ";
    QTest::newRow("save, Russian") << "Russisch1"
                                   << "save"
                                   << "Не удалось записать: %1: ";
    QTest::newRow("a print-out with an empty box, English") << "Englisch1"
                                                            << "print-out"
                                                            << "'' is not a valid integer value: 2. ";
    QTest::newRow("a tip file over 1 MiB, Russian") << "Russisch1"
                                                    << "load a large file"
                                                    << "Файл %1 больше 1 MiB";
}

void TipFilesTest::failuresReadInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, failure);
    QFETCH(QString, expected);
    FormFixture f;
    QVERIFY(f.start());
    f.find<QAction>(language)->trigger();
    typeRow(f, 0, {"1", "2", "3", "4", "5", "6"}, "-");
    // For "save" the folder "fehlt" does not exist, so writing fails. For the loads the file
    // itself is missing unless the large one is written below.
    const QString path = f.home.filePath(failure == QStringLiteral("save") ? QStringLiteral("fehlt/neu.hlt")
                                                                           : QStringLiteral("fehlt.hlt"));
    FileAnswer answer;
    answer.path = path;
    answerFileDialogs(f, answer);
    // (1 << 20) + 1 is 1,048,577 bytes, one more than 1 MiB: the smallest size that is too large.
    if (failure == QStringLiteral("load a large file"))
        kotest::writeFile(path, QByteArray((1 << 20) + 1, '1'));
    // The prefix covers both "load" and "load a large file"; they differ only in whether the file
    // exists.
    if (failure.startsWith(QStringLiteral("load")))
        QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);
    if (failure == QStringLiteral("save"))
        QTest::mouseClick(f.find<QToolButton>("SpeedButton15"), Qt::LeftButton);
    // The second row begins with a number but has empty boxes after it, so it counts as a tip and
    // the print-out fails on turning an empty text into an integer. It is put straight into the
    // state instead of being typed.
    if (failure == QStringLiteral("print-out")) {
        ko::StatePreset::tips(f.state()).rows[1].boxes = {QStringLiteral("7"), QString(), QString(),
                                                          QString(),           QString(), QString()};
        QTest::mouseClick(f.find<QPushButton>("BitBtn7"), Qt::LeftButton);
    }
    QCOMPARE(f.messages.size(), 1);
    // One expectation has no %1, and arg() without a place marker prints a warning, so the path is
    // filled in only where there is one.
    const QString start = expected.contains(QLatin1String("%1")) ? expected.arg(path) : expected;
    // The message must be longer than the expected beginning: the cause after it varies with the
    // system, so the test asks only that something follows.
    QVERIFY2(f.messages[0].startsWith(start) && f.messages[0].size() > start.size(),
             qPrintable(f.messages[0]));
}

void TipFilesTest::thePrintoutIsWrittenAndOpened() {
    FormFixture f;
    QVERIFY(f.start());
    typeRow(f, 1, {"7", "12", "17", "25", "33", "41"}, "4");
    QTest::mouseClick(f.find<QPushButton>("BitBtn7"), Qt::LeftButton);

    const QString path = QDir(f.home.path()).absoluteFilePath(QStringLiteral("Tipp.txt"));
    // Exactly one URL, and it is the absolute path of the file in the fixture's home folder.
    QCOMPARE(catcher_.opened, QList<QUrl>({QUrl::fromLocalFile(path)}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lines end in CR LF. Splitting at the line feed leaves the carriage return on each line,
    // which is why the expected end of the row below contains "\r".
    QList<QByteArray> lines = file.readAll().split('\n');
    // \xfc is the single byte for "ü" in Latin-1; in UTF-8 it would be two bytes and the
    // comparison would fail.
    QVERIFY(lines.value(0).startsWith("Brandlofs Kugelorakel Tipp f\xfcr "));
    // The filled row has index 1 and is printed as number 2. Its beginning and end are checked
    // separately because the text between them is not fixed here.
    QVERIFY(lines.value(3).startsWith(" 2. "));
    QVERIFY(lines.value(3).endsWith(":  7   12   17   25   33   41  Plus: 4\r"));
    QVERIFY(f.messages.isEmpty());
}

void TipFilesTest::aPrintoutThatCannotBeMadeOpensNothing() {
    FormFixture f;
    QVERIFY(f.start());
    // The third box is empty, which makes the row impossible to print. Neither an opened document
    // nor a half-written Tipp.txt may result.
    typeRow(f, 0, {"7", "12", "", "25", "33", "41"}, "4");
    QTest::mouseClick(f.find<QPushButton>("BitBtn7"), Qt::LeftButton);
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(catcher_.opened.isEmpty());
    QVERIFY(!QFile::exists(f.home.filePath(QStringLiteral("Tipp.txt"))));
}

void TipFilesTest::enteringADrawingWithTheDialog() {
    FormFixture f;
    // The form is the parent and so owns the dialog; the test finds it again as the form's child.
    new TForm3(f.form.get());  // as the program makes it at start-up
    QVERIFY(f.start());
    // The drawing of this date is the template whose numbers the dialog starts with.
    f.find<QDateEdit>("DateTimePicker1")->setDate(QDate(2021, 6, 5));
    auto* button = f.find<QPushButton>("BitBtn8");
    QCOMPARE(button->text(), QStringLiteral("Eingeben"));
    QStringList seen;
    // The click below blocks while the dialog is open. A timer of zero is set beforehand, so that
    // this code runs from the dialog's event loop and can fill it in and confirm it.
    QTimer::singleShot(0, f.form.get(), [&] {
        auto* dialog = f.form->findChild<TForm3*>();
        seen << QString::number(dialog->isVisible()) << dialog->findChild<QLineEdit*>("Edit1")->text();
        dialog->findChild<QSpinBox*>("UpDown1")->setValue(42);  // 3 becomes 42
        dialog->findChild<QDateEdit*>("DateTimePicker1")->setDate(QDate(2021, 6, 7));
        QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(seen, QStringList({"1", "3"}));
    // The new drawing is put in by date, between 5 and 9 June, and so has index 2.
    QCOMPARE(historyDates(f),
             std::vector<double>({day(2021, 6, 2), day(2021, 6, 5), day(2021, 6, 7), day(2021, 6, 9)}));
    const ko::TZiehung entered = f.state().history().snapshot()->records[2];
    // The numbers are stored in rising order: 3, 11, 19, 24, 35, 41 with 3 replaced by 42 becomes
    // 11, 19, 24, 35, 41, 42.
    QCOMPARE(entered.Zahlen, (std::array<uint8_t, 6>{11, 19, 24, 35, 41, 42}));
    QCOMPARE(f.state().shown().Datum1, day(2021, 6, 5));  // the template's drawing is shown again
    QVERIFY(f.messages.isEmpty());
}

void TipFilesTest::aCancelledEntryChangesNothing() {
    FormFixture f;
    QVERIFY(f.start());  // no dialog made at start-up: the page makes its own
    // A QPointer becomes null when its object is deleted, so the test can see after the click that
    // the dialog is gone. It is filled inside the timer, because no dialog exists before.
    QPointer<TForm3> dialog;
    QTimer::singleShot(0, f.form.get(), [&] {
        dialog = f.form->findChild<TForm3*>();
        QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    });
    QTest::mouseClick(f.find<QPushButton>("BitBtn8"), Qt::LeftButton);
    QVERIFY(dialog.isNull());  // made for the entry, gone after it
    // The fixture's history has three drawings: 2, 5 and 9 June.
    QCOMPARE(historyDates(f).size(), size_t(3));
    QVERIFY(f.messages.isEmpty());
}

void TipFilesTest::deletingRemovesTheShownDrawing() {
    FormFixture f;
    QVERIFY(f.start());
    auto* button = f.find<QPushButton>("BitBtn6");
    QCOMPARE(button->text(), QStringLiteral("Löschen"));
    QCOMPARE(button->toolTip(), QStringLiteral("Löschen der aktuell angezeigten Ziehung"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The newest drawing, 9 June, was the one shown after the start, so it is the one removed; the
    // display then falls back to 5 June.
    QCOMPARE(historyDates(f), std::vector<double>({day(2021, 6, 2), day(2021, 6, 5)}));
    QCOMPARE(f.state().shown().Datum1, day(2021, 6, 5));
    // The button deletes at once and asks for no confirmation.
    QVERIFY(f.questions.isEmpty());
}

void TipFilesTest::clickingTheReplayLabelAsksForTheNumber() {
    FormFixture f;
    QVERIFY(f.start());
    const ko::MessageList& m = f.state().messages();
    QStringList asked;
    // The hook reads this by reference, so resetting it later turns the second request into a
    // cancelled one.
    std::optional<QString> reply = QStringLiteral("7");
    f.form->host().textHook = [&](const QString& title, const QString& prompt, const QString& text) {
        asked << title << prompt << text;
        return reply;
    };
    auto* label = f.find<QLabel>("Losnummer");
    QTest::mouseClick(label, Qt::LeftButton);
    // The hook adds title, prompt and initial text in that order. The text is empty the first
    // time, since no number has been entered yet.
    QCOMPARE(asked, QStringList({m.text(54), m.text(12) + ": ", ""}));
    QCOMPARE(label->text(), m.text(12) + ": 7");

    reply.reset();  // cancelled: the number stays
    QTest::mouseClick(label, Qt::LeftButton);
    // The last entry is the initial text of the second request: the dialog offers the number
    // already set.
    QCOMPARE(asked.last(), QStringLiteral("7"));
    QCOMPARE(f.state().tips().LosNr, QStringLiteral("7"));
    QCOMPARE(label->text(), m.text(12) + ": 7");
}

void TipFilesTest::startedWithDAndATipFileLoadsItAndEnds() {
    FormFixture f;
    const QString path = f.home.filePath(QStringLiteral("schein.hlt"));
    kotest::writeFile(path, "5,6,7,8,9,10,2\r\n");
    // The arguments have to be set before start(), which acts on them.
    f.form->setArguments({QStringLiteral("D"), path});
    // The print settings of the play slip come; cancelled, nothing is printed.
    guitest::whenShown<QDialog>([](QDialog* printSettings) { printSettings->reject(); });
    QVERIFY(f.start());
    QCOMPARE(rowShown(f, 0), QStringLiteral("5 6 7 8 9 10 2"));
    // The tip file was loaded, yet the window is not left open: the program ends after the print
    // settings.
    QVERIFY(!f.form->isVisible());
    QVERIFY(f.messages.isEmpty());
}

void TipFilesTest::aLowerCaseDStartsNormally() {
    FormFixture f;
    const QString path = f.home.filePath(QStringLiteral("schein.hlt"));
    kotest::writeFile(path, "5,6,7,8,9,10,2\r\n");
    // The same file and arguments as for the capital "D", apart from the case of the letter. The
    // file is then not loaded and the window stays open.
    f.form->setArguments({QStringLiteral("d"), path});
    QVERIFY(f.start());
    QCOMPARE(rowShown(f, 0), QStringLiteral("      -"));
    QVERIFY(f.form->isVisible());
}

// Ctrl+S, Ctrl+O and Ctrl+P act from every page as the tip page's buttons do, Ctrl+Q as the menu's
// "Schließen"; the buttons' hints and the menu item name the keys.
void TipFilesTest::theUsualKeysLoadSavePrintAndClose() {
    FormFixture f;
    QVERIFY(f.start());
    typeRow(f, 0, {"3", "12", "17", "25", "33", "41"}, "4");
    FileAnswer answer;
    answer.path = f.home.filePath(QStringLiteral("tasten.hlt"));
    answerFileDialogs(f, answer);
    const QStringList hints{f.find<QToolButton>("SpeedButton16")->toolTip(),
                            f.find<QToolButton>("SpeedButton15")->toolTip(),
                            f.find<QPushButton>("SpeedButton12")->toolTip()};
    // The filter keeps the hints that end in " (Strg+O)", " (Strg+S)" or " (Strg+P)"; a count of
    // three means that none of them lacks its key. The hints use the German key name, while the
    // shortcut itself is written as "Ctrl".
    QCOMPARE(hints.filter(QRegularExpression(" \\(Strg\\+[OSP]\\)$")).size(), 3);
    QCOMPARE(f.find<QAction>("Schlieen1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(f.find<QAction>("Schlieen1")->statusTip().endsWith(QStringLiteral("(Strg+Q)")));

    // Leaves the tip page, so the keys are tested away from the buttons they stand for.
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(3);
    f.form->activateWindow();
    // Shortcuts work only in the active window, so the test cannot go on before the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.find<QWidget>("BitBtn8")->setFocus();
    auto press = [&f](Qt::Key key) {
        // A dialog that was open leaves the window to be activated again first.
        f.form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.form.get());
        // After a dialog closes there may be no focus widget; the key then goes to the form
        // itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : f.form.get(), key, Qt::ControlModifier);
    };

    press(Qt::Key_S);
    QCOMPARE(answer.calls, 1);
    QVERIFY(QFile::exists(*answer.path));
    // Clears the row, so that the numbers seen after Ctrl+O can only come from the file.
    f.find<QToolButton>("SpeedButton11")->click();
    QCOMPARE(rowShown(f, 0), QStringLiteral("      -"));
    press(Qt::Key_O);
    QCOMPARE(answer.calls, 2);
    QCOMPARE(rowShown(f, 0), QStringLiteral("3 12 17 25 33 41 4"));

    QString shown;
    // Registered before the key is pressed, because the print settings block until they are
    // closed. Rejecting them means that nothing is printed.
    guitest::whenShown<QDialog>([&shown](QDialog* printSettings) {
        shown = printSettings->objectName();
        printSettings->reject();
    });
    press(Qt::Key_P);
    QCOMPARE(shown, QStringLiteral("Form5"));
    QVERIFY(f.messages.isEmpty());

    QVERIFY(f.form->isVisible());
    // The spy counts how often the menu action is triggered, so the test shows that Ctrl+Q goes
    // through the action exactly once and not merely that the window closes.
    QSignalSpy closing(f.find<QAction>("Schlieen1"), &QAction::triggered);
    press(Qt::Key_Q);
    QCOMPARE(closing.count(), 1);
    QVERIFY(!f.form->isVisible());
}

// Typing the beginning of a tip file's name into the file dialog shows the names that begin so; Down and
// Return take the name and load the file, and the list of names goes with the dialog rather than staying over
// the window, where it would take the next keys.
void TipFilesTest::aNameTypedIntoTheFileDialogLeavesNoListBehind() {
    FormFixture f;
    QVERIFY(f.start());
    typeRow(f, 0, {"3", "12", "17", "25", "33", "41"}, "4");
    // Writes the file directly, without a file dialog, so the dialog under test is the first one
    // opened. The rows are then cleared, and only a successful load can bring them back.
    ko::saveTipFile(f.state().tips().rows, f.home.filePath(QStringLiteral("meine.hlt")));
    f.find<QToolButton>("SpeedButton11")->click();
    // Set inside the dialog and looked at after it has closed; should the list be deleted, the
    // pointer becomes null instead of dangling.
    QPointer<QAbstractItemView> list;
    const QString folder = QDir(f.home.path()).absolutePath();
    guitest::whenShown<QFileDialog>([&list, &folder](QFileDialog* dialog) {
        // The names complete once the dialog has read the folder, which it does in the background.
        auto* files = dialog->findChild<QFileSystemModel*>();
        // Waits up to ten seconds for an entry in the folder. Names typed before the folder has
        // been read would find nothing to complete.
        const bool read = QTest::qWaitFor(
            [files, &folder] { return files && files->rowCount(files->index(folder)) > 0; }, 10000);
        // "fileNameEdit" is the object name that Qt's own file dialog gives its name field; a
        // native system dialog would have no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("mein"));
        list = name->completer()->popup();
        if (read && QTest::qWaitFor([&list] { return list->isVisible(); }, 10000)) {
            // The keys go to the open list, as they would for a user: Down selects the first name
            // and Return takes it.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            // If the folder is not read or no list appears, the dialog is closed so that the click
            // below returns. The row then stays empty and the comparison fails instead of the test
            // hanging.
            dialog->reject();
        }
    });
    QTest::mouseClick(f.find<QToolButton>("SpeedButton16"), Qt::LeftButton);
    QVERIFY2(list, "the dialog offered no names");
    QCOMPARE(rowShown(f, 0), QStringLiteral("3 12 17 25 33 41 4"));
    QVERIFY(!list->isVisible());
    QVERIFY(f.messages.isEmpty());
}

QTEST_MAIN(TipFilesTest)
#include "tst_tipfiles.moc"
