// The page "Diagramm": the statistics chart with its buttons and the start date.
#pragma once

#include <memory>

#include "pages/Page.h"

namespace Ui {
class ChartPage;
}

class ChartPage : public Page {
    Q_OBJECT
public:
    ChartPage(ko::MainState& state, OperationRunner& runner, QWidget* parent = nullptr);
    ~ChartPage() override;
    void showState() override;

private:
    void wrapToolBar();

    std::unique_ptr<Ui::ChartPage> ui_;
};
