// The system dialog: choosing numbers, the search with its progress and stop, the result with bound and
// price, and "Übernehmen" into the unlocked tip rows and the tip files.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "ProgramWindows.h"
#include "dialogs/TSystemForm.h"
#include "formats/LanguageFiles.h"
#include "formats/TipFile.h"
#include "printing/Price.h"
#include "support/StatePreset.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"

using guitest::FormFixture;

namespace {

// The base brings up the main form and its state; the constructor adds the dialogs as children of
// that form, so the form deletes them and the pointer here owns nothing. It does not call start()
// or prepare(): a test calls what it needs, and prepare() again after it has changed the state the
// dialog should take up.
struct DialogFixture : FormFixture {
    TSystemForm* dialog = nullptr;

    DialogFixture() {
        createDialogs(*form);
        dialog = form->findChild<TSystemForm*>();
        if (!dialog) qFatal("no system dialog");
    }
    void prepare() { dialog->prepare(state(), form->host(), *form); }
    template <class T>
    T* control(const char* name) {
        // Looks for both the type and the object name. A missing control ends the program through
        // qFatal, so callers may use the pointer without a check.
        T* widget = dialog->findChild<T*>(QLatin1String(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QCheckBox* number(int n) {
        // The boxes are told apart by their "number" property. A check box without it reads as 0
        // and so never matches a number from 1 up.
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->property("number").toInt() == n) return box;
        qFatal("no box %d", n);
    }
    // The value shown beside a caption of the result grid.
    QString valueBeside(const char* caption) {
        QWidget* label = control<QLabel>(caption);
        auto* grid = dialog->findChild<QGridLayout*>(QStringLiteral("resultGrid"));
        if (!grid) qFatal("no result grid");
        int row, column, rowSpan, columnSpan;
        // The caption's own place in the grid gives the row, and the value stands in column 1 of
        // it. The test so follows the caption if the rows are rearranged.
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        return qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget())->text();
    }
    // The order counts. The boxes are cleared first because click() toggles, and a number already
    // chosen would be switched off. M is set before T because T may not exceed M, and a T of 4
    // would run against an older M of 3.
    void choose(const std::vector<int>& numbers, int t, int m, int effort) {
        button("ClearButton")->click();
        for (int n : numbers) number(n)->click();
        control<QSpinBox>("MSpin")->setValue(m);
        control<QSpinBox>("TSpin")->setValue(t);
        control<QSpinBox>("EffortSpin")->setValue(effort);
    }
    // Clicks "Berechnen" and waits for the result.
    bool calculate(int timeoutMs = 20000) {
        // The spy must exist before the click, or an early signal would be lost. wait() only
        // reports a signal that comes after it starts, so the count covers one sent during the
        // click.
        QSignalSpy finished(dialog, &TSystemForm::searchFinished);
        button("CalculateButton")->click();
        return finished.wait(timeoutMs) || finished.count() > 0;
    }
};

std::vector<int> range(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
}

// An empty box becomes 0, so a row with gaps does not pass for a full one.
std::vector<int> rowNumbers(const std::array<QString, 6>& boxes) {
    std::vector<int> numbers;
    for (const QString& box : boxes) numbers.push_back(box.toInt());
    return numbers;
}

}  // namespace

// The search runs beside the window and reports through searchFinished, so tests wait for that
// signal before they read the result. Tests that need the menu, the tip page or the tip rows call
// start(); those that need only the dialog get by with prepare().
class TestWheelDialog : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMenuAndTheTipPage();
    void presetsFromThePoolAndTheTips();
    void inputDecidesWhetherTheSearchCanStart_data();
    void inputDecidesWhetherTheSearchCanStart();
    void smallSystemShowsRowsBoundAndPrice();
    void stopEndsTheSearchWithAValidSet();
    void closingStopsTheSearchFirst();
    void applyFillsUnlockedRowsAndWritesFiles();
    void applyIntoAFolderThatCannotBeWrittenChangesNoRow();
    void mnemonicsAreUniqueInEveryLanguage_data();
    void mnemonicsAreUniqueInEveryLanguage();
};

void TestWheelDialog::opensFromTheMenuAndTheTipPage() {
    DialogFixture f;
    QVERIFY(f.start());
    for (QString source : {QStringLiteral("menu"), QStringLiteral("page")}) {
        // Reset for each way in, so the second cannot pass on the success of the first.
        bool shown = false;
        // Set up before the dialog is opened, because the callback has to run while it is showing.
        // reject() closes it again for the next round.
        guitest::whenShown<TSystemForm>([&](TSystemForm* dialog) {
            shown = true;
            dialog->reject();
        });
        if (source == u"menu")
            f.find<QAction>(QStringLiteral("System1"))->trigger();
        else
            f.find<QPushButton>(QStringLiteral("SystemButton"))->click();
        QVERIFY2(shown, qPrintable(source));
    }
}

