// The page "Berechnung": the calculation parameters, on five pages of their own.
#pragma once

#include <memory>

#include "pages/Page.h"

namespace Ui {
class CalculationPage;
}

class CalculationPage : public Page {
    Q_OBJECT
public:
    CalculationPage(ko::MainState& state, OperationRunner& runner, QWidget* parent = nullptr);
    ~CalculationPage() override;

private:
    std::unique_ptr<Ui::CalculationPage> ui_;
};
