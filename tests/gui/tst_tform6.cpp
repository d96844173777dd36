// The number-choice dialog TForm6: list mode with its weights, right clicks, "&Rechnen", OK by Enter and
// value lists; tip mode in the row editor with "&Zufall".
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "dialogs/TForm6.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"
#include "widgets/NumberCheckBox.h"

using guitest::FormFixture;

namespace {

// Runs `act` on the dialog once it is shown modally; `act` closes it, and a failed check inside it too.
void whenShown(const std::function<void(TForm6*)>& act) {
    // Has to be called before the dialog opens: the call that opens it returns only after it has
    // closed, so the checks run from inside its event loop.
    guitest::whenShown<TForm6>(
        [act](TForm6* dialog) {
            // A failed QCOMPARE or QVERIFY returns from `act` at that point, before the statement
            // that would close the dialog.
            act(dialog);
            // Without this, a failed check would leave the modal dialog open and the test would
            // hang in the call that opened it.
            if (dialog->isVisible()) dialog->reject();
        },
        5);
}

// `n` is the number itself, from 1 to 42, not an index from zero. An unknown number gives a null
// pointer, which the callers here use without a check.
NumberCheckBox* box(QWidget* dialog, int n) {
    return dialog->findChild<NumberCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
}

// Reads the label inside the status bar rather than currentMessage(), because the sentence is
// shown in that label.
QString statusOf(QWidget* dialog) {
    return dialog->findChild<QStatusBar*>("StatusBar1")->findChild<QLabel*>()->text();
}

// Walks the boxes upwards, so expected lists must be in rising order whatever the order of the
// clicks. A number that has a weight but no check, such as 17 in listChoice(), is left out.
QStringList checkedNumbers(QWidget* dialog) {
    QStringList numbers;
    for (int n = 1; n <= 42; ++n)
        if (box(dialog, n)->isChecked()) numbers << QString::number(n);
    return numbers;
}

// Both indexes count from zero: row 3 is the fourth row, the one that "Tipp4Edit" opens. The table
// gives the box's number, so the tests need not know how the boxes are numbered.
QString boxName(int row, int b) { return QStringLiteral("Edit%1").arg(ko::kRowControls[row].boxNumbers[b]); }

// A list shorter than six clears the remaining boxes, since value() gives an empty string past its
// end.
void typeRow(FormFixture& f, int row, const QStringList& numbers) {
    for (int b = 0; b < 6; ++b) f.find<QLineEdit>(boxName(row, b))->setText(numbers.value(b));
}

// Returns the six boxes from left to right, so a comparison also checks the order in which the
// dialog wrote them.
QStringList rowTexts(FormFixture& f, int row) {
    QStringList texts;
    for (int b = 0; b < 6; ++b) texts << f.find<QLineEdit>(boxName(row, b))->text();
    return texts;
}

// A list-mode choice as the calculation hands it over: 7 three times, 12 once, 17 unchecked with weight 2.
ko::NumberChoice listChoice() {
    // The repeats become the weight: three times 7 gives 7 the weight "3", and the single 12 gets
    // "1".
    ko::NumberChoice choice = ko::listModeChoice({7, 7, 7, 12});
    // Sets the weight alone and leaves the check off, so the tests can tell a number with a weight
    // from one that takes part.
    choice.weight[17] = QStringLiteral("2");
    return choice;
}

}  // namespace

// The list-mode tests call choose() directly on a form that was not started. The row-editor and
// "&Zufall" tests need f.start() first, because they open the dialog through the form's own
// buttons and then read its boxes.
class TForm6Test : public QObject {
    Q_OBJECT
private slots:
    void listModeShowsTheWeights();
    void leftAndRightClicksChangeTheWeights();
    void rechnenAndEnterAndAbort_data();
    void rechnenAndEnterAndAbort();
    void aValueListIsSavedAndLoaded();
    void anUnreadableValueListIsReported();
    void theRowEditorWritesTheCheckedNumbers();
    void rowsThirteenAndFourteenUseEverySecondBox();
    void zufallFillsSixNumbers();
};

