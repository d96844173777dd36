// The print settings of the play slip, with the price and the Joker lot numbers.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "model/PrintSettings.h"

namespace Ui {
class TForm5;
}

namespace ko {
class MainState;
}

class OperationRunner;
class QSpinBox;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    // The dialog's result when it is closed with "Online".
    static constexpr int kOnline = 4;

    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    // Shows the state's print settings modally; every change goes into the state at once. The result is
    // QDialog::Accepted (OK), QDialog::Rejected (abort, the close box) or kOnline.
    int ask(ko::MainState& state, OperationRunner& runner);
    // Copies the state into the controls without sending their change signals.
    void showState();

private:
    void bindControls();
    void bindJoker(int joker);
    void CheckBox1Click();  // the price
    // New lot number and look-up of Joker 1, 2, 3 (SpeedButton2Click, SpeedButton1Click, SpeedButton5Click
    // and SpeedButton3Click, SpeedButton4Click, SpeedButton6Click).
    void newLotNumber(int joker);
    void lookUpLotNumber(int joker);
    // Runs an operation on the state when the dialog is bound to one.
    void change(const std::function<void(ko::MainState&)>& operation);
    // A change of the dialog's values as its controls make it.
    void changeSettings(const std::function<void(ko::PrintSettings&)>& edit);

    std::unique_ptr<Ui::TForm5> ui_;
    std::array<std::array<QSpinBox*, 6>, 3> digits_{};
    ko::MainState* state_ = nullptr;
    OperationRunner* runner_ = nullptr;
};
