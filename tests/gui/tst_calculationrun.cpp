// The tip calculation from the window: started and stopped by its button, only the stop live while it runs,
// the list-mode dialog, and a close of the window during a run.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "dialogs/TForm6.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"

using guitest::FormFixture;

namespace {

// Parameters no row can pass (at least six primes and six even numbers), so the run goes on until stopped.
void makeEndless(FormFixture& f) {
    // The two demands exclude each other: 2 is the only even prime, so at most one of the six
    // numbers of a row can count for both.
    f.find<QSpinBox>("UpDown7")->setValue(30000);
    f.find<QCheckBox>("CheckBox22")->setChecked(true);
    f.find<QSpinBox>("UpDown10")->setValue(6);
    f.find<QCheckBox>("CheckBox25")->setChecked(true);
    f.find<QSpinBox>("UpDown15")->setValue(6);
}

// Runs `act` once the calculation is under way.
void whileRunning(FormFixture& f, const std::function<void()>& act) {
    // Call this before the click that starts the run, because that click returns only when the run
    // is over. The condition refers to `f`, which must outlive the wait.
    guitest::whenReady([&f] { return f.state().calculationRunning(); }, act, 1);
}

QStringList rowNumbers(FormFixture& f, int row) {
    QStringList numbers;
    for (int b = 0; b < 6; ++b) numbers << f.state().tips().rows[row].boxes[b];
    return numbers;
}

}  // namespace

class CalculationRunTest : public QObject {
    Q_OBJECT
private slots:
    void theButtonComputesTheRows();
    void theSameSeedGivesTheSameRows();
    void whileItRunsOnlyTheStopIsLive();
    void theMenuItemStopsToo();
    void closingTheWindowStopsTheRunBeforeTheSettingsAreWritten();
    void theListModeDialogComesBeforeTheRows();
};

void CalculationRunTest::theButtonComputesTheRows() {
    FormFixture f;
    QVERIFY(f.start());
    f.find<QSpinBox>("UpDown8")->setValue(6);
    f.find<QPushButton>("BitBtn4")->click();
    QVERIFY(!f.state().calculationRunning());
    for (int row = 0; row < 6; ++row) QVERIFY(!f.state().tips().rows[row].boxes[5].isEmpty());
    QVERIFY(f.state().tips().rows[6].boxes[0].isEmpty());
    QCOMPARE(f.find<QLineEdit>("Edit1")->text(), f.state().tips().rows[0].boxes[0]);
    QCOMPARE(f.find<QPushButton>("BitBtn4")->text(), QStringLiteral("Tipps be&rechnen"));
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), f.state().messages().text(26));
    QCOMPARE(f.find<QTabWidget>("PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
}

void CalculationRunTest::theSameSeedGivesTheSameRows() {
    FormFixture f;
    QVERIFY(f.start());
    // Answers the text prompt of SpeedButton13 with "123", so that no dialog opens and waits for
    // input.
    f.form->host().textHook = [](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("123"));
    };
    std::vector<QStringList> runs;
    for (int run = 0; run < 2; ++run) {
        // The seed is entered again before each run, so that both start from the same point of the
        // random sequence.
        f.find<QPushButton>("SpeedButton13")->click();
        QVERIFY(f.find<QLabel>("StatusPanel1")->text().endsWith(QStringLiteral(" 123")));
        f.find<QPushButton>("BitBtn4")->click();
        QStringList rows;
        // All 14 rows are compared, including those beyond the row count, so that a row filled in
        // one run only would show as well.
        for (int row = 0; row < 14; ++row) rows << rowNumbers(f, row).join(u' ');
        runs.push_back(rows);
    }
    QCOMPARE(runs[0], runs[1]);
    // Two runs without any result would be equal too. Six empty boxes join to five spaces, hence
    // the trim before the check for empty.
    QVERIFY(!runs[0][0].trimmed().isEmpty());
}

