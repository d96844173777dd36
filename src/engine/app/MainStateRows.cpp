// Typing into the tip rows, locking them and clearing them.
#include "app/MainState.h"

namespace ko {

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
    if (!host.askYesNo(messages.text(50), messages.text(51))) return false;
    SpeedButton11Click();
    return true;
}

}  // namespace ko