void TestWheelDialog::presetsFromThePoolAndTheTips() {
    DialogFixture f;
    QVERIFY(f.start());
    f.prepare();
    // No calculation has run since the start.
    QVERIFY(!f.button("FromPoolButton")->isEnabled());

    // The pool is put into the state without running a calculation. It is unsorted and holds 3 and
    // 17 twice; the choice must come out sorted, with each number once.
    ko::StatePreset::calculation(f.state()).calculationPool = {17, 3, 17, 42, 3, 8};
    f.prepare();
    QVERIFY(f.button("FromPoolButton")->isEnabled());
    f.button("FromPoolButton")->click();
    QCOMPARE(f.dialog->chosenNumbers(), (std::vector<int>{3, 8, 17, 42}));

    // The rows are emptied first, so that only the two set below supply numbers.
    for (auto& row : ko::StatePreset::tips(f.state()).rows) row.boxes = {};
    ko::StatePreset::tips(f.state()).rows[0].boxes = {"1", "2", "3", "4", "5", "6"};
    ko::StatePreset::tips(f.state()).rows[5].boxes = {"6", "7", "", "40", "", ""};
    // There is no prepare() in between, so the button has to read the tips at the moment of the
    // click. The choice is replaced, not extended: 17 and 42 from the pool are gone, the 6 found
    // in both rows appears once, and empty boxes add nothing.
    f.button("FromTipsButton")->click();
    QCOMPARE(f.dialog->chosenNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 40}));
}

void TestWheelDialog::inputDecidesWhetherTheSearchCanStart_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("m");
    QTest::addColumn<bool>("startable");
    QTest::addColumn<QString>("bound");
    QTest::newRow("six numbers") << 6 << 3 << 3 << false << QString();
    // A row of six leaves out one of the seven numbers, and five drawn numbers leave out two. For
    // each such pair some row must leave out one of the two, which takes six different rows.
    QTest::newRow("seven numbers") << 7 << 5 << 5 << true << QStringLiteral("6");
    // Plain counting gives less: 8 numbers have 56 triples and a row covers 20 of them, so 3 rows.
    // The bound shown is the sharper 4.
    QTest::newRow("eight, 3 if 3") << 8 << 3 << 3 << true << QStringLiteral("4");
    // For 6 if 6 a row covers only itself, so all 5,245,786 rows would be needed. The bound is
    // still shown although the search cannot start. The expected text comes from the same
    // function, so this case checks the display and not the sum.
    QTest::newRow("bound over 100000")
        << 42 << 6 << 6 << false << QString::number(ko::wheelLowerBound(42, {6, 6}));
}

void TestWheelDialog::inputDecidesWhetherTheSearchCanStart() {
    QFETCH(int, count);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(bool, startable);
    QFETCH(QString, bound);
    DialogFixture f;
    f.prepare();
    f.choose(range(1, count), t, m, 5);
    // Makes sure the spinners took the values as given. A corrected value would mean that the
    // checks below judge another case.
    QCOMPARE(f.control<QSpinBox>("TSpin")->value(), t);
    QCOMPARE(f.control<QSpinBox>("MSpin")->value(), m);
    QCOMPARE(f.button("CalculateButton")->isEnabled(), startable);
    QCOMPARE(f.valueBeside("BoundLabel"), bound);
}

void TestWheelDialog::smallSystemShowsRowsBoundAndPrice() {
    DialogFixture f;
    f.prepare();
    // T never exceeds M: lowering M below T takes T with it.
    f.choose({2, 5, 11, 19, 23, 30, 36, 41}, 4, 4, 5);
    f.control<QSpinBox>("MSpin")->setValue(3);
    QCOMPARE(f.control<QSpinBox>("TSpin")->value(), 3);
    QVERIFY(f.calculate());
    const auto& result = f.dialog->result();
    QVERIFY(result.has_value());
    QCOMPARE(result->numbers, (std::vector<int>{2, 5, 11, 19, 23, 30, 36, 41}));
    QCOMPARE(result->guarantee.t, 3);
    QCOMPARE(result->guarantee.m, 3);
    // The search may return more rows than the bound of 4, so no fixed count is expected. The rows
    // are tested against the guarantee itself, and the count and price shown are compared with the
    // result.
    QVERIFY(ko::wheelMeetsGuarantee(result->numbers, result->rows, result->guarantee));
    const int rows = static_cast<int>(result->rows.size());
    QCOMPARE(f.valueBeside("RowsLabel"), QString::number(rows));
    QCOMPARE(f.valueBeside("BoundLabel"), QStringLiteral("4"));
    // Each row costs 150 in the unit the formatter takes, so 4 rows would be 600.
    QCOMPARE(f.valueBeside("PriceLabel"), ko::formatPricePlain(rows * 150));
    auto* list = f.control<QListWidget>("RowsList");
    QCOMPARE(list->count(), rows);
    QCOMPARE(list->item(0)->text().split(u' ').size(), 6);
    QVERIFY(f.button("ApplyButton")->isEnabled());
    QVERIFY(f.button("CalculateButton")->isEnabled());
    QVERIFY(!f.button("StopButton")->isEnabled());
}

