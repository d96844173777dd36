// Typing into the tip rows, locking them and clearing them.
#include "app/MainState.h"

namespace ko {

namespace {
constexpr int kClearQuestion = 50;  // "Sollen alle nicht gesperrten Tipps gelöscht werden?"
constexpr int kClearCaption = 51;   // "Tipps löschen"
}  // namespace

void MainState::setBoxText(int row, int box, const QString& text) {
    rows[row].boxes[box] = Edit1Change(text);
}

void MainState::Edit1Exit() {
    if (sortieren) Komplettcheck();
}

void MainState::Label30Click(int row) { rows[row].locked = !rows[row].locked; }

void MainState::SpeedButton11Click() {
    clearUnlockedRows(rows);
    bool before = sortieren;
    sortieren = true;
    Komplettcheck();
    sortieren = before;
}

bool MainState::Loeschendertipp() {
    if (!host.askYesNo(messages.text(kClearQuestion), messages.text(kClearCaption))) return false;
    SpeedButton11Click();
    return true;
}

}  // namespace ko
