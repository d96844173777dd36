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
// The dialogs in the order of their creation. The language files list their controls in this order, so it is
// fixed here rather than taken from wherever the dialogs happen to sit among the main window's children.
template <class... Dialogs>
void addDialogs(QWidget* mainWindow, QList<QWidget*>& windows) {
    const auto add = [&windows](QDialog* dialog) {
        if (dialog) windows << dialog;
    };
    (add(mainWindow->findChild<Dialogs*>(QString(), Qt::FindDirectChildrenOnly)), ...);
}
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
    addDialogs<TForm5, TForm3, TForm6, TForm4, THKSForm, ImportForm, TSystemForm, TAboutForm>(mainWindow,
                                                                                              windows);
    return windows;
}