void TestWheelDialog::stopEndsTheSearchWithAValidSet() {
    DialogFixture f;
    f.prepare();
    f.choose(range(10, 29), 4, 4, 10);  // far longer than the test waits
    QSignalSpy finished(f.dialog, &TSystemForm::searchFinished);
    f.button("CalculateButton")->click();
    QVERIFY(f.dialog->searchRunning());
    QVERIFY(f.button("StopButton")->isEnabled());
    QVERIFY(!f.button("CalculateButton")->isEnabled());
    QVERIFY(!f.number(10)->isEnabled());
    // The window stays responsive while the search runs, and the search keeps the numbers it started with.
    QTest::qWait(300);
    // setChecked works on a disabled box, where click() would do nothing. The 40 must not turn up
    // in the result, which keeps 10 to 29.
    f.number(40)->setChecked(true);
    f.button("StopButton")->click();
    QVERIFY(finished.wait(10000) || finished.count() == 1);
    const auto& result = f.dialog->result();
    QVERIFY(result.has_value());
    // Stopped does not mean incomplete: the rows handed over must still meet the full guarantee,
    // checked below.
    QVERIFY(result->stopped);
    QCOMPARE(result->numbers, range(10, 29));
    QVERIFY(ko::wheelMeetsGuarantee(result->numbers, result->rows, result->guarantee));
    QCOMPARE(f.control<QListWidget>("RowsList")->count(), static_cast<int>(result->rows.size()));
    QVERIFY(f.number(10)->isEnabled());
}

void TestWheelDialog::closingStopsTheSearchFirst() {
    DialogFixture f;
    f.prepare();
    // The dialog has to be visible first, or the check after closing would hold without any
    // closing.
    f.dialog->show();
    f.choose(range(10, 29), 4, 4, 10);
    f.button("CalculateButton")->click();
    QVERIFY(f.dialog->searchRunning());
    QTest::qWait(100);
    f.button("CloseButton")->click();
    QVERIFY(!f.dialog->isVisible());
    // Checked straight after the click with no waiting, so closing must itself see the search to
    // its end before it returns. The stopped result stays available.
    QVERIFY(!f.dialog->searchRunning());
    QVERIFY(f.dialog->result().has_value());
    QVERIFY(f.dialog->result()->stopped);
}

void TestWheelDialog::applyFillsUnlockedRowsAndWritesFiles() {
    DialogFixture f;
    QVERIFY(f.start());
    // Row 2 is locked and keeps its numbers; leftover files of an earlier, longer system stay as they are.
    ko::StatePreset::tips(f.state()).rows[1].boxes = {"1", "2", "3", "4", "5", "6"};
    // Rows count from zero here, so index 1 is row 2.
    f.state().setLocked(1, true);
    // An unlocked row with old numbers, which the system has to overwrite.
    ko::StatePreset::tips(f.state()).rows[7].boxes = {"41", "42", "", "", "", ""};
    QTemporaryDir folder;
    f.prepare();
    QCOMPARE(f.control<QLineEdit>("FolderEdit")->text(), QDir::toNativeSeparators(f.state().Home));
    // A folder other than the preset one, so that a file written to the home folder by mistake is
    // found below.
    f.control<QLineEdit>("FolderEdit")->setText(QDir::toNativeSeparators(folder.path()));
    f.choose(range(21, 30), 4, 4, 1);
    QVERIFY(f.calculate());
    // A copy, so that the comparisons after "Übernehmen" do not depend on what the dialog does
    // with its result.
    const std::vector<ko::WheelRow> rows = f.dialog->result()->rows;
    // The checks below need exactly two files. With 20 rows, the first holds 14 and the second 6,
    // followed by 8 empty ones.
    QVERIFY2(rows.size() > 14 && rows.size() <= 28, qPrintable(QString::number(rows.size())));
    f.button("ApplyButton")->click();
    QVERIFY(f.messages.isEmpty());

    // The unlocked rows in row order hold the first thirteen rows of the system.
    size_t next = 0;
    for (int r = 0; r < 14; ++r) {
        if (r == 1) {
            QCOMPARE(rowNumbers(f.state().tips().rows[r].boxes), (std::vector<int>{1, 2, 3, 4, 5, 6}));
            continue;
        }
        // next moves on only for unlocked rows: row 0 gets the first row of the system, row 1 is
        // passed over, and row 2 gets the second.
        const ko::WheelRow& row = rows[next++];
        QCOMPARE(rowNumbers(f.state().tips().rows[r].boxes), std::vector<int>(row.begin(), row.end()));
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("Edit%1").arg(ko::kRowControls[r].boxNumbers[0]))->text(),
                 QString::number(row[0]));
    }
    // Every row of the system is in the files, fourteen to a file, the last one filled up with empty rows.
    std::vector<ko::WheelRow> inFiles;
    for (int file = 1; file <= 2; ++file) {
        auto lines = ko::readTipFile(folder.filePath(QStringLiteral("System-%1.hlt").arg(file)));
        for (const ko::TipLine& line : lines) {
            // An empty first box marks a row that only fills up the file.
            if (line.boxes[0].isEmpty()) continue;
            ko::WheelRow row;
            for (int b = 0; b < 6; ++b) row[b] = line.boxes[b].toInt();
            inFiles.push_back(row);
        }
    }
    // Compares order as well as content. The locked row takes no row away from the files, though
    // it leaves room for only thirteen on the page.
    QVERIFY(inFiles == rows);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("System-3.hlt"))));
    QVERIFY(!QFile::exists(f.home.filePath(QStringLiteral("System-1.hlt"))));
    // The dialog says what was written.
    auto* writtenGrid = f.dialog->findChild<QGridLayout*>(QStringLiteral("writtenGrid"));
    QString written = qobject_cast<QLabel*>(writtenGrid->itemAtPosition(0, 1)->widget())->text();
    QVERIFY2(
        written.contains(QStringLiteral("System-1.hlt")) && written.contains(QStringLiteral("System-2.hlt")),
        qPrintable(written));
}

