// Engine colours as QColors, and the setters the pages redraw with.
#include "Display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "core/Dates.h"

namespace display {

namespace {
// Turns engine colours into QColors and copies state into controls, each setter first comparing
// with what the control shows. Redrawing an unchanged page therefore costs little, and values set
// by the program do not come back as user input. Labels and palettes are set without blocking
// signals.
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
}  // namespace

QColor boxColour(ko::BoxColour colour) {
    switch (colour) {
        case ko::BoxColour::Lime:
            return kLime;
        case ko::BoxColour::Yellow:
            return kYellow;
        case ko::BoxColour::Window:
            break;
    }
    // Read from the palette at every call, so an ordinary box follows a changed colour scheme.
    return QApplication::palette("QLineEdit").color(QPalette::Base);
}

QColor textColour(ko::TextColour colour) { return colour == ko::TextColour::Red ? kRed : QColor(Qt::black); }

QColor lockColour(bool locked) {
    return locked ? kRed : QApplication::palette("QLabel").color(QPalette::WindowText);
}

void setText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

void setText(QLineEdit* edit, const QString& text) {
    // Setting the same text again would still move the cursor to the end while the user types.
    if (edit->text() == text) return;
    // Signals stay blocked until the function returns, which covers the change below.
    QSignalBlocker blocker(edit);
    edit->setText(text);
}

void setEditText(QComboBox* combo, const QString& text) {
    if (combo->currentText() == text) return;
    QSignalBlocker blocker(combo);
    combo->setEditText(text);
}

void setChecked(QAbstractButton* button, bool checked) {
    if (button->isChecked() == checked) return;
    QSignalBlocker blocker(button);
    button->setChecked(checked);
}

void setValue(QSpinBox* spinner, int value) {
    if (spinner->value() == value) return;
    QSignalBlocker blocker(spinner);
    spinner->setValue(value);
}

void setDate(QDateEdit* picker, double dayCount) {
    QDate date = ko::dateOf(dayCount);
    // An out-of-range date is dropped here because QDateEdit would otherwise move it to its
    // nearest limit and show a wrong day.
    if (!date.isValid() || date < picker->minimumDate() || date > picker->maximumDate() ||
        picker->date() == date)
        return;
    QSignalBlocker blocker(picker);
    picker->setDate(date);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // A copy of the widget's palette, so its other colours stay as they are when it is set back.
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour) return;
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBoxColour(QLineEdit* edit, const QColor& colour) {
    QPalette palette = edit->palette();
    // Base is the background of an edit field, whereas setTextColour() changes the role that
    // labels write with.
    if (palette.color(QPalette::Base) == colour) return;
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

}  // namespace display
