// "Ziehungen importieren…" and "Ziehungen exportieren…" on the page "Datenbank": a results page pasted,
// previewed and imported; the history written as the program's CSV.
#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/ImportForm.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/ModalAnswer.h"

using guitest::FormFixture;

namespace {

// Saturday 12 June 2021 is new; Saturday 5 June differs from the stored drawing in its lucky number.
const char* const kPage =
    "Lotto: die Gewinnzahlen\n"
    "Ziehung vom Samstag, 12.06.2021\n"
    "Gewinnzahlen: 7 14 21 28 35 42\n"
    "Glückszahl: 1   Replay: 2\n"
    "Joker 123456\n"
    "Werbung\n"
    "Ziehung vom Samstag, 05.06.2021\n"
    "3 11 19 24 35 41\n"
    "Glückszahl: 6\n"
    "Ziehung vom Mittwoch, 16.06.2021\n"
    "1 2 3\n";

// Sums the heights of all points. If a chart counts drawn numbers, one more drawing raises the
// total by six.
double chartTotal(const ko::ChartData& chart) {
    double total = 0;
    for (const ko::ChartPoint& p : chart.points) total += p.y;
    return total;
}

}  // namespace

// Each test works on a fixture of its own, whose history starts with the drawings of 2, 5 and 9
// June 2021, so the tests do not depend on their order.
class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void aPastedPageIsPreviewedAndImported();
    void cancelWritesNothing();
    void exportWritesTheProgramsCsv();
};

void ImportTest::aPastedPageIsPreviewedAndImported() {
    FormFixture f;
    QVERIFY(f.start());
    double chartBefore = chartTotal(f.state().charts().Chart1);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(kPage));
    QStringList shown;
    QString counts, format;
    // Registered before the click on BitBtn36 that opens the dialog. The preview is copied into
    // shown, so that it can be compared after the dialog has closed.
    guitest::whenShown<ImportForm>([&](ImportForm* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("PasteButton"), Qt::LeftButton);
        auto* list = dialog->findChild<QTreeWidget*>("PreviewList");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            shown << item->text(0) + u'|' + item->text(1) + u'|' + item->text(2);
        }
        auto* replace = dialog->findChild<QCheckBox*>("ReplaceBox");
        // Stored drawings are replaced only on request, so the box has to start unchecked.
        QVERIFY(!replace->isChecked());
        // The keyboard: the box by its mnemonic's key, OK by Enter.
        replace->setFocus();
        QTest::keyClick(replace, Qt::Key_Space);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(f.find<QAbstractButton>("BitBtn36"), Qt::LeftButton);
    // The preview follows the dates, not the page, where 12 June comes first. Left of the arrow
    // stands the stored drawing, right of it the page's, with "-" for the missing Replay and
    // Joker. "#10" is the tenth line of the page, the heading of 16 June, under which only 1 2 3
    // follow.
    QCOMPARE(shown, QStringList({
                        "Abweichend:|05.06.2021|3 11 19 24 35 41 4 7 041937  →  3 11 19 24 35 41 6 - -",
                        "Neu:|12.06.2021|7 14 21 28 35 42 1 2 123456",
                        "Nicht lesbar:|#10|fewer than six numbers",
                    }));
    QVERIFY(f.messages.isEmpty());
    // The new drawing is shown, the chart counts it, the status bar says what was done.
    auto history = kotest::readFile(f.home.filePath("ZahlenCH.dat"));
    // Three stored drawings and the one of 12 June make four records; the replaced one keeps its
    // place and adds none.
    QCOMPARE(history.size(), 4 * ko::TZiehung::kSize);
    QVERIFY(f.find<QLabel>("Label29")->text().startsWith(
        ko::formatDddDdMmYy(ko::dayCount(QDate(2021, 6, 12)), f.state().systemLocale())));
    // Only the new drawing adds to the chart. The replaced one has the same six numbers as before,
    // so its share stays equal.
    QCOMPARE(chartTotal(f.state().charts().Chart1), chartBefore + 6);
    QCOMPARE(f.find<QLabel>("StatusPanel0")->text(),
             QStringLiteral("Ziehungen übernommen (neu, ersetzt): 1, 1"));
    auto records =
        ko::recordsFromBytes(reinterpret_cast<const uint8_t*>(history.constData()), history.size());
    // Record 1 is 5 June. Its lucky number changes from 4 to 6, while the Joker, which the page
    // does not give for that day, keeps the stored 041937.
    QCOMPARE(records[1].Glueckszahl, uint8_t(6));
    QCOMPARE(records[1].Joker, (std::array<uint8_t, 6>{0, 4, 1, 9, 3, 7}));
}

void ImportTest::cancelWritesNothing() {
    FormFixture f;
    QVERIFY(f.start());
    QByteArray before = kotest::readFile(f.home.filePath("ZahlenCH.dat"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(kPage));
    // Starts as true, so the check after the dialog fails if the callback never ran.
    bool okEnabled = true;
    guitest::whenShown<ImportForm>([&](ImportForm* dialog) {
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        okEnabled = ok->isEnabled();  // nothing to import before a source is chosen
        QTest::mouseClick(dialog->findChild<QPushButton*>("PasteButton"), Qt::LeftButton);
        // Escape comes after the paste, when there are drawings to import, so the test covers
        // giving up a filled preview and not just an empty one.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(f.find<QAbstractButton>("BitBtn36"), Qt::LeftButton);
    QVERIFY(!okEnabled);
    QCOMPARE(kotest::readFile(f.home.filePath("ZahlenCH.dat")), before);
}

void ImportTest::exportWritesTheProgramsCsv() {
    FormFixture f;
    QVERIFY(f.start());
    QString path = f.home.filePath("drawings.csv");
    // Has to be in place before the click on BitBtn37 brings up the file dialog.
    guitest::whenShown<QFileDialog>([&](QFileDialog* dialog) { guitest::chooseFile(dialog, path); });
    QTest::mouseClick(f.find<QAbstractButton>("BitBtn37"), Qt::LeftButton);
    QVERIFY(f.messages.isEmpty());
    // One line per drawing in order of date, each ended by CR LF, with an ISO date and no heading.
    // The Joker is written with six digits, so 041937 keeps its leading zero.
    QCOMPARE(kotest::readFile(path), QByteArray("2021-06-02;1;2;3;10;11;12;4;3;5;123456\r\n"
                                                "2021-06-05;3;11;19;24;35;41;0;4;7;041937\r\n"
                                                "2021-06-09;5;6;7;8;9;10;0;1;2;123456\r\n"));
}

QTEST_MAIN(ImportTest)
#include "tst_import.moc"