void TestWheelDialog::applyIntoAFolderThatCannotBeWrittenChangesNoRow() {
    DialogFixture f;
    QVERIFY(f.start());
    ko::StatePreset::tips(f.state()).rows[0].boxes = {"7", "14", "21", "28", "35", "42"};
    f.prepare();
    // A file stands where the folder should be.
    QString notAFolder = f.home.filePath(QStringLiteral("plain"));
    kotest::writeFile(notAFolder, QByteArray("x"));
    f.control<QLineEdit>("FolderEdit")->setText(notAFolder);
    f.choose(range(1, 8), 3, 3, 1);
    QVERIFY(f.calculate());
    f.button("ApplyButton")->click();
    QCOMPARE(f.messages.size(), 1);
    // The row is unchanged after the failed write, so the files must be dealt with before the tip
    // rows are touched.
    QCOMPARE(rowNumbers(f.state().tips().rows[0].boxes), (std::vector<int>{7, 14, 21, 28, 35, 42}));
}

void TestWheelDialog::mnemonicsAreUniqueInEveryLanguage_data() {
    QTest::addColumn<QString>("menuItem");
    for (const ko::Language& language : ko::kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.menuItem);
}

// Alt and a letter reaches one control of the dialog, and one item of the menu bar, in every language.
void TestWheelDialog::mnemonicsAreUniqueInEveryLanguage() {
    QFETCH(QString, menuItem);
    DialogFixture f;
    QVERIFY(f.start());
    // Switches the language through its menu item, as a user would; a message here would mean the
    // switch did not go smoothly.
    f.find<QAction>(menuItem)->trigger();
    QVERIFY(f.messages.isEmpty());
    auto keyOf = [](const QString& text) { return QKeySequence::mnemonic(text); };
    QMap<QKeySequence, QString> dialogKeys;
    QStringList clashes;
    // Clashes are collected and not reported one at a time, so a failure names them together. The
    // dialog and the menu bar have separate key lists, because the same letter may serve in both.
    auto add = [&](QMap<QKeySequence, QString>& keys, const QString& text) {
        QKeySequence key = keyOf(text);
        if (key.isEmpty()) return;
        if (keys.contains(key)) clashes << keys[key] + " / " + text;
        keys[key] = text;
    };
    for (QAbstractButton* button : f.dialog->findChildren<QAbstractButton*>())
        add(dialogKeys, button->text());
    // A label's letter leads somewhere only if the label has a buddy to take the focus, so others
    // are left out.
    for (QLabel* label : f.dialog->findChildren<QLabel*>())
        if (label->buddy()) add(dialogKeys, label->text());
    QMap<QKeySequence, QString> menuKeys;
    for (QAction* action : f.form->menuBar()->actions()) add(menuKeys, action->text());
    QVERIFY(!keyOf(f.find<QAction>(QStringLiteral("System1"))->text()).isEmpty());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    // A control that lost its letter in a translation causes no clash. The fixed count of twelve
    // different keys is what catches it.
    QCOMPARE(dialogKeys.size(), 12);
}

QTEST_MAIN(TestWheelDialog)
#include "tst_wheeldialog.moc"
