// The page "Berechnung": every parameter control bound to the state, the coupling handlers, the settings and
// the charts of its buttons.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/SettingsStore.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

namespace {

// Presses and releases the up or down arrow of a spinner with the mouse.
void clickArrow(QSpinBox* spinner, bool up) {
    // The point lies 6 pixels in from the right edge and 4 from the top or bottom, where the
    // arrows are drawn. It depends on the spinner's real size, so callers first show the window
    // and bring the spinner's tab to the front.
    QPoint arrow(spinner->width() - 6, up ? 4 : spinner->height() - 4);
    QTest::mousePress(spinner, Qt::LeftButton, {}, arrow);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, arrow);
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one builds a fresh FormFixture, so no
// window, state or settings store carries over and the order of the slots does not matter.
class CalculationPageTest : public QObject {
    Q_OBJECT
private slots:
    void everyParameterHasItsControl();
    void controlsWriteTheParameters();
    void theSumSentenceTakesItsWordsFromLabel42();
    void pressingUpDown3BindsUpDown9();
    void theEvenAndOddMinimaStayAtSixTogether();
    void UpDown7ChangingSetsTheBudgetFromThePositionBefore();
    void aStoredValueShowsAndAChangedOneIsStored();
    void aChartButtonOpensTheChartPage();
    void possibleRowsAreCountedIntoPanel1();
};

// A default-constructed Parameters supplies the expected values, and the window is not started, so
// the controls are compared as they stand after construction. A control missing under its name
// ends the whole run, because find() calls qFatal.
void CalculationPageTest::everyParameterHasItsControl() {
    FormFixture f;
    const ko::Parameters designed;
    for (int n = 1; n <= 35; ++n) {
        if (n == 21 || n == 31 || n == 32) continue;  // CheckBox21 is a print setting, 31 and 32 other pages'
        auto* box = f.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(n));
        QCOMPARE(box->isChecked(), designed.CheckBox[n]);
    }
    // The spinners, their edit boxes, ranges and designed positions.
    const std::pair<int, int> edits[] = {{1, 37},  {2, 38},  {3, 39},  {4, 40},  {5, 41},  {6, 42},  {7, 55},
                                         {8, 80},  {9, 88},  {10, 83}, {11, 84}, {12, 85}, {13, 86}, {14, 87},
                                         {15, 89}, {16, 90}, {17, 91}, {18, 92}, {20, 94}, {21, 95}};
    // Each pair is a spinner's number and that of its edit box. UpDown19 is not in the table, so
    // nothing is checked for it.
    for (auto [upDown, edit] : edits) {
        auto* spinner = f.find<QSpinBox>(QStringLiteral("UpDown%1").arg(upDown));
        // The search starts at the spinner, so an edit box of the right name elsewhere in the
        // window does not count.
        QVERIFY(spinner->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(edit)));
        QCOMPARE(spinner->minimum(), ko::Parameters::UpDownMin[upDown]);
        QCOMPARE(spinner->maximum(), ko::Parameters::UpDownMax[upDown]);
        QCOMPARE(spinner->value(), designed.UpDown[upDown]);
    }
    QVERIFY(f.find<QRadioButton>("RadioGroup1Item0")->isChecked());
    QVERIFY(f.find<QRadioButton>("RadioGroup2Item3")->isChecked());
    // The window has not been shown, so isVisible() would be false for any control. isVisibleTo()
    // asks instead whether the box would appear once the form does.
    QVERIFY(!f.find<QCheckBox>("CheckBox35")->isVisibleTo(f.form.get()));
    QCOMPARE(f.find<QCheckBox>("CheckBox34")->text(), QStringLiteral("Tipp ergibt keine "));
    QCOMPARE(f.find<QSpinBox>("UpDown12")->toolTip(),
             QStringLiteral("Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen"));
    auto* pages = f.find<QTabWidget>("PageControl2");
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i) captions << pages->tabText(i);
    QCOMPARE(captions,
             QStringList({"Statistisch", "Schein Optimierung", "Mathematisch", "Glückszahl", "Allgemein"}));
}

