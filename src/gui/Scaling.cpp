// Scaling a tree of controls: the designed look of each control is kept in properties of its own, so every
// factor is applied to the designed values and rounding never accumulates.
#include "Scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace scaling {

namespace {

// On the root of a scaled tree.
const char* const kFactor = "scalingFactor";
// On each control: the font size it was designed with when it has one of its own, 0 when it inherits its
// parent's, absent while the control has not been seen yet.
const char* const kDesignedFont = "scalingDesignedFont";
const char* const kDesignedIcon = "scalingDesignedIconSize";
const char* const kDesignedMinimum = "scalingDesignedMinimumSize";
const char* const kDesignedMaximum = "scalingDesignedMaximumSize";
// On each control of one line (boxes, buttons, check boxes: a fixed height in the layout): its height.
const char* const kDesignedHeight = "scalingDesignedHeight";
// The least a one-line control needs around its text: frame and margin above and below.
constexpr int kTextFrame = 4;
// On each layout.
const char* const kDesignedMargins = "scalingDesignedMargins";
const char* const kDesignedSpacing = "scalingDesignedSpacing";

// The style's measures that belong to a control's look rather than to its text: they scale with the tree.
// Layout margins and spacing are not among them, because each layout gets them set from its designed values.
class ScalingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (!scales(metric)) return value;
        if (!widget && option) widget = qobject_cast<const QWidget*>(option->styleObject);
        return static_cast<int>(std::lround(value * factorOf(widget)));
    }

    // Styles give a button with a caption a least width whatever the caption (Fusion: 80 pixels); it scales
    // like the rest, so short captions neither widen a small page nor look pinched on a large one.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        double factor = factorOf(widget);
        auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (type != CT_PushButton || factor == 1 || !button || button->text.isEmpty()) return size;
        QStyleOptionButton uncaptioned(*button);
        uncaptioned.text.clear();
        int natural = QProxyStyle::sizeFromContents(type, &uncaptioned, contents, widget).width();
        int least = QProxyStyle::sizeFromContents(type, option, QSize(0, contents.height()), widget).width();
        return {std::max(natural, static_cast<int>(std::lround(least * factor))), size.height()};
    }

private:
    static bool scales(PixelMetric metric) {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
            case PM_ButtonMargin:
            case PM_MenuButtonIndicator:
            case PM_TabBarTabHSpace:
            case PM_TabBarTabVSpace:
                return true;
            default:
                return false;
        }
    }
};

void installStyle() {
    if (dynamic_cast<ScalingStyle*>(QApplication::style())) return;
    // The same style as before, with the scaled measures on top.
    QApplication::setStyle(new ScalingStyle(QStyleFactory::create(QApplication::style()->name())));
}

// A font's size as one number: points, or minus the pixels for a font sized in pixels.
double sizeOf(const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : -font.pixelSize(); }

QFont sized(QFont font, double designed, double factor) {
    if (designed > 0)
        font.setPointSizeF(designed * factor);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(-designed * factor))));
    return font;
}

int scaled(int designed, double factor) { return static_cast<int>(std::lround(designed * factor)); }

QSize scaled(QSize designed, double factor) {
    return {scaled(designed.width(), factor), scaled(designed.height(), factor)};
}

