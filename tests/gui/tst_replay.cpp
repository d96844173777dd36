// "Tipps in DB suchen" and the two historical analyses from the window: the questions, the reports opened,
// only the stop live while they run, the stop by Escape and by the calculate button, and a close during a
// run.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"
#include "support/gui/UrlCatcher.h"

using guitest::FormFixture;

namespace {

// Wednesdays and Saturdays from 1990 on, six different numbers each: long enough for a run to be stopped.
std::vector<ko::TZiehung> longHistory(int count) {
    // The fixed seed gives every run of the tests the same history.
    ko::RandomGenerator random;
    random.seed(1990);
    std::vector<ko::TZiehung> records;
    QDate date(1990, 3, 17);
    // 17 March 1990 is a Saturday, so the dates go on with Wednesday the 21st (+4) and Saturday
    // the 24th (+3). A new start date has to be a Wednesday or Saturday too. 3000 records reach to
    // 12 December 2018.
    for (int i = 0; i < count; ++i, date = date.addDays(date.dayOfWeek() == Qt::Saturday ? 4 : 3)) {
        std::array<uint8_t, 6> numbers{};
        // k moves on only when the number is not among the first k, so a duplicate is drawn again.
        // The zeros from k on are not searched, and the numbers stay in the order drawn.
        for (int k = 0; k < 6;) {
            auto n = static_cast<uint8_t>(random.next(42) + 1);
            if (std::find(numbers.begin(), numbers.begin() + k, n) == numbers.begin() + k) numbers[k++] = n;
        }
        records.push_back(guitest::drawing(date, numbers, 0, static_cast<uint8_t>(random.next(6) + 1)));
    }
    return records;
}

// The question is put while the click is being handled, so the answer has to be in place before
// it.
void answerText(FormFixture& f, const QString& text) {
    f.form->host().textHook = [text](const QString&, const QString&, const QString&) {
        return std::optional<QString>(text);
    };
}

// Runs `act` once the run is under way and has shown its progress.
void whileRunning(FormFixture& f, const std::function<void()>& act) {
    // Call this before the click that starts the run: that click() returns only when the run is
    // over, so `act` has to be called from within it. The fixture is held by reference and must
    // outlive the run.
    guitest::whenReady(
        [&f] { return f.state().replayRunning() && f.find<QProgressBar>("ReplayProgress")->isVisible(); },
        act, 1);
}

}  // namespace

// The tests that let a run finish use the fixture's own history; those that stop one use 3000
// drawings, so that the run is still going when the callback comes.
class ReplayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theSearchAsksAndNoEndsIt();
    void theParameterAnalysisOpensItsReport();
    void theDrawingNumberAnalysisOpensItsReport();
    void whileItRunsOnlyTheStopIsLiveAndEscapeStops();
    void theCalculateButtonStopsToo();
    void closingTheWindowStopsTheRun();

private:
    // A member, because the URL handler points to it and it has to outlive each registration. It
    // is shared by the tests, so init() empties it.
    guitest::UrlCatcher catcher_;
};

void ReplayTest::init() {
    catcher_.opened.clear();
    // Takes over file URLs only; "open" is the name of the slot Qt calls with each of them.
    QDesktopServices::setUrlHandler("file", &catcher_, "open");
}

// Qt Test calls this after a failed test too, so the handler does not stay registered.
void ReplayTest::cleanup() { QDesktopServices::unsetUrlHandler("file"); }

void ReplayTest::theSearchAsksAndNoEndsIt() {
    FormFixture f;
    QVERIFY(f.start());
    // Entered from high to low: Edit1 showing 1 afterwards means that the row has been put in
    // ascending order.
    for (int b = 0; b < 6; ++b) f.state().setBoxText(0, b, QString::number(QList{12, 11, 10, 3, 2, 1}[b]));
    f.state().setDateTimePicker2(ko::dayCount(QDate(2021, 1, 1)));
    answerText(f, "6");
    f.answer = false;
    f.find<QToolButton>("SpeedButton4")->click();
    // The whole list is compared, so a search that asked again after the no would fail here.
    QCOMPARE(f.questions,
             (QStringList{f.state().messages().text(8),
                          f.state().messages().text(6) + "02.06.2021   " + f.state().messages().text(7)}));
    // The drawing where it ended is shown, the rows checked against it.
    QVERIFY(f.find<QLabel>("Label35")->text().startsWith("Mi 02.06.21"));
    QCOMPARE(f.find<QLineEdit>("Edit1")->text(), QStringLiteral("1"));
    QCOMPARE(f.find<QLabel>("Label22")->text(), QStringLiteral("6"));
    QCOMPARE(f.find<QPushButton>("BitBtn4")->text(), QStringLiteral("Tipps be&rechnen"));
    // The pointer is null once no override is left, so the wait cursor has been taken back.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(catcher_.opened.isEmpty());
}

void ReplayTest::theParameterAnalysisOpensItsReport() {
    FormFixture f;
    QVERIFY(f.start());
    f.find<QCheckBox>("CheckBox20")->setChecked(true);
    f.state().setDateTimePicker1(ko::dayCount(QDate(2021, 6, 2)));
    f.form->refresh();
    answerText(f, "42");
    f.find<QPushButton>("BitBtn9")->click();
    const QString report = QDir(f.home.path()).absoluteFilePath("Test.txt");
    QCOMPARE(catcher_.opened, QList<QUrl>{QUrl::fromLocalFile(report)});
    QVERIFY(QFile::exists(report));
    // The box is off during a run, as the Escape test checks, so the run has to put it back.
    QVERIFY(f.find<QCheckBox>("CheckBox20")->isChecked());
    QVERIFY(f.messages.isEmpty());
}

