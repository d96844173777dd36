// The drawing update in the window: its buttons, the menu's Ctrl+A (outside the fields), start-up, against a
// real orakel-server.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>

#include "model/TipRows.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

namespace {

// orakel-server on a free loopback port serving one drawing on Saturday 12 June 2021, stopped at the end.
class DrawingServer {
public:
    DrawingServer() {
        QFile data(dir_.filePath(QStringLiteral("drawings.csv")));
        if (data.open(QIODevice::WriteOnly)) data.write("2021-06-12;7;14;21;28;35;42;0;1;2;123456\n");
        data.close();
        process_.setReadChannel(QProcess::StandardError);
        process_.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/orakel-server"),
            {QStringLiteral("--data"), data.fileName(), QStringLiteral("--port"), QStringLiteral("0")});
        static const QRegularExpression serving(QStringLiteral("at (http://127\\.0\\.0\\.1:\\d+)/"));
        QString log;
        QDeadlineTimer deadline(10000);
        while (!serving.match(log).hasMatch() && !deadline.hasExpired() &&
               process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            log += QString::fromLocal8Bit(process_.readAllStandardError());
        url = serving.match(log).captured(1);
    }
    ~DrawingServer() {
        process_.terminate();
        if (!process_.waitForFinished(10000)) process_.kill();
    }

    QString url;  // empty when the server did not come up

private:
    QTemporaryDir dir_;
    QProcess process_;
};

const QString kSaturday12 = QStringLiteral("Sa 12.06.21");

}  // namespace

class DrawingUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void startUpWithoutServerOnlySaysSo();
    void theButtonFetchesTheNewDrawing();
    void theUpdateEndsSayingWhatArrived();
    void startUpFetchesBeforeTheEvaluation();
    void ctrlASelectsAllInAFieldAndUpdatesElsewhere_data();
    void ctrlASelectsAllInAFieldAndUpdatesElsewhere();
    void theStopButtonHidesAtOnce();
    void aFailedUpdateNamesItsCauseInPanel0();
};

void DrawingUpdateTest::startUpWithoutServerOnlySaysSo() {
    FormFixture f;
    QVERIFY(f.start());
    QCOMPARE(f.find<QLabel>("StatusPanel0")->text(), QStringLiteral("Keine Server-Adresse eingestellt"));
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.find<QLineEdit>("ServerEdit")->text().isEmpty());
    QVERIFY(f.find<QAbstractButton>("SpeedButton8")->isHidden());
    // A button asks in a message box instead.
    QTest::mouseClick(f.find<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(f.messages, QStringList({"Keine Server-Adresse eingestellt"}));
}

void DrawingUpdateTest::theButtonFetchesTheNewDrawing() {
    DrawingServer server;
    QVERIFY(!server.url.isEmpty());
    FormFixture f;
    QVERIFY(f.start());
    f.find<QLineEdit>("ServerEdit")->setText(server.url);
    QCOMPARE(f.state().online().Server(), server.url);
    auto* bitBtn1 = f.find<QAbstractButton>("BitBtn1");
    QCOMPARE(bitBtn1->text(), QStringLiteral("&Datenbank aktualisieren"));
    QSignalSpy finished(&f.form->drawingUpdate(), &ko::DrawingUpdate::finished);

    QTest::mouseClick(bitBtn1, Qt::LeftButton);
    QVERIFY(!bitBtn1->isEnabled());
    QVERIFY(!f.find<QAbstractButton>("SpeedButton10")->isEnabled());
    QVERIFY(!f.find<QAbstractButton>("SpeedButton8")->isHidden());
    QCOMPARE(f.form->KugelOrakelClick(ko::UpdateOrigin::Button), ko::UpdateStart::AlreadyRunning);

    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].value<ko::UpdateEnd>(), ko::UpdateEnd::Completed);
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.find<QLabel>("Label29")->text().startsWith(kSaturday12));
    QCOMPARE(f.find<QLabel>("Label35")->text(), f.find<QLabel>("Label29")->text());
    QVERIFY(bitBtn1->isEnabled());
    QVERIFY(f.find<QAbstractButton>("SpeedButton10")->isEnabled());
    QVERIFY(f.find<QAbstractButton>("SpeedButton8")->isHidden());
    QCOMPARE(f.state().history().snapshot()->records.size(), size_t(4));
}

