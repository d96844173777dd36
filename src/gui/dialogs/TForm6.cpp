// The number choice, with its weights.
#include "dialogs/TForm6.h"

TForm6::TForm6(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("Form6")); }
