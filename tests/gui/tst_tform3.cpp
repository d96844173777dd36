// The entry dialog TForm3: its controls, the ranges of its spinners, filling it and reading it back.
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "core/Dates.h"
#include "dialogs/TForm3.h"

namespace {

// The drawing of 5 June 2021 as an older record might hold it: lucky number 0, Replay 0.
ko::TZiehung olderRecord() {
    // Glueckszahl and Replay are left untouched here and read back as 0 in
    // untouchedFieldsComeBackUnchanged.
    ko::TZiehung z;
    z.Datum = ko::dayCount(QDate(2021, 6, 5));
    z.Zahlen = {41, 3, 19, 11, 35, 24};
    z.Zusatzzahl = 9;
    z.Joker = {0, 4, 1, 9, 3, 7};
    return z;
}

}  // namespace

// Tests the entry dialog without a main window. fill() puts a record into the controls, values()
// reads them back, and ask() does both around a modal run.
class TForm3Test : public QObject {
    Q_OBJECT
private slots:
    void hasItsNamedControls() {
        TForm3 dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zahlen der Ziehung eingeben"));
        QVERIFY(dialog.findChild<QDateEdit*>("DateTimePicker1"));
        for (int i = 1; i <= 9; ++i) {
            auto* spinner = dialog.findChild<QSpinBox*>(QStringLiteral("UpDown%1").arg(i));
            QVERIFY(spinner);
            QVERIFY(spinner->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i)));
        }
        for (int i = 1; i <= 6; ++i) QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("SS_%1").arg(i)));
        QCOMPARE(dialog.findChild<QPushButton*>("BitBtn2")->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.findChild<QPushButton*>("BitBtn1")->text(), QStringLiteral("&Abbrechen"));
        // isVisible() is false for every child until the dialog itself is shown, so the difference
        // between UpDown7 and UpDown8 can be seen only from here on.
        dialog.show();
        QVERIFY(!dialog.findChild<QSpinBox*>("UpDown7")->isVisible());
        QVERIFY(dialog.findChild<QSpinBox*>("UpDown8")->isVisible());
    }

    // A Joker box takes one digit, as a Joker number has; a byte above 9 of an older record is not shown.
    void aJokerBoxTakesOneDigit() {
        TForm3 dialog;
        auto* box = dialog.findChild<QLineEdit*>("SS_3");
        box->clear();
        // The x is refused, the 1 is taken, and the 2 finds the box full.
        QTest::keyClicks(box, "x12");
        QCOMPARE(box->text(), QStringLiteral("1"));
        ko::TZiehung z = olderRecord();
        // Joker counts from 0 and the boxes from 1, so index 2 belongs to SS_3. Its neighbour SS_2
        // still shows the 4 from index 1.
        z.Joker[2] = 12;
        dialog.fill(z);
        QCOMPARE(box->text(), QString());
        QCOMPARE(dialog.findChild<QLineEdit*>("SS_2")->text(), QStringLiteral("4"));
    }

    // A record's values come back unchanged when nothing is touched, also lucky number 0 and Replay 13.
    void untouchedFieldsComeBackUnchanged() {
        TForm3 dialog;
        ko::TZiehung z = olderRecord();
        dialog.fill(z);
        ko::EntryValues v = dialog.values();
        QCOMPARE(v.date, z.Datum);
        QCOMPARE(v.numbers, (std::array<int, 6>{41, 3, 19, 11, 35, 24}));
        QCOMPARE(v.lucky, 0);
        QCOMPARE(v.replay, 0);
        QCOMPARE(QStringList(v.jokerTexts.begin(), v.jokerTexts.end()),
                 QStringList({"0", "4", "1", "9", "3", "7"}));

        z.Glueckszahl = 6;
        z.Replay = 13;
        // 45 is above the 42 of the game. QSpinBox::setValue() cuts a value down to the range
        // without notice, so a maximum below 45 would change an old record just by showing it.
        z.Zahlen[0] = 45;
        // Filling the same dialog again must replace what the first record left in it.
        dialog.fill(z);
        v = dialog.values();
        QCOMPARE(v.lucky, 6);
        QCOMPARE(v.replay, 13);
        QCOMPARE(v.numbers[0], 45);
    }

    void typedValuesAreRead() {
        TForm3 dialog;
        dialog.fill(olderRecord());
        auto* edit1 = dialog.findChild<QLineEdit*>("Edit1");
        // With everything selected the 7 replaces the 41 instead of being added to it.
        edit1->selectAll();
        QTest::keyClicks(edit1, "7");
        // setText() is not held back by a validator as typed keys are. values() passes the text on
        // as it stands.
        dialog.findChild<QLineEdit*>("SS_2")->setText("x");
        dialog.findChild<QDateEdit*>("DateTimePicker1")->setDate(QDate(2021, 6, 7));
        ko::EntryValues v = dialog.values();
        QCOMPARE(v.numbers[0], 7);
        QCOMPARE(v.jokerTexts[1], QStringLiteral("x"));
        QCOMPARE(v.date, ko::dayCount(QDate(2021, 6, 7)));
    }

    void askGivesValuesOnlyForOk() {
        TForm3 dialog;
        // ask() blocks until the dialog closes, so the click is queued first and runs inside the
        // modal loop.
        QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("BitBtn2")->click(); });
        auto accepted = dialog.ask(olderRecord());
        QVERIFY(accepted.has_value());
        QCOMPARE(accepted->numbers[5], 24);

        QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("BitBtn1")->click(); });
        QVERIFY(!dialog.ask(olderRecord()).has_value());
    }
};

QTEST_MAIN(TForm3Test)
#include "tst_tform3.moc"