// The run ends with a sentence in panel 0 in place of its last progress text; panel 1 keeps the disclaimer
// and the chart's title counts the new history. A second run finds nothing due.
void DrawingUpdateTest::theUpdateEndsSayingWhatArrived() {
    DrawingServer server;
    QVERIFY(!server.url.isEmpty());
    FormFixture f;
    QVERIFY(f.start());
    QVERIFY2(f.state().charts().Chart1.bottomTitle.contains(QStringLiteral("Ziehungen: 3")),
             qPrintable(f.state().charts().Chart1.bottomTitle));
    f.state().online().setServer(server.url);
    QSignalSpy finished(&f.form->drawingUpdate(), &ko::DrawingUpdate::finished);
    auto* panel0 = f.find<QLabel>("StatusPanel0");
    const QString disclaimer = QString::fromUtf8(ko::DrawingUpdate::kDisclaimer);

    QTest::mouseClick(f.find<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QCOMPARE(panel0->text(), QStringLiteral("Neue Ziehungen: 1, neueste vom 12.06.2021"));
    QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), disclaimer);
    QVERIFY2(f.state().charts().Chart1.bottomTitle.contains(QStringLiteral("Ziehungen: 4")),
             qPrintable(f.state().charts().Chart1.bottomTitle));

    QTest::mouseClick(f.find<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QCOMPARE(panel0->text(), QStringLiteral("Die Ziehungen sind auf dem neuesten Stand"));
    QVERIFY(f.messages.isEmpty());

    // In English the sentence is the English one.
    f.form->findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    f.state().setToday(QDate(2021, 6, 16));
    QTest::mouseClick(f.find<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QCOMPARE(panel0->text(), QStringLiteral("The drawings are up to date"));
}

void DrawingUpdateTest::startUpFetchesBeforeTheEvaluation() {
    DrawingServer server;
    QVERIFY(!server.url.isEmpty());
    FormFixture f;
    QFile store(f.state().settingsFile());
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write(
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n"
        "\"Server\"=\"" +
        server.url.toLatin1() + "\"\r\n");
    store.close();
    QVERIFY(f.start());
    QCOMPARE(f.state().online().Server(), server.url);
    // The evaluation after the update shows the fetched drawing.
    QVERIFY(f.find<QLabel>("Label35")->text().startsWith(kSaturday12));
    QCOMPARE(f.state().shown().Position, 3);
}

void DrawingUpdateTest::ctrlASelectsAllInAFieldAndUpdatesElsewhere_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("field");
    QTest::newRow("a row box") << 0 << "Edit1" << true;
    QTest::newRow("an editable lucky number")
        << 0 << QString::fromLatin1(ko::kRowControls[0].luckyBox) << true;
    QTest::newRow("a spin box") << 0 << "UpDown8" << true;
    QTest::newRow("a text field") << 5 << "ServerEdit" << true;
    QTest::newRow("a button") << 0 << "BitBtn7" << false;
    QTest::newRow("a button on another page") << 3 << "BitBtn8" << false;
}