// Covers both directions of the binding. A change made in a control reaches the parameters at
// once, while a change made in the state is read from the controls after refresh(). The checks
// also tie the index constants to control names, for example kFrequentBand to UpDown12 and
// kAvoidMonths to CheckBox29.
void CalculationPageTest::controlsWriteTheParameters() {
    FormFixture f;
    f.find<QCheckBox>("CheckBox2")->click();
    QVERIFY(f.state().params().CheckBox[ko::box::kPreferFrequent]);
    f.find<QSpinBox>("UpDown21")->setValue(250);
    QCOMPARE(f.state().params().UpDown[ko::spin::kRecentFirstDrawings], 250);
    f.find<QRadioButton>("RadioGroup1Item2")->click();
    QCOMPARE(f.state().params().RadioGroup1, 2);
    f.find<QSpinBox>("UpDown8")->setValue(6);
    QCOMPARE(f.state().params().UpDown[ko::spin::kRowCount], 6);

    // And the state shows in the controls.
    f.state().setCheckBox(ko::box::kAvoidMonths, true);
    f.state().setUpDown(ko::spin::kFrequentBand, 40);
    f.state().setRadioGroup2(1);
    f.form->refresh();
    QVERIFY(f.find<QCheckBox>("CheckBox29")->isChecked());
    QCOMPARE(f.find<QSpinBox>("UpDown12")->value(), 40);
    QVERIFY(f.find<QRadioButton>("RadioGroup2Item1")->isChecked());
}

void CalculationPageTest::theSumSentenceTakesItsWordsFromLabel42() {
    FormFixture f;
    QCOMPARE(f.find<QLabel>("Label42Part1")->text(), QStringLiteral("Quersummen von"));
    QCOMPARE(f.find<QLabel>("Label42Part2")->text(), QStringLiteral("bis"));
    QCOMPARE(f.find<QLabel>("Label42Part3")->text(), QStringLiteral("im Tipp zulassen"));
    // A translated caption is split again at its gaps.
    f.find<QLabel>("Label42")->setText("Row sums from      to      allowed");
    // The three parts are filled from Label42 on refresh. Only the wide gaps divide the caption:
    // the single spaces inside "Row sums from" stay, so the first part keeps all three words.
    f.form->refresh();
    QCOMPARE(f.find<QLabel>("Label42Part1")->text(), QStringLiteral("Row sums from"));
    QCOMPARE(f.find<QLabel>("Label42Part3")->text(), QStringLiteral("allowed"));
}

// The two spinners limit each other: UpDown3's position becomes UpDown9's maximum, and UpDown9's
// position becomes UpDown3's minimum. The coupling hangs on the mouse, so setValue() serves here
// to move a spinner without triggering it.
void CalculationPageTest::pressingUpDown3BindsUpDown9() {
    FormFixture f;
    QVERIFY(f.start());
    auto* upDown3 = f.find<QSpinBox>("UpDown3");
    auto* upDown9 = f.find<QSpinBox>("UpDown9");
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    f.find<QTabWidget>("PageControl2")->setCurrentIndex(1);
    upDown9->setValue(1);  // typed: not coupled
    QCOMPARE(upDown9->maximum(), 5);
    // The press takes UpDown3 at 2 as it stands, then steps it down to its new minimum.
    clickArrow(upDown3, false);
    // The maximum is 2 and not 1 because the press handler reads UpDown3 before the step. UpDown9
    // stands at 1, which becomes the new minimum that the step from 2 then reaches.
    QCOMPARE(upDown9->maximum(), 2);
    QCOMPARE(upDown3->minimum(), 1);
    QCOMPARE(upDown3->value(), 1);
    // Raising UpDown9 by its arrows, up to UpDown3's position of that press, raises UpDown3's minimum when
    // the mouse is released.
    upDown3->setValue(4);
    clickArrow(upDown9, true);
    QCOMPARE(upDown9->value(), 2);
    QCOMPARE(upDown3->minimum(), 2);
    // UpDown9 already stands at its maximum of 2. Setting UpDown3 to 4 by code did not raise that
    // limit, so a second step up changes nothing.
    clickArrow(upDown9, true);
    QCOMPARE(upDown9->value(), 2);
}

// A row has six numbers, so the two minima together may ask for six at most. Pressing one spinner
// sets its maximum to 6 less the other's position: with UpDown16 at 4, UpDown15 gets 6 - 4 = 2,
// and then UpDown16 gets 6 - 2 = 4.
void CalculationPageTest::theEvenAndOddMinimaStayAtSixTogether() {
    FormFixture f;
    QVERIFY(f.start());
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    f.find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    auto* upDown15 = f.find<QSpinBox>("UpDown15");
    auto* upDown16 = f.find<QSpinBox>("UpDown16");
    upDown16->setValue(4);
    clickArrow(upDown15, true);
    QCOMPARE(upDown15->maximum(), 2);
    QCOMPARE(upDown15->value(), 2);  // the step up from 2 is held at the new maximum
    clickArrow(upDown16, true);
    QCOMPARE(upDown16->maximum(), 4);
    QCOMPARE(upDown16->value(), 4);
}

