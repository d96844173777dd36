// The report of the play slip.
#include "dialogs/TForm4.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("Form4")); }
