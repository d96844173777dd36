// The tip page: typing into the boxes, leaving a box, locking, clearing, and the hints in the status bar.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "Display.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

namespace {

// Row and box count from zero here, so row 1, box 2 is Edit9. The name has to come from
// ko::kRowControls, because the numbers do not run on without gaps: Edit96 and Edit102 both belong
// to row 12, which has six boxes.
QString boxName(int row, int box) {
    return QStringLiteral("Edit%1").arg(ko::kRowControls[row].boxNumbers[box]);
}

// Marks are read from the palette, not from painted pixels: a label carries its mark in the
// WindowText colour, a number box in its Base colour.
QColor textColourOf(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor baseColourOf(const QWidget* w) { return w->palette().color(QPalette::Base); }

// Types the numbers into the row's boxes as a user would, one key at a time.
void typeRow(FormFixture& f, int row, const QStringList& numbers,
             const QString& lucky = QStringLiteral("-")) {
    // Each box is cleared first, since keyClicks adds to the text already there. A list shorter
    // than six leaves the remaining boxes empty, because value(b) gives an empty string past the
    // end. The keys go straight to the box and the focus does not move, so typing a row does not
    // count as leaving it.
    for (int b = 0; b < 6; ++b) {
        auto* box = f.find<QLineEdit>(boxName(row, b));
        box->clear();
        QTest::keyClicks(box, numbers.value(b));
    }
    f.find<QComboBox>(QString::fromLatin1(ko::kRowControls[row].luckyBox))->setEditText(lucky);
}

// Reads the widgets and not the state, so a comparison also fails if the state is right but the
// page was not redrawn.
QStringList rowTexts(FormFixture& f, int row) {
    QStringList texts;
    for (int b = 0; b < 6; ++b) texts << f.find<QLineEdit>(boxName(row, b))->text();
    return texts;
}

// Red marks a locked row label and a winning hit text, lime a box with a drawn number, yellow a
// box with the extra number.
const QColor kRed(255, 0, 0), kLime(0, 255, 0), kYellow(255, 255, 0);

}  // namespace

// Each test builds its own FormFixture and starts it, so no tips, locks or dates carry over from
// one test to the next. A slot ending in _data feeds the test of the same name, which runs once
// for each of its rows.
class TipPageTest : public QObject {
    Q_OBJECT
private slots:
    void theCountSpinnerSaysWhatItCounts();
    void typingKeepsOnlyNumbersFrom1To42_data();
    void typingKeepsOnlyNumbersFrom1To42();
    void typingKeepsTheCursorInTheText();
    void theLuckyNumberBoxWritesTheState();
    void leavingABoxSortsTheRowAndMarksHits();
    void leavingABoxMarksExtraAndLuckyNumber();
    void aClickOnARowLabelLocksAndUnlocks();
    void clearingAsksThenKeepsLockedRows();
    void answeringNoToTheClearQuestionChangesNothing();
    void theHintOfTheControlUnderTheMouseGoesToPanel1();
};

// The spinner beside "Tipps berechnen" names what it counts, in the interface language.
void TipPageTest::theCountSpinnerSaysWhatItCounts() {
    FormFixture f;
    QVERIFY(f.start());
    auto* spinner = f.find<QSpinBox>("UpDown8");
    QCOMPARE(spinner->toolTip(), QStringLiteral("Anzahl der Tipps, die berechnet werden (2 bis 14)"));
    // The spinner fetched before the switch is read again, so the language change has to reach the
    // existing control.
    f.find<QAction>("Englisch1")->trigger();
    QCOMPARE(spinner->toolTip(), QStringLiteral("Number of tips to compute (2 to 14)"));
}

void TipPageTest::typingKeepsOnlyNumbersFrom1To42_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("leading zero") << "07"
                                  << "7";
    QTest::newRow("highest") << "42"
                             << "42";
    // The 4 is valid until the 3 arrives. The expected result is an empty box, not the 4 left
    // standing.
    QTest::newRow("above 42") << "43"
                              << "";
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("letters") << "abc"
                             << "";
    QTest::newRow("5 then 0 is out of range") << "50"
                                              << "";
    QTest::newRow("blank around a number") << " 9"
                                           << "9";
}

void TipPageTest::typingKeepsOnlyNumbersFrom1To42() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FormFixture f;
    QVERIFY(f.start());
    auto* box = f.find<QLineEdit>(QStringLiteral("Edit9"));  // row 2, box 3
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
    // The state must hold the checked text and not the keys: for "07" both the box and the state
    // read "7".
    QCOMPARE(f.state().tips().rows[1].boxes[2], shown);

    // Pasted text goes through the same check.
    box->clear();
    // insert() hands over the whole text in one change, so "43" arrives without a valid "4" before
    // it. The box was emptied first, or the text would be added to the first result.
    box->insert(typed);
    QCOMPARE(box->text(), shown);
}