// LaufMax is a thousand times the position the spinner is leaving, so it trails the parameter by
// one change. Going to 60 gives 50000 from the starting position 50, and going on to 1 gives
// 60000, while the parameter itself already holds 1.
void CalculationPageTest::UpDown7ChangingSetsTheBudgetFromThePositionBefore() {
    FormFixture f;
    auto* upDown7 = f.find<QSpinBox>("UpDown7");
    upDown7->setValue(60);
    QCOMPARE(f.state().calculation().LaufMax, 50000);
    upDown7->setValue(1);
    QCOMPARE(f.state().calculation().LaufMax, 60000);
    QCOMPARE(f.state().params().UpDown[ko::spin::kRunsInThousands], 1);
}

void CalculationPageTest::aStoredValueShowsAndAChangedOneIsStored() {
    FormFixture f;
    const QString file = f.state().settingsFile();
    // What "orakel settings set UpDown12 dword:45" leaves in the store.
    QVERIFY(ko::saveSettingsFile(file, {{"UpDown12", 45}, {"Chekcbox29", 1}, {"RadioGroup1", 2}}));
    // The store has to be written before this call, since the start-up is what brings its values
    // into the controls. The key "Chekcbox29" must keep this spelling to be found.
    QVERIFY(f.start());
    auto* upDown12 = f.find<QSpinBox>("UpDown12");
    QCOMPARE(upDown12->value(), 45);
    QVERIFY(f.find<QCheckBox>("CheckBox29")->isChecked());
    QVERIFY(f.find<QRadioButton>("RadioGroup1Item2")->isChecked());

    upDown12->setValue(60);
    f.find<QCheckBox>("CheckBox30")->click();
    f.find<QSpinBox>("UpDown8")->setValue(5);
    // Closing the window writes the settings, so the file is read back only afterwards. A key that
    // is absent would read as 0 below and fail its comparison.
    QVERIFY(f.form->close());
    ko::SettingsValues stored = ko::loadSettingsFile(file);
    QCOMPARE(ko::findSetting(stored, "UpDown12").value_or(0).toInt(), 60);
    QCOMPARE(ko::findSetting(stored, "Chekcbox30").value_or(0).toInt(), 1);
    QCOMPARE(ko::findSetting(stored, "UpDown8").value_or(0).toInt(), 5);
}

// Between the two buttons the test goes back to tab 1. Without that the chart page would still be
// in front, and the second check would pass even if SpeedButton29 did not switch to it.
void CalculationPageTest::aChartButtonOpensTheChartPage() {
    FormFixture f;
    QVERIFY(f.start());
    auto* pages = f.find<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    // The distribution keeps the page as it is when other buttons run it; this one shows it.
    f.find<QToolButton>("SpeedButton26")->click();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet5"));
    QCOMPARE(f.state().charts().Chart1.points.size(), size_t(42));
    pages->setCurrentIndex(1);
    f.find<QToolButton>("SpeedButton29")->click();  // primes per drawing: 0 to 6
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet5"));
    // A drawing of six numbers can hold 0 to 6 primes, which makes seven bars. QCOMPARE needs both
    // sides to be of the same type, hence the size_t.
    QCOMPARE(f.state().charts().Chart1.points.size(), size_t(7));
}

void CalculationPageTest::possibleRowsAreCountedIntoPanel1() {
    FormFixture f;
    QVERIFY(f.start());
    // Panel 1 is emptied first, so the text found there after the click must come from the button.
    f.state().statusBar().setPanel1(QString());
    f.find<QPushButton>("MoeglicheReihen")->click();
    QVERIFY(!f.find<QLabel>("StatusPanel1")->text().isEmpty());
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), f.state().statusBar().panel1());
    // The count stays beside the button when the next hint takes panel 1, and through a change of language.
    const QString count = f.state().statusBar().panel1();
    QVERIFY2(count.startsWith(QStringLiteral("Mögliche Reihen: ")), qPrintable(count));
    auto* beside = f.find<QLabel>("MoeglicheReihenZahl");
    QCOMPARE(beside->text(), count);
    // The event is sent straight to the button, so the hint appears without moving a real pointer.
    // It replaces the count in panel 1 with the tooltip, and only the label beside the button
    // still shows the count.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.find<QPushButton>("MoeglicheReihen"), &enter);
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), f.find<QPushButton>("MoeglicheReihen")->toolTip());
    QCOMPARE(beside->text(), count);
    f.find<QAction>("Englisch1")->trigger();
    QCOMPARE(beside->text(), count);
}

// Supplies main() with the QApplication that the widgets need, then runs the slots of the class.
QTEST_MAIN(CalculationPageTest)
#include "tst_calculationpage.moc"
