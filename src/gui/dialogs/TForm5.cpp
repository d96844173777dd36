// The print settings of the play slip, with the price and the Joker lot numbers.
#include "dialogs/TForm5.h"

TForm5::TForm5(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("Form5")); }
