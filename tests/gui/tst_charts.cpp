// The statistics in the windows: the chart page's tool bar, the evaluations of "Datenbank", the Joker chart.
#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "ChartView.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

namespace {

// The bar at category x, or -1 when the chart has none there.
double barAt(const ko::ChartData& chart, double x) {
    // The exact comparison of doubles holds because the categories asked for are small whole
    // numbers, which a double represents exactly.
    for (const ko::ChartPoint& p : chart.points)
        if (p.x == x) return p.y;
    // A category with a bar of height 0 returns 0, so a caller can tell "counted, but none" from
    // "no such category".
    return -1;
}

QString currentPage(FormFixture& f) {
    return f.find<QTabWidget>("PageControl1")->currentWidget()->objectName();
}

void showPage(FormFixture& f, const QString& name) {
    auto* pages = f.find<QTabWidget>("PageControl1");
    // The name must be that of a page of PageControl1; the tab widget has no other widget to
    // switch to.
    pages->setCurrentWidget(f.find<QWidget>(name));
}

}  // namespace

class ChartsTest : public QObject {
    Q_OBJECT
private slots:
    void startUpDrawsTheNumberDistribution();
    void eachButtonRunsItsStatistic_data();
    void eachButtonRunsItsStatistic();
    void aFailedStatisticKeepsThePageAndTheCursor();
    void theStartDatePickerWritesTheState();
    void theJokerButtonsCountTheirPosition_data();
    void theJokerButtonsCountTheirPosition();
    void radioGroup3SwitchesTheJokerMode();
    void aStartAfterTheEndMovesThePickerAYearBack();
};

// The June history: 2, 5 and 9 June 2021, all within the designed start date and today.
void ChartsTest::startUpDrawsTheNumberDistribution() {
    FormFixture f;
    QVERIFY(f.start());
    auto* chart1 = f.find<ChartView>("Chart1");
    const ko::ChartData& data = chart1->data();
    QCOMPARE(data.points.size(), size_t(42));
    QCOMPARE(barAt(data, 3), 2.0);
    QCOMPARE(barAt(data, 4), 1.0);  // the extra number of 2 June
    // This is an index into the list, counted from 0, whereas barAt() looks for the category x.
    QCOMPARE(data.points[1].colour, ko::PointColour::Red);
    QCOMPARE(data.points[0].colour, ko::PointColour::Green);
    QVERIFY(!data.marksVisible);
    QCOMPARE(chart1->seriesColour(), QColor(0, 128, 0));
    // Only Chart1 loses its marks at start-up.
    QVERIFY(f.find<ChartView>("Chart2")->data().marksVisible);
}

void ChartsTest::eachButtonRunsItsStatistic_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");  // where the button sits
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The page expected in front after the click, which differs from `page` for the buttons that
    // sit on "TabSheet4".
    QTest::addColumn<QString>("shownAfter");
    // Each probe tells the statistic apart from the others on this history.
    const QString chart = QStringLiteral("TabSheet5"), database = QStringLiteral("TabSheet4");
    QTest::newRow("numbers") << "SpeedButton200" << chart << 42 << 1.0 << 1.0 << chart;
    QTest::newRow("sums") << "SpeedButton900" << chart << 95 << 45.0 << 1.0 << chart;
    QTest::newRow("overdue, tool bar") << "SpeedButton9" << chart << 42 << 1.0 << 3.0 << chart;
    // This row and the next probe the same category 2, where the frequency is 0 and the overdue
    // count is 3, so two buttons with exchanged statistics would fail.
    QTest::newRow("lucky frequency") << "SpeedButton33" << chart << 6 << 2.0 << 0.0 << chart;
    QTest::newRow("lucky overdue, tool bar") << "SpeedButton34" << chart << 6 << 2.0 << 3.0 << chart;
    // The number of bars already tells pairs (41) from triples (40). Quads have 42, as many as the
    // number distribution, so there the probed bar has to decide.
    QTest::newRow("pairs, tool bar") << "SpeedButton1" << chart << 41 << 1.0 << 1.0 << chart;
    QTest::newRow("triples, tool bar") << "SpeedButton3" << chart << 40 << 5.0 << 1.0 << chart;
    QTest::newRow("quads, tool bar") << "SpeedButton2" << chart << 42 << 5.0 << 1.0 << chart;
    QTest::newRow("pairs") << "Button2" << database << 41 << 1.0 << 1.0 << chart;
    QTest::newRow("triples") << "Button3" << database << 40 << 5.0 << 1.0 << chart;
    QTest::newRow("quads") << "Button4" << database << 42 << 1.0 << 0.0 << chart;
    QTest::newRow("overdue") << "Button5" << database << 42 << 42.0 << 4.0 << chart;
    QTest::newRow("lucky overdue") << "Button8" << database << 6 << 1.0 << 1.0 << chart;
    QTest::newRow("primes") << "Button9" << database << 7 << 4.0 << 1.0 << chart;
    QTest::newRow("odd") << "Button10" << database << 7 << 5.0 << 1.0 << chart;
    // With six numbers to a drawing, five odd ones leave one even, so this bar and the one probed
    // in the row above stand for the same drawing.
    QTest::newRow("even") << "Button11" << database << 7 << 1.0 << 1.0 << chart;
}

void ChartsTest::eachButtonRunsItsStatistic() {
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(int, points);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, shownAfter);
    FormFixture f;
    QVERIFY(f.start());
    // Puts the page of the button in front, so that for the "TabSheet4" rows the check of
    // `shownAfter` proves a real switch.
    showPage(f, page);
    f.find<QAbstractButton>(button)->click();
    const ko::ChartData& data = f.find<ChartView>("Chart1")->data();
    QCOMPARE(data.points.size(), size_t(points));
    QCOMPARE(barAt(data, x), y);
    QCOMPARE(currentPage(f), shownAfter);
    // A statistic that fails reports through a message, so an empty list means that it ran
    // through.
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

