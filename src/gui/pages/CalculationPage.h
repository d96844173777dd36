// The page "Berechnung": the calculation parameters, on five pages of their own.
#pragma once

#include <memory>

#include "pages/Page.h"

namespace Ui {
class CalculationPage;
}

class ParameterControls;

class CalculationPage : public Page {
    Q_OBJECT
public:
    CalculationPage(ko::MainState& state, OperationRunner& runner, QWidget* parent = nullptr);
    ~CalculationPage() override;
    void showState() override;

private:
    void bindCharts();
    // "Mögliche Reihen": how many lines of 6 aus 42 the settings leave, in status panel 1 and beside the
    // button.
    void MoeglicheReihenClick();
    // The sum range reads as one sentence: the caption of Label42, with the two spinners in its gaps.
    void showSumSentence();

    std::unique_ptr<Ui::CalculationPage> ui_;
    ParameterControls* parameters_ = nullptr;
    QString sumSentence_;    // the caption of Label42 the sentence was last built from
    QString possibleLines_;  // the last count of "Mögliche Reihen"
};