void CalculationRunTest::whileItRunsOnlyTheStopIsLive() {
    FormFixture f;
    QVERIFY(f.start());
    makeEndless(f);
    auto* button = f.find<QPushButton>("BitBtn4");
    bool checked = false;
    whileRunning(f, [&] {
        checked = true;
        QCOMPARE(button->text(), f.state().messages().text(16));
        QVERIFY(button->isEnabled());
        QVERIFY(f.find<QAction>("Berechnen1")->isEnabled());
        QVERIFY(!f.find<QAction>("Aktualisieren1")->isEnabled());
        QVERIFY(!f.find<QLineEdit>("Edit1")->isEnabled());
        QVERIFY(!f.find<QSpinBox>("UpDown8")->isEnabled());
        QVERIFY(!f.find<QCheckBox>("CheckBox16")->isEnabled());
        QVERIFY(!f.find<QCheckBox>("CheckBox2")->isEnabled());
        QVERIFY(!f.find<QPushButton>("SpeedButton13")->isEnabled());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The page tabs stay live.
        QVERIFY(f.find<QTabWidget>("PageControl1")->tabBar()->isEnabled());
        // The status panel follows the attempts.
        QVERIFY(f.find<QLabel>("StatusPanel1")->text().contains(QStringLiteral("QS:")));
        button->click();
    });
    button->click();
    QVERIFY(checked);
    QVERIFY(!f.state().calculationRunning());
    QCOMPARE(button->text(), QStringLiteral("Tipps be&rechnen"));
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), f.state().messages().text(26));
    QVERIFY(f.find<QLineEdit>("Edit1")->isEnabled());
    QVERIFY(f.find<QCheckBox>("CheckBox2")->isEnabled());
    QVERIFY(f.find<QAction>("Aktualisieren1")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(f.state().tips().rows[0].boxes[0].isEmpty());
}

void CalculationRunTest::theMenuItemStopsToo() {
    FormFixture f;
    QVERIFY(f.start());
    makeEndless(f);
    // Stops by the keyboard, Ctrl+R sent to the form, while the start below goes through the
    // action itself; both have to lead to the same toggle.
    whileRunning(f, [&] { QTest::keyClick(f.form.get(), Qt::Key_R, Qt::ControlModifier); });
    f.find<QAction>("Berechnen1")->trigger();
    QVERIFY(!f.state().calculationRunning());
    QCOMPARE(f.find<QPushButton>("BitBtn4")->text(), QStringLiteral("Tipps be&rechnen"));
}

void CalculationRunTest::closingTheWindowStopsTheRunBeforeTheSettingsAreWritten() {
    FormFixture f;
    QVERIFY(f.start());
    makeEndless(f);
    const QString file = f.state().settingsFile();
    bool closedAtOnce = true;
    whileRunning(f, [&] {
        closedAtOnce = f.form->close();
        QVERIFY(!QFile::exists(file));
    });
    f.find<QPushButton>("BitBtn4")->click();
    QVERIFY(!closedAtOnce);
    QVERIFY(!f.state().calculationRunning());
    QVERIFY(!f.form->isVisible());
    QVERIFY(QFile::exists(file));
}

void CalculationRunTest::theListModeDialogComesBeforeTheRows() {
    FormFixture f;
    QVERIFY(f.start());
    f.find<QCheckBox>("CheckBox20")->setChecked(true);
    f.find<QCheckBox>("CheckBox14")->setChecked(false);
    f.find<QCheckBox>("CheckBox10")->setChecked(false);
    f.find<QSpinBox>("UpDown8")->setValue(2);
    bool shown = false;
    guitest::whenShown<TForm6>(
        [&](TForm6* dialog) {
            shown = true;
            // The plain pool: 1 twice, every other number once; the normal cursor while the dialog is open.
            QCOMPARE(dialog->findChild<QWidget*>("CheckBox1")->toolTip(), QStringLiteral("2"));
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
            dialog->reject();
        },
        5);
    f.find<QPushButton>("BitBtn4")->click();
    QVERIFY(shown);
    // Left without OK or "&Rechnen": no row is computed.
    QVERIFY(f.state().tips().rows[0].boxes[0].isEmpty());
    QCOMPARE(f.find<QPushButton>("BitBtn4")->text(), QStringLiteral("Tipps be&rechnen"));
}

QTEST_MAIN(CalculationRunTest)
#include "tst_calculationrun.moc"
