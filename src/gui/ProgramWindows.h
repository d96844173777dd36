// The program's windows: the main window and its dialogs, in the order the program creates them.
#pragma once

#include <QList>

class QWidget;
class TForm1;

// Creates the dialogs TForm5, TForm3, TForm6, TForm4, THKSForm, ImportForm and TSystemForm, in that order;
// the main window owns them and they stay hidden until used.
void createDialogs(TForm1& form1);

// The main window, then its dialogs in the order of their creation; a dialog that is missing is left out.
QList<QWidget*> programWindows(QWidget* mainWindow);
