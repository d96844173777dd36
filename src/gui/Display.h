// Copying state into controls: the one place where the engine's colours become QColors, and setters that
// change a control only when its value differs, with its signals blocked.
#pragma once

#include <QColor>
#include <QString>

#include "model/TipRows.h"

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace display {

QColor boxColour(ko::BoxColour colour);
QColor textColour(ko::TextColour colour);
// A row label: red while the row is locked, else the usual text colour.
QColor lockColour(bool locked);

void setText(QLabel* label, const QString& text);
void setText(QLineEdit* edit, const QString& text);
void setEditText(QComboBox* combo, const QString& text);
void setChecked(QAbstractButton* button, bool checked);
void setValue(QSpinBox* spinner, int value);
// A day count the picker cannot show leaves it as it is.
void setDate(QDateEdit* picker, double dayCount);
void setTextColour(QWidget* widget, const QColor& colour);
void setBoxColour(QLineEdit* edit, const QColor& colour);

}  // namespace display
