// The page "Joker": the Joker line of the shown drawing with previous and next.
#pragma once

#include <memory>

#include "pages/Page.h"

class QButtonGroup;

namespace Ui {
class JokerPage;
}

class JokerPage : public Page {
    Q_OBJECT
public:
    JokerPage(ko::MainState& state, OperationRunner& runner, QWidget* parent = nullptr);
    ~JokerPage() override;
    void showState() override;

private:
    // The digit chart, its counting mode and the position buttons.
    void bindDigitChart();

    std::unique_ptr<Ui::JokerPage> ui_;
    QButtonGroup* modes_ = nullptr;  // the items of RadioGroup3 by their index
};