void ChartsTest::aFailedStatisticKeepsThePageAndTheCursor() {
    FormFixture f;
    QVERIFY(f.start());
    f.find<QAbstractButton>("SpeedButton9")->click();  // leaves "TabSheet5" as the page to show
    showPage(f, QStringLiteral("TabSheet4"));
    // The statistic reads the file when its button is clicked, so removing it after a good start
    // is enough to make the next one fail.
    QVERIFY(QFile::remove(f.home.filePath(QStringLiteral("ZahlenCH.dat"))));
    f.find<QAbstractButton>("Button2")->click();
    QCOMPARE(f.messages.size(), 1);
    // The page remembered from the successful statistic must not come up, because this one has
    // nothing to show.
    QCOMPARE(currentPage(f), QStringLiteral("TabSheet4"));
    // The cursor must be restored on the way out of a failure too, not only after a result.
    QVERIFY(!QApplication::overrideCursor());
}

void ChartsTest::theStartDatePickerWritesTheState() {
    FormFixture f;
    QVERIFY(f.start());
    auto* picker = f.find<QDateEdit>("DateTimePicker2");
    QCOMPARE(picker->minimumDate(), QDate(1990, 3, 17));
    picker->setDate(QDate(2021, 6, 5));
    QCOMPARE(f.state().dates().DateTimePicker2, ko::dayCount(QDate(2021, 6, 5)));
    // The start date counts in the number distribution: 5 and 9 June.
    f.find<QAbstractButton>("SpeedButton200")->click();
    QCOMPARE(barAt(f.find<ChartView>("Chart1")->data(), 3), 1.0);
}

void ChartsTest::theJokerButtonsCountTheirPosition_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("newest");  // the digit of 9 June there: 1 drawing back
    QTest::addColumn<double>("before");  // the digit of 5 June there: 2 drawings back
    // Read downwards, the first six rows spell the Joker numbers: 123456 under `newest` and 041937
    // under `before`. The last row takes all positions together, so its `before` digit has to be
    // one that 123456 lacks, such as 9.
    QTest::newRow("1xxxxx") << "BitBtn33" << 1.0 << 0.0;
    QTest::newRow("x1xxxx") << "BitBtn34" << 2.0 << 4.0;
    QTest::newRow("xx1xxx") << "BitBtn32" << 3.0 << 1.0;
    QTest::newRow("xxx1xx") << "BitBtn31" << 4.0 << 9.0;
    QTest::newRow("xxxx1x") << "BitBtn30" << 5.0 << 3.0;
    QTest::newRow("xxxxx1") << "BitBtn10" << 6.0 << 7.0;
    QTest::newRow("123456") << "BitBtn35" << 6.0 << 9.0;
}

void ChartsTest::theJokerButtonsCountTheirPosition() {
    QFETCH(QString, button);
    QFETCH(double, newest);
    QFETCH(double, before);
    FormFixture f;
    QVERIFY(f.start());
    showPage(f, QStringLiteral("TabSheet11"));
    f.find<QAbstractButton>(button)->click();
    const ko::ChartData& data = f.find<ChartView>("Chart2")->data();
    // One bar for each digit from 0 to 9, whichever position is counted.
    QCOMPARE(data.points.size(), size_t(10));
    QCOMPARE(barAt(data, newest), 1.0);
    QCOMPARE(barAt(data, before), 2.0);
    QCOMPARE(barAt(data, 8), 3.0);  // never drawn: the number of drawings
    QVERIFY(data.marksVisible);
    // Unlike the statistics of Chart1, these buttons leave the page as it is.
    QCOMPARE(currentPage(f), QStringLiteral("TabSheet11"));
}

void ChartsTest::radioGroup3SwitchesTheJokerMode() {
    FormFixture f;
    QVERIFY(f.start());
    auto* chart2 = f.find<ChartView>("Chart2");
    QCOMPARE(chart2->titleLines().size(), 2);
    QCOMPARE(chart2->titleLines()[0],
             QStringLiteral("Beim Online-Tipp können Sie so eine Losnummer wählen noch nie gezogen wurde. "));
    QVERIFY(f.find<QRadioButton>("RadioGroup3Item1")->isChecked());
    f.find<QRadioButton>("RadioGroup3Item0")->click();
    QCOMPARE(f.state().charts().RadioGroup3, 0);
    f.find<QAbstractButton>("BitBtn33")->click();
    QCOMPARE(barAt(chart2->data(), 1), 2.0);  // "wie oft": 2 and 9 June
    QCOMPARE(barAt(chart2->data(), 8), 0.0);
    f.find<QRadioButton>("RadioGroup3Item1")->click();
    QCOMPARE(f.state().charts().RadioGroup3, 1);
    f.find<QAbstractButton>("BitBtn33")->click();
    QCOMPARE(barAt(chart2->data(), 1), 1.0);
}

void ChartsTest::aStartAfterTheEndMovesThePickerAYearBack() {
    FormFixture f;
    QVERIFY(f.start());
    auto* picker = f.find<QDateEdit>("DateTimePicker2");
    picker->setDate(QDate(2030, 1, 1));
    double end = f.state().dates().DateTimePicker1;
    f.find<QAbstractButton>("BitBtn35")->click();
    QCOMPARE(picker->date(), ko::dateOf(end - 365));
}

QTEST_MAIN(ChartsTest)
#include "tst_charts.moc"