void TForm6Test::listModeShowsTheWeights() {
    FormFixture f;
    TForm6 dialog(f.form.get());
    ko::NumberChoice choice = listChoice();
    whenShown([&](TForm6* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Welche Zahlen für die Berechnung"));
        QCOMPARE(checkedNumbers(d), QStringList({"7", "12"}));
        QCOMPARE(box(d, 7)->weight(), QStringLiteral("3"));
        QCOMPARE(box(d, 7)->toolTip(), QStringLiteral("3"));
        QCOMPARE(box(d, 17)->toolTip(), QStringLiteral("2"));
        QCOMPARE(box(d, 1)->text(), QStringLiteral("1"));
        // "&Rechnen" lies over OK; "&Zufall" is hidden in list mode.
        QVERIFY(d->findChild<QPushButton*>("BitBtn3")->isVisible());
        QVERIFY(!d->findChild<QPushButton*>("BitBtn4")->isVisible());
        // OK stays the default button although "&Rechnen" lies over it, which is why Enter ends in
        // Ok and not in Rechnen.
        QVERIFY(d->findChild<QPushButton*>("BitBtn1")->isDefault());
        d->reject();
    });
    // The checks above run during this call; it returns when the lambda rejects the dialog.
    QCOMPARE(dialog.choose(choice, f.state(), f.form->host()), ko::NumberChoiceResult::Cancel);
}

void TForm6Test::leftAndRightClicksChangeTheWeights() {
    FormFixture f;
    TForm6 dialog(f.form.get());
    ko::NumberChoice choice = listChoice();
    whenShown([&](TForm6* d) {
        // Left click on the unchecked 17 with weight 2: checked, weight 3, and the sentence.
        QTest::mouseClick(box(d, 17), Qt::LeftButton);
        QVERIFY(box(d, 17)->isChecked());
        QCOMPARE(box(d, 17)->weight(), QStringLiteral("3"));
        QCOMPARE(statusOf(d), QStringLiteral("Die Zahl 17 geht mit der Gewichtung 3 in die Berechnung ein"));
        // Right click on 12 (weight 1): weight 0 and unchecked.
        QTest::mouseClick(box(d, 12), Qt::RightButton);
        QVERIFY(!box(d, 12)->isChecked());
        QCOMPARE(box(d, 12)->weight(), QStringLiteral("0"));
        // The next left click that checks a box subtracts: 20 (weight 0) would rise to 1, but stays
        // unchecked.
        QTest::mouseClick(box(d, 20), Qt::LeftButton);
        QVERIFY(!box(d, 20)->isChecked());
        QCOMPARE(box(d, 20)->weight(), QStringLiteral("0"));
        // The mouse over a box shows its sentence.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(box(d, 7), &enter);
        QCOMPARE(statusOf(d), QStringLiteral("Die Zahl 7 geht mit der Gewichtung 3 in die Berechnung ein"));
        d->reject();
    });
    // `choice` is both input and output: the changed weights and checks are in it afterwards even
    // though the dialog was rejected.
    dialog.choose(choice, f.state(), f.form->host());
    QCOMPARE(choice.weight[17], QStringLiteral("3"));
    QVERIFY(!choice.checked[12]);
}

// `action` is either one of the words "Enter" and "Escape" or the object name of the button to
// click. The result travels as an int, so that the column has a built-in type.
void TForm6Test::rechnenAndEnterAndAbort_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Rechnen") << "BitBtn3" << int(ko::NumberChoiceResult::Rechnen);
    QTest::newRow("Enter is OK") << "Enter" << int(ko::NumberChoiceResult::Ok);
    QTest::newRow("Abbrechen") << "BitBtn2" << int(ko::NumberChoiceResult::Cancel);
    QTest::newRow("Escape") << "Escape" << int(ko::NumberChoiceResult::Cancel);
}

