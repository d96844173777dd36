// The page "Lottotipp": the drawing header, the fourteen tip rows and the banners.
#pragma once

#include <array>
#include <memory>

#include "pages/Page.h"

namespace Ui {
class TipPage;
}

class ClickLabel;
class QAbstractButton;
class NumberBox;
class ParameterControls;
class QComboBox;
class QLabel;
class QToolButton;

class TipPage : public Page {
    Q_OBJECT
public:
    TipPage(ko::MainState& state, OperationRunner& runner, QWidget* parent = nullptr);
    ~TipPage() override;
    void showState() override;

    // The buttons the main window gives keys that work from every page, and BitBtn4, which stays live as the
    // stop while a long run goes on.
    QAbstractButton& saveButton();       // SpeedButton15
    QAbstractButton& loadButton();       // SpeedButton16
    QAbstractButton& printButton();      // SpeedButton12
    QAbstractButton& calculateButton();  // BitBtn4

signals:
    // These ask the user through the main window's shared dialogs, so the window answers them.
    void SpeedButton15Clicked();    // save the rows to a tip file
    void SpeedButton16Clicked();    // load the rows from a tip file
    void BitBtn7Clicked();          // the print-out
    void LosnummerClicked();        // the player's Replay number
    void SpeedButton12Clicked();    // the play slip: print settings, then the print or the online submission
    void OnlineTippClicked();       // the online submission
    void BitBtn4Clicked();          // "Tipps be&rechnen": start or stop the calculation
    void SpeedButton13Clicked();    // "Glückszahl setzen"
    void TippEditClicked(int row);  // an edit button: the row in the number-choice dialog
    void SpeedButton4Clicked();     // "Tipps in DB suchen"
    void SystemButtonClicked();     // "System…": a system with a guarantee
    void SpeedButton10Clicked();    // the drawing update

protected:
    void changeEvent(QEvent* event) override;

private:
    // The controls of one row; their names come from the row table of the engine.
    struct RowWidgets {
        std::array<NumberBox*, 6> boxes{};
        QComboBox* lucky = nullptr;
        ClickLabel* lock = nullptr;
        QToolButton* edit = nullptr;
        QLabel* hits = nullptr;
        QLabel* sum = nullptr;
    };

    // Above the hits and the sums of the rows.
    void addColumnHeadings();
    void buildRow(int row);
    void bindHeader();
    void bindTipFileButtons();
    void bindCalculation();
    // While a calculation, the search or an analysis runs the button shows message 16, and the caption it had
    // comes back afterwards.
    void showCalculateCaption();
    void showRow(int row);
    // Keeps the hits and sum columns wide enough for their longest text at the current font.
    void sizeResultColumns();
    void boxTextChanged(int row, int box);
    // Opens the product's web page (the banners).
    void Label43Click();

    std::unique_ptr<Ui::TipPage> ui_;
    std::array<RowWidgets, 14> rows_;
    ParameterControls* parameters_ = nullptr;
    QString calculateCaption_;  // BitBtn4's caption while a calculation runs
};
