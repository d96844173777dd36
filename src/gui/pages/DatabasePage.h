// The page "Datenbank": the drawing line, the date to evaluate for and the evaluate button.
#pragma once

#include <memory>

#include "pages/Page.h"

namespace Ui {
class DatabasePage;
}

class DatabasePage : public Page {
    Q_OBJECT
public:
    DatabasePage(ko::MainState& state, OperationRunner& runner, QWidget* parent = nullptr);
    ~DatabasePage() override;
    void showState() override;

private:
    // The statistics buttons of the group "Auswertungen".
    void bindEvaluations();
    // Enters or corrects a drawing with the entry dialog.
    void BitBtn8Click();

    std::unique_ptr<Ui::DatabasePage> ui_;
};
