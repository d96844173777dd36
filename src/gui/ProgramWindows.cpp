// The program's windows.
#include "ProgramWindows.h"

#include <QDialog>

#include "InterfaceTexts.h"
#include "TForm1.h"
#include "dialogs/ImportForm.h"
#include "dialogs/TAboutForm.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5.h"
#include "dialogs/TForm6.h"
#include "dialogs/THKSForm.h"
#include "dialogs/TSystemForm.h"

namespace {
// The names of the dialogs in the order of their creation. The language files list their controls in this
// order, so it is fixed here rather than taken from wherever the dialogs happen to sit among the main
// window's children.
const char* const kDialogNames[] = {"Form5",   "Form3",      "Form6",      "Form4",
                                    "HKSForm", "ImportForm", "SystemForm", "AboutForm"};
}  // namespace

void createDialogs(TForm1& form1) {
    new TForm5(&form1);
    new TForm3(&form1);
    new TForm6(&form1);
    new TForm4(&form1);
    new THKSForm(&form1);
    new ImportForm(&form1);
    new TSystemForm(&form1);
    new TAboutForm(&form1);
    keepDesignOrder(programWindows(&form1));
}

QList<QWidget*> programWindows(QWidget* mainWindow) {
    QList<QWidget*> windows{mainWindow};
    for (const char* name : kDialogNames)
        if (auto* dialog = mainWindow->findChild<QDialog*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            windows << dialog;
    return windows;
}
