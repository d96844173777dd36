// The page area at several window heights and with longer texts: every text whole, no control on another.
// With KUGEL_SCREENSHOTS naming a folder, each page is also saved there as a picture at each height.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "Scaling.h"
#include "support/gui/GuiFixture.h"

using guitest::FormFixture;

namespace {

constexpr double kFactors[] = {0.75, 1.0, 1.3, 1.9};

// Controls a form or the program's code made; the parts of Qt's compound controls are their owners' business,
// also where the program names them (the edit box of a spinner carries the name of its number box).
bool ours(const QWidget* widget) {
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")) &&
           !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget());
}

QString where(const QWidget* widget) {
    return widget->objectName() + QStringLiteral(" (") +
           QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(")");
}

// What is wrong with the page as shown: controls narrower than their text needs or lower than a line of it,
// labels narrower than their text, laid-out neighbours that overlap.
QStringList faultsOf(QWidget* page) {
    QStringList faults;
    QList<QWidget*> shown;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (ours(w) && w->isVisible() && !w->isWindow()) shown << w;
    for (QWidget* w : shown) {
        int needWidth = w->minimumSizeHint().width(), needHeight = w->fontMetrics().height();
        if (w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored &&
            (w->width() < needWidth || w->height() < needHeight))
            faults << QStringLiteral("%1 is %2x%3, needs %4x%5")
                          .arg(where(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(needWidth)
                          .arg(needHeight);
        auto* label = qobject_cast<QLabel*>(w);
        if (label && !label->wordWrap() && !label->text().isEmpty()) {
            int text = label->fontMetrics().horizontalAdvance(label->text());
            int room = label->contentsRect().width() - 2 * label->margin();
            if (room < text)
                faults << QStringLiteral("%1: text %2 px in %3 px").arg(where(w)).arg(text).arg(room);
        }
    }
    for (QWidget* a : shown)
        for (QWidget* b : shown)
            if (a < b && a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                faults << where(a) + QStringLiteral(" overlaps ") + where(b);
    return faults;
}

// Doubles the caption of every control that has one, as a longer language would.
void doubleCaptions(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>())
        if (ours(label) && !label->text().isEmpty()) label->setText(label->text() + label->text());
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (ours(button) && !button->text().isEmpty()) button->setText(button->text() + button->text());
    auto* tabs = root->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, tabs->tabText(i) + tabs->tabText(i));
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageFitsItsTextAtEveryHeight_data();
    void everyPageFitsItsTextAtEveryHeight();
    void theWholePageAreaScalesAsOne();
    void theSmallestWindowIsThreeQuartersOfTheDesignedOne();

private:
    void saveScreenshot(TForm1& form, const QString& name);
};

void ScalingTest::everyPageFitsItsTextAtEveryHeight_data() {
    QTest::addColumn<bool>("longer");
    QTest::newRow("designed texts") << false;
    QTest::newRow("texts twice as long") << true;
}

void ScalingTest::everyPageFitsItsTextAtEveryHeight() {
    QFETCH(bool, longer);
    FormFixture f;
    QVERIFY(f.start());
    if (longer) doubleCaptions(f.form.get());
    auto* pages = f.find<QTabWidget>("PageControl1");
    auto* area = f.find<QScrollArea>("PageArea");
    const int designedHeight = f.form->height(), width = f.form->width();
    for (double factor : kFactors) {
        f.form->resize(width, qRound(designedHeight * factor));
        QTRY_COMPARE(f.form->height(), qRound(designedHeight * factor));
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QWidget* page = pages->widget(i);
            QTRY_VERIFY(page->isVisible());
            QCoreApplication::processEvents();
            saveScreenshot(
                *f.form,
                QStringLiteral("%1-%2%3").arg(page->objectName()).arg(factor).arg(longer ? "-long" : ""));
            const QString at = QStringLiteral("%1 at %2: ").arg(page->objectName()).arg(factor);
            QStringList faults = faultsOf(f.form->centralWidget());
            QVERIFY2(faults.isEmpty(), qPrintable(at + faults.join(QStringLiteral("; "))));
            // Taller windows scroll sideways at most; the page's height always fits.
            QVERIFY2(!area->verticalScrollBar()->isVisible(),
                     qPrintable(at + QStringLiteral("scrolls down")));
        }
    }
}

void ScalingTest::theWholePageAreaScalesAsOne() {
    FormFixture f;
    QVERIFY(f.start());
    auto* pages = f.find<QTabWidget>("PageControl1");
    auto* box = f.find<QCheckBox>("CheckBox16");
    auto* step = f.find<QToolButton>("SpeedButton6");
    const double pt = pages->font().pointSizeF();
    auto indicator = [box] { return box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box); };
    const int square = indicator();
    const QSize icon = step->iconSize();
    const int designedHeight = f.form->height();

    f.form->resize(f.form->width(), designedHeight * 2);
    QTRY_COMPARE(f.form->height(), designedHeight * 2);
    QCOMPARE(scaling::factorOf(box), 2.0);
    QCOMPARE(pages->font().pointSizeF(), 2 * pt);
    QCOMPARE(pages->tabBar()->font().pointSizeF(), 2 * pt);
    QCOMPARE(step->iconSize(), 2 * icon);
    // The check square grows with the text beside it.
    QCOMPARE(indicator(), 2 * square);
    // The page is wider than the unchanged window: the right edge goes out of sight and can be scrolled to.
    QTRY_VERIFY(f.find<QScrollArea>("PageArea")->horizontalScrollBar()->isVisible());
    // The menu and the status bar are not part of the page area.
    QCOMPARE(scaling::factorOf(f.form->menuBar()), 1.0);
    QCOMPARE(scaling::factorOf(f.form->statusBar()), 1.0);

    f.form->resize(f.form->width(), designedHeight);
    QTRY_COMPARE(f.form->height(), designedHeight);
    QCOMPARE(pages->font().pointSizeF(), pt);
    QCOMPARE(step->iconSize(), icon);
}

void ScalingTest::theSmallestWindowIsThreeQuartersOfTheDesignedOne() {
    FormFixture f;
    QVERIFY(f.start());
    const QSize designed = f.form->size();
    f.form->resize(designed / 4);
    QTRY_VERIFY(f.form->height() < designed.height());
    QCOMPARE(f.form->size(), designed * 0.75);
}

void ScalingTest::saveScreenshot(TForm1& form, const QString& name) {
    QString folder = qEnvironmentVariable("KUGEL_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QVERIFY(form.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
