// The dialog "System": a system with a guarantee over chosen numbers, searched off the window's thread,
// shown with its lower bound and price, and taken over into the tip rows and tip files.
#pragma once

#include <QDialog>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "systems/Wheel.h"

namespace Ui {
class TSystemForm;
}

namespace ko {
class MainState;
}

class GuiHost;
class OperationRunner;
class QCheckBox;
class QFileDialog;
class QLabel;
class QThread;
class QTimer;

class TSystemForm : public QDialog {
    Q_OBJECT
public:
    explicit TSystemForm(QWidget* parent = nullptr);
    ~TSystemForm() override;

    // Binds the dialog to the program's state for one showing: the pool button follows the last calculation
    // and the folder starts at Home when none was chosen yet.
    void prepare(ko::MainState& state, GuiHost& host, OperationRunner& runner);
    // prepare, then the dialog modally.
    int execFor(ko::MainState& state, GuiHost& host, OperationRunner& runner);

    // The numbers ticked, ascending.
    std::vector<int> chosenNumbers() const;
    void setChosenNumbers(const std::vector<int>& numbers);
    bool searchRunning() const { return worker_ != nullptr; }
    // The system last found; empty before one was.
    const std::optional<ko::WheelResult>& result() const { return result_; }

    // Closing stops a running search and waits for it first.
    void done(int result) override;

signals:
    // A search has ended, its result shown.
    void searchFinished();

private:
    void buildNumbers();
    // The count of numbers, the bound of the guarantee as it stands and which buttons are live.
    void showInput();
    void startSearch();
    void stopSearch();
    // Waits for the search's thread and shows what it found; nothing when no search runs.
    void finishSearch();
    void showProgress();
    void showResult();
    void chooseFolder();
    void apply();

    std::unique_ptr<Ui::TSystemForm> ui_;
    std::array<QCheckBox*, 43> boxes_{};  // index 0 unused
    QLabel* chosenValue_ = nullptr;
    QLabel* rowsValue_ = nullptr;
    QLabel* boundValue_ = nullptr;
    QLabel* priceValue_ = nullptr;
    QLabel* writtenValue_ = nullptr;
    QFileDialog* folderDialog_ = nullptr;
    QTimer* progressTimer_ = nullptr;

    ko::MainState* state_ = nullptr;
    GuiHost* host_ = nullptr;
    OperationRunner* runner_ = nullptr;

    // The search: its thread, what it tells and what it leaves; the thread owns nothing of the dialog.
    QThread* worker_ = nullptr;
    std::atomic<bool> stop_{false};
    std::atomic<int> permille_{0};
    std::atomic<int> bestRows_{0};
    std::optional<ko::WheelResult> found_;  // written by the thread, read after it ended
    std::optional<ko::WheelResult> result_;
};
