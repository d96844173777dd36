// Every window in each of the ten shipped languages at its designed size: no caption is cut, none overlaps
// its neighbour, none lies outside its window.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ProgramWindows.h"
#include "formats/LanguageFiles.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

namespace {

bool showsText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
    return false;
}

QString describe(const QWidget* w) {
    QString text = qobject_cast<const QLabel*>(w) ? static_cast<const QLabel*>(w)->text()
                                                  : static_cast<const QAbstractButton*>(w)->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(w->window()->objectName(), w->objectName(), text);
}

// What is wrong with one control as it is shown now; empty when nothing.
QString problemOf(const QWidget* w) {
    QSize size = w->size();
    auto* label = qobject_cast<const QLabel*>(w);
    if (label && label->wordWrap()) {
        if (label->heightForWidth(size.width()) > size.height())
            return QStringLiteral("wrapped text taller than its label");
    } else if (w->sizeHint().width() > size.width()) {
        return QStringLiteral("cut: needs %1 pixels, has %2").arg(w->sizeHint().width()).arg(size.width());
    }
    QRect inWindow(w->mapTo(w->window(), QPoint(0, 0)), size);
    if (!w->window()->rect().contains(inWindow)) return QStringLiteral("outside its window");
    return {};
}

// The controls with a caption that the user sees now.
QList<QWidget*> visibleTexts(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == window && showsText(w)) found << w;
    return found;
}

QStringList overlaps(const QList<QWidget*>& texts) {
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            // One button laid exactly over another is designed so (the number choice's "&Rechnen" over OK).
            if (texts[i]->parentWidget() == texts[j]->parentWidget() &&
                texts[i]->geometry().intersects(texts[j]->geometry()) &&
                texts[i]->geometry() != texts[j]->geometry())
                found << describe(texts[i]) + " overlaps " + describe(texts[j]);
    return found;
}

// Lets the layouts take in what changed before the controls are measured.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// With KUGEL_LANGUAGE_SHOTS set to a folder, a picture of every page of every window in every language
// lands there, to look at.
void keepPicture(QWidget* window, const QString& name) {
    QString folder = qEnvironmentVariable("KUGEL_LANGUAGE_SHOTS");
    if (folder.isEmpty()) return;
    QString page;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        if (tabs->isVisible()) page += u'-' + tabs->currentWidget()->objectName();
    window->grab().save(QStringLiteral("%1/%2-%3%4.png").arg(folder, name, window->objectName(), page));
}

// A page that scrolls at the designed size hides part of itself.
QStringList scrollingAreas(QWidget* window) {
    QStringList found;
    for (QScrollArea* area : window->findChildren<QScrollArea*>())
        if (area->isVisible() &&
            (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible()))
            found << window->objectName() + " " + area->widget()->objectName() + " scrolls";
    return found;
}

QStringList problemsShown(QWidget* window, const QString& name) {
    settle();
    keepPicture(window, name);
    QList<QWidget*> texts = visibleTexts(window);
    QStringList found = overlaps(texts) + scrollingAreas(window);
    for (QWidget* w : texts)
        if (QString problem = problemOf(w); !problem.isEmpty()) found << describe(w) + ": " + problem;
    return found;
}

// Brings the page to the front, and every page that holds it.
void showPage(QWidget* page) {
    for (QWidget* w = page; w; w = w->parentWidget())
        if (auto* tabs =
                qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
}

// Shows every page of every tab widget of the window in turn, and collects what each shows.
QStringList problemsOnEveryPage(QWidget* window, const QString& name) {
    QStringList found = problemsShown(window, name);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            showPage(tabs->widget(i));
            found += problemsShown(window, name);
        }
    }
    found.removeDuplicates();
    return found;
}

}  // namespace

class LanguageLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionFits_data();
    void everyCaptionFits();
};

void LanguageLayoutsTest::everyCaptionFits_data() {
    QTest::addColumn<QString>("menuItem");
    for (const ko::Language& language : ko::kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.menuItem);
}

void LanguageLayoutsTest::everyCaptionFits() {
    QFETCH(QString, menuItem);
    FormFixture f;
    createDialogs(*f.form);
    QVERIFY(f.start());
    f.find<QAction>(menuItem)->trigger();
    QVERIFY(f.messages.isEmpty());
    QStringList problems;
    for (QWidget* window : programWindows(f.form.get())) {
        if (window != f.form.get()) window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        problems += problemsOnEveryPage(window, QString::fromLatin1(QTest::currentDataTag()));
        if (window != f.form.get()) window->hide();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_MAIN(LanguageLayoutsTest)
#include "tst_language_layouts.moc"