void TForm6Test::rechnenAndEnterAndAbort() {
    QFETCH(QString, action);
    QFETCH(int, result);
    FormFixture f;
    TForm6 dialog(f.form.get());
    ko::NumberChoice choice = listChoice();
    whenShown([&](TForm6* d) {
        // Return is sent to a number box, not to a button: it has to pass up to the dialog, which
        // then presses its default button.
        if (action == QLatin1String("Enter"))
            QTest::keyClick(box(d, 3), Qt::Key_Return);
        else if (action == QLatin1String("Escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->findChild<QPushButton*>(action)->click();
    });
    QCOMPARE(int(dialog.choose(choice, f.state(), f.form->host())), result);
}

void TForm6Test::aValueListIsSavedAndLoaded() {
    FormFixture f;
    const QString path = f.home.filePath("20210612.hlw");
    QString proposed, suffix;
    // Answers in place of the user and notes what the dialog would have proposed. The captured
    // locals have to live until choose() returns.
    f.form->host().fileHook = [&](QFileDialog& fileDialog) -> std::optional<QString> {
        proposed = fileDialog.selectedFiles().value(0);
        suffix = fileDialog.defaultSuffix();
        return path;
    };
    TForm6 dialog(f.form.get());
    ko::NumberChoice choice = listChoice();
    whenShown([&](TForm6* d) {
        d->findChild<QToolButton*>("SpeedButton1")->click();
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("20210612.hlw"));
        QCOMPARE(suffix, QStringLiteral("hlw"));
        // The file has one line for each number from 1 to 42, ended by CR LF. Numbers 1 to 6 have
        // no weight and give six empty lines; the seventh line is the 3 of number 7.
        QByteArray written = kotest::readFile(path);
        QCOMPARE(written.count("\r\n"), 42);
        QVERIFY(written.startsWith("\r\n\r\n\r\n\r\n\r\n\r\n3\r\n"));
        // Change the choice, then load the list back.
        QTest::mouseClick(box(d, 30), Qt::LeftButton);
        QTest::mouseClick(box(d, 7), Qt::LeftButton);
        d->findChild<QToolButton*>("SpeedButton2")->click();
        QCOMPARE(checkedNumbers(d), QStringList({"7", "12"}));
        QCOMPARE(box(d, 7)->weight(), QStringLiteral("3"));
        // 30 had no weight when the list was saved. Loading takes its check away but leaves the 1
        // that the click gave it.
        QCOMPARE(box(d, 30)->weight(), QStringLiteral("1"));
        d->findChild<QPushButton*>("BitBtn3")->click();
    });
    QCOMPARE(dialog.choose(choice, f.state(), f.form->host()), ko::NumberChoiceResult::Rechnen);
    // 17 and 30 still have weights here but are unchecked, so they add nothing to the pool: three
    // times 7 and once 12 remain.
    QCOMPARE(choice.poolFromWeights(), ko::NumberPool({7, 7, 7, 12}));
}

void TForm6Test::anUnreadableValueListIsReported() {
    FormFixture f;
    f.form->host().fileHook = [&](QFileDialog&) -> std::optional<QString> {
        // The folder "missing" was never made, so opening the file fails.
        return f.home.filePath("missing/none.hlw");
    };
    TForm6 dialog(f.form.get());
    ko::NumberChoice choice = listChoice();
    whenShown([&](TForm6* d) {
        d->findChild<QToolButton*>("SpeedButton2")->click();
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(checkedNumbers(d), QStringList({"7", "12"}));  // nothing changed
        d->reject();
    });
    dialog.choose(choice, f.state(), f.form->host());
}

void TForm6Test::theRowEditorWritesTheCheckedNumbers() {
    FormFixture f;
    QVERIFY(f.start());
    typeRow(f, 3, {"5", "11", "19", "28", "33", "40"});
    whenShown([&](TForm6* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("4. ") + f.state().messages().text(24));
        QCOMPARE(checkedNumbers(d), QStringList({"5", "11", "19", "28", "33", "40"}));
        QCOMPARE(box(d, 11)->background(), QColor(255, 255, 0));
        QVERIFY(!d->findChild<QPushButton*>("BitBtn3")->isVisible());
        QVERIFY(d->findChild<QPushButton*>("BitBtn4")->isVisible());
        // One number goes and one comes, so the row still has six. They are written back in rising
        // order: without 11, 19 moves to the second box and 21 takes the third.
        QTest::mouseClick(box(d, 11), Qt::LeftButton);
        QTest::mouseClick(box(d, 21), Qt::LeftButton);
        d->findChild<QPushButton*>("BitBtn1")->click();
    });
    f.find<QToolButton>("Tipp4Edit")->click();
    QCOMPARE(rowTexts(f, 3), QStringList({"5", "19", "21", "28", "33", "40"}));
    // Back in list mode afterwards.
    QCOMPARE(f.state().calculation().Form6.caption, f.state().messages().text(36));
    QVERIFY(f.state().calculation().Form6.rechnenVisible);
}

