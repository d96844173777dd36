// The settings in the window: written when it closes, read back by the next start.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "app/SettingsStore.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

// Where a test uses two windows, they share nothing but the store file. It lies in the home folder
// of the first fixture, which therefore has to outlive the second.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void aSecondStartShowsWhatTheFirstLeft();
    void closingWhileMaximisedKeepsTheStoredSize();
    void theWindowComesBackWhereItWas_data();
    void theWindowComesBackWhereItWas();
    void aDamagedStoreStillStarts();
    void unreadableLanguageFilesLoseNoSetting();
};

namespace {

// Size and position are used both for moving a window by hand and as the values expected from the
// store.
const QSize kStoredSize(720, 560);
// The data rows of theWindowComesBackWhereItWas spell this position in hexadecimal: 0x28 is 40 and
// 0x1e is 30. Change them together.
const QPoint kStoredPosition(40, 30);

// Starts a window on the store `file`.
void startOn(FormFixture& f, const QString& file) {
    // The path has to be set before start(), which reads the store.
    f.state().setSettingsFile(file);
    QVERIFY(f.start());
}

}  // namespace

void SettingsTest::aSecondStartShowsWhatTheFirstLeft() {
    FormFixture first;
    // The first window is not told this path; it is where the fixture's window keeps its store by
    // default.
    const QString file = first.home.filePath("OrakelCH.reg");
    QVERIFY(first.start());
    QTest::keyClicks(first.find<QLineEdit>("Edit1"), "7");
    QTest::keyClicks(first.find<QLineEdit>("Edit20"), "13");
    first.find<QCheckBox>("CheckBox17")->click();  // Wednesdays off
    first.find<QLineEdit>("ProxyHostEdit")->setText("proxy.example.ch");
    first.find<QLineEdit>("ServerEdit")->setText("http://127.0.0.1:8080");
    first.form->resize(kStoredSize);
    // The window system may apply a resize later, so the size is waited for before the window
    // closes and stores it.
    QTRY_COMPARE(first.form->size(), kStoredSize);
    QVERIFY(!QFile::exists(file));  // nothing is written before the window closes
    QVERIFY(first.form->close());
    QVERIFY(QFile::exists(file));

    FormFixture second;
    startOn(second, file);
    QCOMPARE(second.find<QLineEdit>("Edit1")->text(), QStringLiteral("7"));
    QCOMPARE(second.find<QLineEdit>("Edit20")->text(), QStringLiteral("13"));
    QVERIFY(!second.find<QCheckBox>("CheckBox17")->isChecked());
    // The counterpart left alone: it shows that the cleared box was read from the store and that
    // not every box comes back cleared.
    QVERIFY(second.find<QCheckBox>("CheckBox16")->isChecked());
    QCOMPARE(second.find<QLineEdit>("ProxyHostEdit")->text(), QStringLiteral("proxy.example.ch"));
    QCOMPARE(second.find<QLineEdit>("ServerEdit")->text(), QStringLiteral("http://127.0.0.1:8080"));
    QTRY_COMPARE(second.form->size(), kStoredSize);
    // The stored height scales the pages as a resize by hand does.
    QCOMPARE(second.state().mainWindow().groesse(), kStoredSize.height());
}

void SettingsTest::closingWhileMaximisedKeepsTheStoredSize() {
    FormFixture first;
    const QString file = first.home.filePath("OrakelCH.reg");
    QVERIFY(first.start());
    first.form->resize(kStoredSize);
    first.form->move(kStoredPosition);
    QTRY_COMPARE(first.form->size(), kStoredSize);
    QTRY_COMPARE(first.form->pos(), kStoredPosition);
    QVERIFY(first.form->close());

    FormFixture second;
    startOn(second, file);
    // The second window starts with the stored size and is then maximised, so its size at closing
    // is not the one that belongs in the store.
    second.form->showMaximized();
    QVERIFY(second.form->isMaximized());
    // Waits until the maximised size has really arrived. Closing earlier would store 720 by 560 in
    // any case and the checks below would prove nothing.
    QTRY_VERIFY(second.form->size() != kStoredSize);
    QVERIFY(second.form->close());
    ko::SettingsValues values = ko::loadSettingsFile(file);
    // A missing entry turns into 0 here, which differs from all four expected numbers, so a lost
    // setting fails as a wrong one does.
    QCOMPARE(ko::findSetting(values, "height").value_or(QVariant()).toInt(), kStoredSize.height());
    QCOMPARE(ko::findSetting(values, "width").value_or(QVariant()).toInt(), kStoredSize.width());
    QCOMPARE(ko::findSetting(values, "left").value_or(QVariant()).toInt(), kStoredPosition.x());
    QCOMPARE(ko::findSetting(values, "top").value_or(QVariant()).toInt(), kStoredPosition.y());
}

