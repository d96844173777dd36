// What the window opens through the desktop, on a desktop that cannot open anything: the print-out, the
// reports, the link labels and the installer's address are named to the user, in the interface language.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "online/NetzButler.h"
#include "support/gui/GuiFixture.h"
#include "support/gui/UrlCatcher.h"

using guitest::FormFixture;

namespace {

// Reads the label at the time of the call, so call it after the action whose message is wanted.
QString panel1(FormFixture& f) { return f.find<QLabel>("StatusPanel1")->text(); }

// Message 56 of the language shown, followed by what could not be opened.
QString notOpened(FormFixture& f, const QString& what) { return f.state().messages().text(56) + what; }

// Answers every text question with the same text, whatever its three arguments. The hook keeps its
// own copy of the text, so it stays valid after this call returns. Set it before the click, as the
// question comes while click() is still running.
void answerText(FormFixture& f, const QString& text) {
    f.form->host().textHook = [text](const QString&, const QString&, const QString&) {
        return std::optional<QString>(text);
    };
}

}  // namespace

// Each test starts its own window and creates its NoOpener just before the action, so `asked`
// holds the requests of that action. The expected text is message 56 followed by the path or
// address.
class OpeningTest : public QObject {
    Q_OBJECT
private slots:
    void thePrintoutIsNamedInTheInterfaceLanguage();
    void theReportsAreNamed();
    void theLinkLabelsNameTheirAddress();
    void theInstallersAddressIsNamed();
};

void OpeningTest::thePrintoutIsNamedInTheInterfaceLanguage() {
    FormFixture f;
    QVERIFY(f.start());
    f.form->Englisch1Click();
    // Pins the English wording once, so the literal comparisons below show that the message
    // follows the interface language; notOpened() alone would agree with a text in any language.
    QCOMPARE(f.state().messages().text(56), QStringLiteral("Could not be opened: "));
    for (int b = 0; b < 6; ++b) f.state().setBoxText(1, b, QString::number(7 + 5 * b));
    f.form->refresh();
    guitest::NoOpener desktop;
    f.find<QPushButton>("BitBtn7")->click();

    const QString path = QDir(f.home.path()).absoluteFilePath(QStringLiteral("Tipp.txt"));
    // Comparing the whole list also rules out a second request. The desktop is given a file URL,
    // while the user is shown the plain path.
    QCOMPARE(desktop.asked, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(QFile::exists(path));
    QCOMPARE(f.messages, QStringList{QStringLiteral("Could not be opened: ") + path});
    QCOMPARE(panel1(f), QStringLiteral("Could not be opened: ") + path);
}

void OpeningTest::theReportsAreNamed() {
    struct Case {
        const char* button;
        int page;
        const char* answer;
        const char* report;
    };
    const Case cases[] = {{"BitBtn9", 1, "42", "Test.txt"}, {"BitBtn19", 3, "6", "Test.rtf"}};
    // A fresh fixture for each case keeps the report and messages of the first out of the second.
    for (const Case& c : cases) {
        FormFixture f;
        QVERIFY(f.start());
        f.find<QCheckBox>("CheckBox20")->setChecked(true);
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(c.page);
        f.state().setDateTimePicker1(ko::dayCount(QDate(2021, 6, 2)));
        f.form->refresh();
        answerText(f, QString::fromLatin1(c.answer));
        guitest::NoOpener desktop;
        f.find<QPushButton>(QString::fromLatin1(c.button))->click();

        const QString report = QDir(f.home.path()).absoluteFilePath(QString::fromLatin1(c.report));
        QCOMPARE(desktop.asked, QList<QUrl>{QUrl::fromLocalFile(report)});
        QVERIFY(QFile::exists(report));
        QCOMPARE(f.messages, QStringList{notOpened(f, report)});
        QCOMPARE(panel1(f), notOpened(f, report));
    }
}

void OpeningTest::theLinkLabelsNameTheirAddress() {
    FormFixture f;
    QVERIFY(f.start());
    guitest::NoOpener desktop;
    const QString product = QString::fromLatin1(weblinks::kProductWebPage);
    for (const char* name : {"Label43", "Label44", "Label52"}) {
        auto* label = f.find<QLabel>(QString::fromLatin1(name));
        QTest::mouseClick(label, Qt::LeftButton);
        // fromUserInput() adds the scheme a caption leaves out, so Label52 is held to the full
        // address and not to its caption as written.
        const QString address = QUrl::fromUserInput(label->text()).toString();
        QCOMPARE(panel1(f), notOpened(f, qstrcmp(name, "Label52") == 0 ? address : product));
    }
    // `asked` gathers over the whole loop: three clicks, three requests.
    QCOMPARE(desktop.asked.size(), 3);
    QVERIFY(f.messages.isEmpty());  // an address needs no message box: the status bar says it
}

void OpeningTest::theInstallersAddressIsNamed() {
    FormFixture f;
    f.state().setNetzSettingsFile(f.home.filePath(QStringLiteral("NetzButler.reg")));  // none: no program
    QVERIFY(f.start());
    guitest::NoOpener desktop;
    f.find<QPushButton>("OnlineTipp")->click();
    // Other questions may come as well, hence contains(). The fixture's preset answer is left as
    // it is and lets the installation go on to the address.
    QVERIFY(f.questions.contains(QStringLiteral("Netz-Diener jetzt installieren?")));
    const QUrl installer(QString::fromLatin1(ko::kNetzDienerInstaller));
    QCOMPARE(desktop.asked, QList<QUrl>{installer});
    QCOMPARE(panel1(f), notOpened(f, installer.toString()));
    QVERIFY(f.messages.isEmpty());
}

QTEST_MAIN(OpeningTest)
#include "tst_opening.moc"
