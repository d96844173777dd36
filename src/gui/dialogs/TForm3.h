// The dialog "Zahlen der Ziehung eingeben": one drawing's values, entered or corrected by hand.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "history/ManualEntry.h"
#include "model/Drawing.h"

class QLineEdit;

namespace Ui {
class TForm3;
}

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Date, the six numbers, "P:" from the lucky number, "Replay:" and the Joker digits of the record.
    void fill(const ko::TZiehung& entryTemplate);
    // What the controls hold now; the Joker boxes as typed.
    ko::EntryValues values() const;
    // Fills the dialog, shows it modally and gives its values when it is closed with OK.
    std::optional<ko::EntryValues> ask(const ko::TZiehung& entryTemplate);

private:
    std::array<QLineEdit*, 6> jokerBoxes() const;

    std::unique_ptr<Ui::TForm3> ui_;
};