// The window comes back where it was closed, with its size; a place on no screen (one unplugged since) is
// not taken, nor half a position.
void SettingsTest::theWindowComesBackWhereItWas_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("moved");
    QTest::newRow("on the screen") << QByteArray("\"left\"=dword:00000028\r\n\"top\"=dword:0000001e\r\n")
                                   << true;
    // 0x4e20 is 20000, far to the right of the screen, while the top alone would be acceptable.
    QTest::newRow("on no screen") << QByteArray("\"left\"=dword:00004e20\r\n\"top\"=dword:0000001e\r\n")
                                  << false;
    // Without a top the left value must not be used on its own, although it is the same 40 as in
    // the first row.
    QTest::newRow("left only") << QByteArray("\"left\"=dword:00000028\r\n") << false;
}

void SettingsTest::theWindowComesBackWhereItWas() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, moved);
    FormFixture f;
    const QString file = f.home.filePath("OrakelCH.reg");
    // The store has to exist before the start; each row adds its own lines below the same key.
    kotest::writeFile(file,
                      "Windows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n" +
                          stored);
    startOn(f, file);
    // Where the position is not taken, the system chooses one, so the test can only rule out the
    // stored places: 40, 30 and anything from 20000 on.
    if (moved)
        QTRY_COMPARE(f.form->pos(), kStoredPosition);
    else
        QVERIFY(f.form->pos() != kStoredPosition && f.form->x() < 20000);
    // Closed in its normal state, it stores where it is.
    const QPoint at = f.form->pos();
    // Closing replaces the stored position, also one that was not taken: afterwards both left and
    // top are those of the window as it stood.
    QVERIFY(f.form->close());
    ko::SettingsValues values = ko::loadSettingsFile(file);
    QCOMPARE(ko::findSetting(values, "left").value_or(QVariant()).toInt(), at.x());
    QCOMPARE(ko::findSetting(values, "top").value_or(QVariant()).toInt(), at.y());
}

void SettingsTest::aDamagedStoreStillStarts() {
    FormFixture f;
    const QString file = f.home.filePath("OrakelCH.reg");
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The key is never closed and zz are not hexadecimal digits, so the height cannot be read and
    // the designed size has to remain.
    damaged.write("\xff\xfe garbage [HKEY \"height\"=dword:zz\n\"Sprache\"=hex:1");
    damaged.close();
    // Taken before the start, while the store has had no influence on the size.
    const QSize designed = f.form->size();
    startOn(f, file);
    QCOMPARE(f.form->size(), designed);
    QVERIFY(f.find<QCheckBox>("CheckBox17")->isChecked());
    QCOMPARE(f.find<QLineEdit>("ProxyPortEdit")->text(), QStringLiteral("80"));
    // A damaged store is passed over without a message; the window simply shows its defaults.
    QVERIFY(f.messages.isEmpty());
}

// The language files cannot be read: that is told, and the settings are read and written back as they were.
void SettingsTest::unreadableLanguageFilesLoseNoSetting() {
    FormFixture first;
    const QString file = first.home.filePath("OrakelCH.reg");
    QVERIFY(first.start());
    QTest::keyClicks(first.find<QLineEdit>("Edit1"), "7");
    // Set in the state and not through a control, so the test also covers a setting other than the
    // text boxes.
    first.state().slip().setTippTop(61);
    first.form->resize(kStoredSize);
    QTRY_COMPARE(first.form->size(), kStoredSize);
    QVERIFY(first.form->close());

    FormFixture second;
    // Made before the start, which reads the language files. A folder of that name makes the
    // reading fail although the path exists.
    QVERIFY(QDir(second.home.path()).mkpath("land/bezeichch.txt"));  // a folder where the file should be
    startOn(second, file);
    // Exactly one message is expected; the count also guards first(), which must not be called on
    // an empty list.
    QCOMPARE(second.messages.size(), 1);
    QVERIFY2(second.messages.first().contains("bezeichch.txt"), qPrintable(second.messages.first()));
    QCOMPARE(second.find<QLineEdit>("Edit1")->text(), QStringLiteral("7"));
    // This close writes the same store again. What is read below therefore comes from the second
    // window, and a setting it had failed to read would now be missing or changed.
    QVERIFY(second.form->close());
    ko::SettingsValues values = ko::loadSettingsFile(file);
    QCOMPARE(ko::findSetting(values, "Edit1").value_or(QVariant()).toString(), QStringLiteral("7"));
    QCOMPARE(ko::findSetting(values, "TippTop").value_or(QVariant()).toInt(), 61);
    QCOMPARE(ko::findSetting(values, "height").value_or(QVariant()).toInt(), kStoredSize.height());
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
