// The page "Internet-Optionen": proxy, handling fees, the Saturday-only choice and the link labels.
#pragma once

#include <memory>

#include "pages/Page.h"

namespace Ui {
class InternetPage;
}

class ClickLabel;

class InternetPage : public Page {
    Q_OBJECT
public:
    InternetPage(ko::MainState& state, OperationRunner& runner, QWidget* parent = nullptr);
    ~InternetPage() override;
    void showState() override;

private:
    // Opens the web address that is the clicked label's caption.
    void Label52Click(const ClickLabel* label);

    std::unique_ptr<Ui::InternetPage> ui_;
};
