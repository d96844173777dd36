// The choice of the script for the automation program.
#include "dialogs/THKSForm.h"

THKSForm::THKSForm(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("HKSForm")); }