void TipPageTest::typingKeepsTheCursorInTheText() {
    FormFixture f;
    QVERIFY(f.start());
    auto* box = f.find<QLineEdit>(QStringLiteral("Edit1"));
    // Dropping the zero rewrites the text while the user types, which could move the cursor. With
    // the cursor at 0 the next key would give "21", also a valid number, so the order of the
    // digits is what shows the mistake.
    QTest::keyClicks(box, "01");
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(box->cursorPosition(), 1);
    QTest::keyClicks(box, "2");  // lands after the 1
    QCOMPARE(box->text(), QStringLiteral("12"));
}

void TipPageTest::theLuckyNumberBoxWritesTheState() {
    FormFixture f;
    QVERIFY(f.start());
    auto* combo = f.find<QComboBox>(QStringLiteral("ComboBox14"));
    // "-" takes index 0, so the index of an entry equals its number: index 4 has to write "4" to
    // the state.
    QCOMPARE(combo->count(), 7);
    QCOMPARE(combo->itemText(0), QStringLiteral("-"));
    QCOMPARE(combo->itemText(6), QStringLiteral("6"));
    combo->setCurrentIndex(4);
    QCOMPARE(f.state().tips().rows[13].lucky, QStringLiteral("4"));
    combo->setEditText(QStringLiteral("x"));  // typed text is accepted as it is
    QCOMPARE(f.state().tips().rows[13].lucky, QStringLiteral("x"));
}

void TipPageTest::leavingABoxSortsTheRowAndMarksHits() {
    FormFixture f;
    QVERIFY(f.start());  // shows 9 June 2021: 5 6 7 8 9 10
    // Against the draw 5 to 10 this row has two hits, 5 and 7. They are typed out of order so that
    // sorting shows.
    typeRow(f, 0, {"40", "7", "33", "1", "12", "5"});
    auto* first = f.find<QLineEdit>(boxName(0, 0));
    auto* other = f.find<QLineEdit>(boxName(1, 0));
    QCOMPARE(rowTexts(f, 0), QStringList({"40", "7", "33", "1", "12", "5"}));  // typing alone does not sort

    // This test takes the real path through the focus, and a widget gets the focus only in an
    // active window. The first box must really have it before the second one takes it, or there
    // would be no leaving to react to.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    QCOMPARE(rowTexts(f, 0), QStringList({"1", "5", "7", "12", "33", "40"}));
    // The sum of the row: 1 + 5 + 7 + 12 + 33 + 40 = 98.
    QCOMPARE(f.find<QLabel>("Label36")->text(), QStringLiteral("98"));
    QCOMPARE(f.find<QLabel>("Label22")->text(), QStringLiteral("2"));
    // Two hits alone stay black; the row with three hits in the next test turns red.
    QCOMPARE(textColourOf(f.find<QLabel>("Label22")), QColor(Qt::black));
    const QColor window = display::boxColour(ko::BoxColour::Window);
    // The colours follow the sorted order: 5 and 7 now stand in boxes 1 and 2, no longer where
    // they were typed.
    QList<QColor> expected{window, kLime, kLime, window, window, window};
    for (int b = 0; b < 6; ++b) QCOMPARE(baseColourOf(f.find<QLineEdit>(boxName(0, b))), expected[b]);
    // The empty rows are unchecked: lucky number "-", no labels.
    QCOMPARE(f.find<QLabel>("Label23")->text(), QString());
    QCOMPARE(f.find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("-"));
}

void TipPageTest::leavingABoxMarksExtraAndLuckyNumber() {
    FormFixture f;
    QVERIFY(f.start());
    f.find<QDateEdit>("DateTimePicker1")->setDate(QDate(2021, 6, 2));  // 1 2 3 10 11 12, extra 4, lucky 3
    // The draw of the new date is called up before the row is typed, so that the leaving below
    // marks against 2 June and not against the draw shown at the start.
    QTest::mouseClick(f.find<QToolButton>("SpeedButton5"), Qt::LeftButton);
    typeRow(f, 12, {"6", "5", "4", "3", "2", "1"}, "3");
    // The event is sent by hand, so no active window is needed. The reason matters: Tab stands for
    // a move to another control.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.find<QLineEdit>("Edit106"), &leave);

    QCOMPARE(rowTexts(f, 12), QStringList({"1", "2", "3", "4", "5", "6"}));
    auto* hits = f.find<QLabel>("Label101");
    // 1, 2 and 3 are the three hits, 4 is the extra number, and the chosen lucky number 3 matches
    // as well.
    QCOMPARE(hits->text(), QStringLiteral("3 + Z + G"));
    QCOMPARE(textColourOf(hits), kRed);
    QCOMPARE(f.find<QLabel>("Label99")->text(), QStringLiteral("21"));
    QCOMPARE(baseColourOf(f.find<QLineEdit>("Edit96")), kLime);
    QCOMPARE(baseColourOf(f.find<QLineEdit>("Edit102")), kYellow);  // the extra number
    QCOMPARE(baseColourOf(f.find<QLineEdit>("Edit104")), display::boxColour(ko::BoxColour::Window));
    QCOMPARE(f.state().tips().Statistik[3][1], 1);

    // Losing the focus to another window (a message box) is no leaving of the box.
    typeRow(f, 13, {"9", "8", "7", "6", "5", "4"});
    // Only the reason differs from the event above. If it counted as leaving, the falling row
    // would come back as 4 to 9.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(f.find<QLineEdit>("Edit107"), &deactivated);
    QCOMPARE(rowTexts(f, 13), QStringList({"9", "8", "7", "6", "5", "4"}));
}