void ReplayTest::theDrawingNumberAnalysisOpensItsReport() {
    FormFixture f;
    QVERIFY(f.start());
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(3);
    f.state().setDateTimePicker1(ko::dayCount(QDate(2021, 6, 2)));
    for (int b = 0; b < 6; ++b) f.state().setBoxText(0, b, QString::number(b + 20));
    f.state().setLuckyText(0, "5");
    f.form->refresh();
    answerText(f, "6");
    f.find<QPushButton>("BitBtn19")->click();
    QCOMPARE(catcher_.opened,
             QList<QUrl>{QUrl::fromLocalFile(QDir(f.home.path()).absoluteFilePath("Test.rtf"))});
    // The click was made on page 3, so the run itself brought this tab to the front.
    QCOMPARE(f.find<QTabWidget>("PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    // Row 1 is the user's again, not the numbers analysed last (those of 5 June, 41 the last of them).
    QCOMPARE(f.find<QLineEdit>("Edit6")->text(), QStringLiteral("25"));
    QCOMPARE(f.find<QLineEdit>("Edit1")->text(), QStringLiteral("20"));
    QCOMPARE(f.state().tips().rows[0].lucky, QStringLiteral("5"));
}

void ReplayTest::whileItRunsOnlyTheStopIsLiveAndEscapeStops() {
    FormFixture f(longHistory(3000));
    QVERIFY(f.start());
    f.find<QCheckBox>("CheckBox20")->setChecked(true);
    // Starting at the first record leaves the whole history ahead of the run.
    f.state().setDateTimePicker1(ko::dayCount(QDate(1990, 3, 17)));
    f.form->refresh();
    answerText(f, "7");
    bool checked = false;
    whileRunning(f, [&] {
        // Set before the checks, because a failing one leaves only this lambda: `checked` then
        // still tells that the callback came, but Escape is not pressed and the run goes on.
        checked = true;
        QCOMPARE(f.find<QPushButton>("BitBtn4")->text(), f.state().messages().text(16));
        QVERIFY(f.find<QPushButton>("BitBtn4")->isEnabled());
        QVERIFY(!f.find<QPushButton>("BitBtn9")->isEnabled());
        QVERIFY(!f.find<QLineEdit>("Edit1")->isEnabled());
        QVERIFY2(!f.find<QCheckBox>("CheckBox20")->isChecked(), "no number list during the run");
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY2(!f.find<QLabel>("StatusPanel0")->text().isEmpty(), "the date the run has reached");
        QTest::keyClick(f.form.get(), Qt::Key_Escape);
    });
    f.find<QPushButton>("BitBtn9")->click();
    QVERIFY(checked);
    QVERIFY(!f.state().replayRunning());
    QVERIFY(catcher_.opened.isEmpty());
    QVERIFY2(!QFile::exists(f.home.filePath("Test.txt")), "a stopped analysis writes no report");
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), f.state().messages().text(55));
    // Without this, an empty message 55 would match an empty status panel.
    QVERIFY(!f.state().messages().text(55).isEmpty());
    QVERIFY(f.find<QCheckBox>("CheckBox20")->isChecked());
    QVERIFY(!f.find<QProgressBar>("ReplayProgress")->isVisible());
    QVERIFY(f.find<QLineEdit>("Edit1")->isEnabled());
    QCOMPARE(f.find<QPushButton>("BitBtn4")->text(), QStringLiteral("Tipps be&rechnen"));
    QVERIFY(!QApplication::overrideCursor());
}

void ReplayTest::theCalculateButtonStopsToo() {
    FormFixture f(longHistory(3000));
    QVERIFY(f.start());
    f.state().setDateTimePicker1(ko::dayCount(QDate(1990, 3, 17)));
    f.form->refresh();
    answerText(f, "6");
    bool clicked = false;
    whileRunning(f, [&] {
        clicked = true;
        // The button that normally starts a calculation is the stop during a run, so the test also
        // checks below that no calculation began.
        f.find<QPushButton>("BitBtn4")->click();
    });
    f.find<QPushButton>("BitBtn19")->click();
    QVERIFY(clicked);
    QVERIFY(!f.state().replayRunning());
    QVERIFY2(!f.state().calculationRunning(), "the click stopped the analysis, it started nothing");
    QVERIFY(!QFile::exists(f.home.filePath("Test.rtf")));
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), f.state().messages().text(55));
}

void ReplayTest::closingTheWindowStopsTheRun() {
    FormFixture f(longHistory(3000));
    QVERIFY(f.start());
    f.state().setDateTimePicker1(ko::dayCount(QDate(1990, 3, 17)));
    f.form->refresh();
    answerText(f, "1");
    // Starts as true so that the test also fails if the callback never comes.
    bool closedAtOnce = true;
    whileRunning(f, [&] { closedAtOnce = f.form->close(); });
    f.find<QPushButton>("BitBtn9")->click();
    // The close is refused while the run is on, yet takes effect: when the outer click() returns,
    // the window is hidden and the settings are written.
    QVERIFY(!closedAtOnce);
    QVERIFY(!f.form->isVisible());
    QVERIFY(QFile::exists(f.state().settingsFile()));
}

QTEST_MAIN(ReplayTest)
#include "tst_replay.moc"