// In a field Ctrl+A selects all, as in every program; everywhere else it is the menu's update.
void DrawingUpdateTest::ctrlASelectsAllInAFieldAndUpdatesElsewhere() {
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(bool, field);
    DrawingServer server;
    QVERIFY(!server.url.isEmpty());
    FormFixture f;
    QVERIFY(f.start());
    f.find<QLineEdit>("ServerEdit")->setText(server.url);
    QCOMPARE(f.state().online().Server(), server.url);
    QCOMPARE(f.find<QAction>("Aktualisieren1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(page);
    auto* widget = f.find<QWidget>(control);
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    widget->setFocus();
    QVERIFY(widget->hasFocus());
    // The text the field shows: its own, or that of the line edit inside it.
    auto* edit =
        qobject_cast<QLineEdit*>(widget) ? qobject_cast<QLineEdit*>(widget) : widget->findChild<QLineEdit*>();
    if (field) {
        QVERIFY(edit);
        if (edit->text().isEmpty()) QTest::keyClicks(widget, "7");
        edit->deselect();
        QVERIFY(!edit->text().isEmpty());
    }
    QSignalSpy finished(&f.form->drawingUpdate(), &ko::DrawingUpdate::finished);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (field) {
        QVERIFY(!f.state().updateRunning());
        QCOMPARE(edit->selectedText(), edit->text());
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.state().history().snapshot()->records.size(), size_t(3));
    } else {
        QVERIFY(f.state().updateRunning());
        QVERIFY(finished.wait(10000));
        QVERIFY(f.find<QLabel>("Label35")->text().startsWith(kSaturday12));
    }
}

void DrawingUpdateTest::theStopButtonHidesAtOnce() {
    DrawingServer server;
    QVERIFY(!server.url.isEmpty());
    FormFixture f;
    QVERIFY(f.start());
    f.state().online().setServer(server.url);
    QSignalSpy finished(&f.form->drawingUpdate(), &ko::DrawingUpdate::finished);
    QTest::mouseClick(f.find<QAbstractButton>("SpeedButton10"), Qt::LeftButton);
    auto* stop = f.find<QAbstractButton>("SpeedButton8");
    QCOMPARE(stop->toolTip(), QStringLiteral("Stoppt das Einlesen"));
    QVERIFY(!stop->isHidden());
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(stop->isHidden());
    // Stopped before its first request: nothing is fetched.
    QVERIFY(finished.wait(10000));
    QCOMPARE(f.state().history().snapshot()->records.size(), size_t(3));
    QVERIFY(f.find<QAbstractButton>("BitBtn1")->isEnabled());
    QCOMPARE(f.find<QLabel>("StatusPanel0")->text(), QStringLiteral("Aktualisierung gestoppt"));
}

// Panel 0 no longer says "Loading" once the request failed, already while the message is shown, and neither
// the message nor the panels show the user and password of the address.
void DrawingUpdateTest::aFailedUpdateNamesItsCauseInPanel0() {
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    FormFixture f;
    QVERIFY(f.start());
    f.state().online().setServer(QStringLiteral("http://alice:s3cret@127.0.0.1:%1").arg(port));
    QStringList panel0WithTheMessage;
    f.form->host().messageHook = [&](const QString& text) {
        f.messages << text;
        panel0WithTheMessage << f.find<QLabel>("StatusPanel0")->text();
    };
    QSignalSpy finished(&f.form->drawingUpdate(), &ko::DrawingUpdate::finished);
    QTest::mouseClick(f.find<QAbstractButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0][0].value<ko::UpdateEnd>(), ko::UpdateEnd::Failed);
    // The cause as Qt words it in the interface language.
    const QString failed = QStringLiteral("Failed : ") +
                           QCoreApplication::translate("QNativeSocketEngine", "Connection refused");
    QCOMPARE(panel0WithTheMessage, QStringList{failed});
    QCOMPARE(f.find<QLabel>("StatusPanel0")->text(), failed);
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.first().contains(QStringLiteral("(http://127.0.0.1:%1/zahlen/").arg(port)),
             qPrintable(f.messages.first()));
    for (const QString& text :
         {f.messages.first(), f.find<QLabel>("StatusPanel0")->text(), f.find<QLabel>("StatusPanel1")->text()})
        QVERIFY2(!text.contains(QStringLiteral("s3cret")) && !text.contains(QStringLiteral("alice")),
                 qPrintable(text));
}

QTEST_MAIN(DrawingUpdateTest)
#include "tst_drawingupdate.moc"
