// Typing into the tip rows, locking them and clearing them.
#include "app/MainState.h"

namespace ko {

namespace {
constexpr int kClearQuestion = 50;  // "Sollen alle nicht gesperrten Tipps gelöscht werden?"
constexpr int kClearCaption = 51;   // "Tipps löschen"
}  // namespace

void MainState::setBoxText(int row, int box, const QString& text) {
    tips_.rows[row].boxes[box] = Edit1Change(text);
}

void MainState::Edit1Exit() {
    if (tips_.sortieren) Komplettcheck();
}

void MainState::Label30Click(int row) { tips_.rows[row].locked = !tips_.rows[row].locked; }

void MainState::SpeedButton11Click() {
    clearUnlockedRows(tips_.rows);
    bool before = tips_.sortieren;
    tips_.sortieren = true;
    Komplettcheck();
    tips_.sortieren = before;
}

bool MainState::Loeschendertipp() {
    if (!host.askYesNo(messages_.text(kClearQuestion), messages_.text(kClearCaption))) return false;
    SpeedButton11Click();
    return true;
}

}  // namespace ko