void TipPageTest::aClickOnARowLabelLocksAndUnlocks() {
    FormFixture f;
    QVERIFY(f.start());
    auto* label = f.find<QLabel>("Label31");
    QCOMPARE(label->text(), QStringLiteral("3. Tipp"));
    QCOMPARE(label->toolTip(), QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"));
    // The normal colour depends on the platform's style, so it is remembered here instead of being
    // written down. It must differ from red, or the checks below would prove nothing.
    const QColor normal = textColourOf(label);
    QVERIFY(normal != kRed);

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(textColourOf(label), kRed);
    QVERIFY(f.state().tips().rows[2].locked);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(textColourOf(label), normal);
    QVERIFY(!f.state().tips().rows[2].locked);
}

void TipPageTest::clearingAsksThenKeepsLockedRows() {
    FormFixture f;
    QVERIFY(f.start());
    // The last number differs from row to row, 6 in row 0 up to 19 in row 13, so a row kept in the
    // wrong place would be noticed.
    for (int r = 0; r < 14; ++r) typeRow(f, r, {"1", "2", "3", "4", "5", QString::number(6 + r)}, "2");
    // The state is called directly, so the page has to be refreshed afterwards. Without the sums
    // on show, the last check of this test could not tell kept rows from cleared ones.
    f.state().Edit1Exit();  // as leaving a box does: sums and hits are shown
    f.form->refresh();
    QTest::mouseClick(f.find<QLabel>("Label30"), Qt::LeftButton);  // row 2
    QTest::mouseClick(f.find<QLabel>("Label33"), Qt::LeftButton);  // row 5

    QTest::mouseClick(f.find<QToolButton>("SpeedButton11"), Qt::LeftButton);

    const ko::MessageList& m = f.state().messages();
    QCOMPARE(f.questions, QStringList({m.text(51), m.text(50)}));
    // Two missing texts would compare as equal above, so one is also checked for content.
    QVERIFY(!m.text(50).isEmpty());
    for (int r = 0; r < 14; ++r) {
        bool locked = r == 1 || r == 4;
        // A cleared row is six empty texts joined by five blanks.
        QCOMPARE(rowTexts(f, r).join(' '), locked ? QStringLiteral("1 2 3 4 5 %1").arg(6 + r) : "     ");
        QString lucky = f.find<QComboBox>(QString::fromLatin1(ko::kRowControls[r].luckyBox))->currentText();
        QCOMPARE(lucky, locked ? QStringLiteral("2") : QStringLiteral("-"));
        QCOMPARE(f.find<QLabel>(QString::fromLatin1(ko::kRowControls[r].sumLabel))->text().isEmpty(),
                 !locked);
    }
}

void TipPageTest::answeringNoToTheClearQuestionChangesNothing() {
    FormFixture f;
    QVERIFY(f.start());
    // The answer is set before the click, because the question comes up while the click is still
    // being handled.
    f.answer = false;
    typeRow(f, 0, {"1", "2", "3", "4", "5", "6"}, "4");
    QTest::mouseClick(f.find<QToolButton>("SpeedButton11"), Qt::LeftButton);
    QCOMPARE(f.questions.size(), 2);
    QCOMPARE(rowTexts(f, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(f.find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("4"));
}

void TipPageTest::theHintOfTheControlUnderTheMouseGoesToPanel1() {
    FormFixture f;
    QVERIFY(f.start());
    auto* panel1 = f.find<QLabel>("StatusPanel1");
    // Sends the enter event itself, so the result does not depend on where the real mouse pointer
    // is.
    auto enter = [](QWidget* w) {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(w, &event);
    };
    enter(f.find<QToolButton>("SpeedButton11"));
    QCOMPARE(panel1->text(), QStringLiteral("Löschen aller Tipps"));
    enter(f.find<QLabel>("Label98"));
    QCOMPARE(panel1->text(), QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"));
    enter(f.find<QToolButton>("Tipp1Edit"));
    QCOMPARE(panel1->text(),
             QStringLiteral("Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per "
                            "Zufallsgenerator erzeugen wollen"));
    enter(f.find<QToolButton>("SpeedButton7"));
    QCOMPARE(panel1->text(), QStringLiteral("nächste Ziehung anzeigen"));
    enter(f.find<QToolButton>("SpeedButton5"));
    QCOMPARE(panel1->text(), QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"));
    // A control without a hint leaves the last hint standing.
    enter(f.find<QLineEdit>("Edit1"));
    QCOMPARE(panel1->text(), QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"));
    // The label only shows the text; the state keeps its own copy, and the two have to agree.
    QCOMPARE(f.state().statusBar().panel1(), panel1->text());
}

QTEST_MAIN(TipPageTest)
#include "tst_tippage.moc"
