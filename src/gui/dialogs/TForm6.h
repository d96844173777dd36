// The number-choice dialog "Welche Zahlen für die Berechnung": the 42 numbers with their weights, in list
// mode for the calculation and in tip mode for the row editor.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "generation/NumberChoice.h"

namespace Ui {
class TForm6;
}

namespace ko {
class MainState;
}

class GuiHost;
class NumberCheckBox;
class QFileDialog;
class QLabel;
class QTimer;

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // Shows `choice` modally, the controls and the choice kept as one until the dialog closes, and says how
    // it was left. The random fill draws from the state's generator; the value-list dialogs propose the
    // state's today; `host` asks for their files and reports a file that cannot be written or read.
    ko::NumberChoiceResult choose(ko::NumberChoice& choice, ko::MainState& state, GuiHost& host);

    void done(int result) override;

private:
    void buildNumbers();
    void buildFileDialogs();
    // Copies the choice into the controls.
    void showChoice();
    // Runs a handler of the choice, then shows it.
    void change(const std::function<void(ko::NumberChoice&)>& handler);
    void SpeedButton1Click();  // save the value list
    void SpeedButton2Click();  // load a value list
    void valueListFile(QFileDialog& dialog, const std::function<void(const QString& path)>& use);

    std::unique_ptr<Ui::TForm6> ui_;
    std::array<NumberCheckBox*, 43> boxes_{};  // index 0 unused
    QLabel* status_ = nullptr;
    QTimer* Timer1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    // While the dialog is shown.
    ko::NumberChoice* choice_ = nullptr;
    ko::MainState* state_ = nullptr;
    GuiHost* host_ = nullptr;
};
