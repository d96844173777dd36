// Loading a tip file into the rows and writing the print-out.
#include "app/MainState.h"
#include "formats/Printout.h"
#include "formats/TipFile.h"

namespace ko {

// Unlocked rows are cleared first, then line r of the file goes into row r, six boxes and the
// lucky number each.
void MainState::Textladen(const QString& path) {
    SpeedButton11Click();
    std::array<TipLine, 14> lines = readTipFile(path);
    for (int r = 0; r < 14; ++r) {
        for (int b = 0; b < 6; ++b) setBoxText(r, b, lines[r].boxes[b]);
        setLuckyText(r, lines[r].lucky);
    }
}

// Without a path nothing is loaded, but the evaluation still runs.
void MainState::SpeedButton16Click(const std::optional<QString>& path) {
    if (path) Textladen(*path);
    SpeedButton5Click();
}

QString MainState::BitBtn7Click() {
    // Counted from the drawing shown, not from today, and limited to the ticked drawing days.
    double next = nextDrawingDate(shown_.Datum1, params_.CheckBox[box::kSaturdayDrawings],
                                  params_.CheckBox[box::kWednesdayDrawings]);
    return writePrintout(Home, tips_.rows, messages_.text(kRowWordMessage), next);
}

}  // namespace ko
