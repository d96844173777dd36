// The page "Datenbank": the drawing line, the date to evaluate for and the evaluate button, drawings entered
// and deleted, the historical analyses, the statistics and the update.
#pragma once

#include <memory>

#include "pages/Page.h"

namespace Ui {
class DatabasePage;
}

class ParameterControls;
class SharedDialogs;

class DatabasePage : public Page {
    Q_OBJECT
public:
    DatabasePage(ko::MainState& state, OperationRunner& runner, SharedDialogs& dialogs,
                 QWidget* parent = nullptr);
    ~DatabasePage() override;
    void showState() override;

signals:
    // The analyses run as long operations of the main window, which answers these.
    void BitBtn9Clicked();   // the parameter analysis
    void BitBtn19Clicked();  // the drawing-number analysis
    // The drawing update runs in the main window, which answers these too.
    void BitBtn1Clicked();       // start it
    void SpeedButton8Clicked();  // stop it

private:
    // The statistics buttons of the group "Auswertungen".
    void bindEvaluations();
    // Enters or corrects a drawing with the entry dialog.
    void BitBtn8Click();
    // "Ziehungen importieren…": the preview dialog, which imports on OK.
    void BitBtn36Click();
    // "Ziehungen exportieren…": the history in the program's CSV, to a file the user chooses.
    void BitBtn37Click();

    std::unique_ptr<Ui::DatabasePage> ui_;
    SharedDialogs& dialogs_;
    ParameterControls* parameters_ = nullptr;  // CheckBox31
};