void TForm6Test::rowsThirteenAndFourteenUseEverySecondBox() {
    FormFixture f;
    QVERIFY(f.start());
    // The two rows get different numbers, so a box read from or written to the wrong row would
    // show up in one of the comparisons below.
    typeRow(f, 12, {"1", "2", "3", "4", "5", "6"});
    typeRow(f, 13, {"10", "20", "30", "31", "32", "33"});
    whenShown([&](TForm6* d) {
        QCOMPARE(checkedNumbers(d), QStringList({"10", "20", "30", "31", "32", "33"}));
        QTest::mouseClick(box(d, 33), Qt::LeftButton);
        QTest::mouseClick(box(d, 42), Qt::LeftButton);
        d->findChild<QPushButton*>("BitBtn1")->click();
    });
    f.find<QToolButton>("SpeedButton20")->click();
    QCOMPARE(rowTexts(f, 13), QStringList({"10", "20", "30", "31", "32", "42"}));
    // The neighbouring row must be unchanged after row 14 has been written.
    QCOMPARE(rowTexts(f, 12), QStringList({"1", "2", "3", "4", "5", "6"}));
}

void TForm6Test::zufallFillsSixNumbers() {
    FormFixture f;
    QVERIFY(f.start());
    QStringList shown;
    whenShown([&](TForm6* d) {
        auto* zufall = d->findChild<QPushButton*>("BitBtn4");
        zufall->click();
        // Every click while the fill runs fixes one more position; the sixth stops it.
        for (int position = 1; position <= 6; ++position) {
            // The caption changes while the event loop runs, so the test waits for it. Clicking
            // before "1 Stopp" appears could fix a position too early and put the count out of
            // step.
            QTRY_COMPARE(zufall->text(), QStringLiteral("%1 Stopp").arg(position));
            zufall->click();
        }
        QCOMPARE(zufall->text(), QStringLiteral("Zufall"));
        shown = checkedNumbers(d);
        // Six checked boxes also mean six different numbers, because a number has one box.
        QCOMPARE(shown.size(), 6);
        QTest::qWait(60);  // the fill has stopped: nothing changes any more
        QCOMPARE(checkedNumbers(d), shown);
        d->findChild<QPushButton*>("BitBtn1")->click();
    });
    f.find<QToolButton>("Tipp1Edit")->click();
    // `shown` was filled inside the dialog. The comparison has to wait until the click on the
    // row's button has returned, when the numbers are in the boxes.
    QCOMPARE(rowTexts(f, 0), shown);
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// at the end of the same file.
QTEST_MAIN(TForm6Test)
#include "tst_tform6.moc"