// Controls named in a form or in code; Qt names the parts of its own compound controls "qt_...", and those
// parts are sized by their owners.
bool designedByUs(const QWidget* widget) {
    QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// `designed`: the tree is as designed now, so the control's size hint is its designed size.
void recordWidget(QWidget* widget, bool isRoot, bool designed) {
    if (widget->property(kDesignedFont).isValid()) return;
    const QWidget* parent = widget->parentWidget();
    bool ownFont =
        isRoot || !parent ||
        (widget->testAttribute(Qt::WA_SetFont) && sizeOf(widget->font()) != sizeOf(parent->font()));
    widget->setProperty(kDesignedFont, ownFont ? sizeOf(widget->font()) : 0.0);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        widget->setProperty(kDesignedIcon, button->iconSize());
    if (!designedByUs(widget)) return;
    widget->setProperty(kDesignedMinimum, widget->minimumSize());
    widget->setProperty(kDesignedMaximum, widget->maximumSize());
    // Qt gives a one-line control a least height whatever its font; scaled from the designed height instead,
    // a small page shrinks with its text.
    if (designed && widget->sizePolicy().verticalPolicy() == QSizePolicy::Fixed &&
        widget->sizeHint().isValid())
        widget->setProperty(kDesignedHeight, widget->sizeHint().height());
}

void recordLayout(QLayout* layout) {
    if (layout->property(kDesignedMargins).isValid()) return;
    layout->setProperty(kDesignedMargins, QVariant::fromValue(layout->contentsMargins()));
    QSize spacing(layout->spacing(), layout->spacing());
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        spacing = QSize(grid->horizontalSpacing(), grid->verticalSpacing());
    else if (auto* form = qobject_cast<QFormLayout*>(layout))
        spacing = QSize(form->horizontalSpacing(), form->verticalSpacing());
    layout->setProperty(kDesignedSpacing, spacing);
}

int scaledBound(int designed, double factor) {
    return designed < QWIDGETSIZE_MAX ? scaled(designed, factor) : QWIDGETSIZE_MAX;
}

// The bounds the form set (an unset minimum is 0, an unset maximum QWIDGETSIZE_MAX), and the height of a
// one-line control, never less than its text needs.
void scaleBounds(QWidget* widget, double factor) {
    QVariant minimum = widget->property(kDesignedMinimum);
    if (!minimum.isValid()) return;
    QSize low = scaled(minimum.toSize(), factor);
    QSize designedMaximum = widget->property(kDesignedMaximum).toSize();
    QSize high(scaledBound(designedMaximum.width(), factor), scaledBound(designedMaximum.height(), factor));
    QVariant height = widget->property(kDesignedHeight);
    if (height.isValid()) {
        int oneLine = std::max(scaled(height.toInt(), factor), widget->fontMetrics().height() + kTextFrame);
        low.setHeight(oneLine);
        high.setHeight(oneLine);
    }
    widget->setMinimumSize(low);
    widget->setMaximumSize(high);
}

void scaleWidget(QWidget* widget, double factor) {
    double font = widget->property(kDesignedFont).toDouble();
    if (font != 0) widget->setFont(sized(widget->font(), font, factor));
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setIconSize(scaled(widget->property(kDesignedIcon).toSize(), factor));
    scaleBounds(widget, factor);
}

void scaleLayout(QLayout* layout, double factor) {
    QMargins m = layout->property(kDesignedMargins).value<QMargins>();
    layout->setContentsMargins(scaled(m.left(), factor), scaled(m.top(), factor), scaled(m.right(), factor),
                               scaled(m.bottom(), factor));
    QSize spacing = layout->property(kDesignedSpacing).toSize();
    // A negative spacing is the style's choice per pair of controls; it stays the style's.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        if (spacing.width() >= 0) grid->setHorizontalSpacing(scaled(spacing.width(), factor));
        if (spacing.height() >= 0) grid->setVerticalSpacing(scaled(spacing.height(), factor));
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        if (spacing.width() >= 0) form->setHorizontalSpacing(scaled(spacing.width(), factor));
        if (spacing.height() >= 0) form->setVerticalSpacing(scaled(spacing.height(), factor));
    } else if (spacing.width() >= 0) {
        layout->setSpacing(scaled(spacing.width(), factor));
    }
}

}  // namespace

void scaleTree(QWidget* root, double factor) {
    installStyle();
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    QList<QLayout*> layouts = root->findChildren<QLayout*>();
    // Everything is recorded before anything changes, because a new font reaches the children at once.
    bool designed = factorOf(root) == 1;
    recordWidget(root, true, designed);
    for (QWidget* widget : widgets) recordWidget(widget, false, designed);
    for (QLayout* layout : layouts) recordLayout(layout);

    root->setProperty(kFactor, factor);
    scaleWidget(root, factor);
    for (QWidget* widget : widgets) scaleWidget(widget, factor);
    for (QLayout* layout : layouts) scaleLayout(layout, factor);
}

double factorOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant factor = w->property(kFactor);
        if (factor.isValid()) return factor.toDouble();
    }
    return 1;
}

}  // namespace scaling
