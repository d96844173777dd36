// The main window's print job SpeedButton12Click around its dialog, and the dialog's lot-number tools.
#include <algorithm>

#include "app/MainState.h"
#include "core/Dates.h"
#include "printing/LotNumbers.h"
#include "printing/Price.h"

namespace ko {

namespace {

int offsetSpinner(int value) {
    return std::clamp(value, PrintSettings::kOffsetMin, PrintSettings::kOffsetMax);
}

}  // namespace

void MainState::SpeedButton12Prepare() {
    PrintSettings& s = printSettings;
    s.SpielZahlTest = params.RadioGroup2;
    s.UpDown1 = offsetSpinner(TippTop);
    s.UpDown2 = offsetSpinner(TippLeft);
    // The next drawing: Wednesday from Sunday to Wednesday, else Saturday.
    int weekday = weekdayOf(today());
    s.CheckBox2 = weekday <= 3 || weekday == 7;
    s.CheckBox1 = !s.CheckBox2;
    s.Tipp = 0;
    s.plus = 0;
    for (const TipRow& row : rows) {
        if (!row.boxes[0].isEmpty()) ++s.Tipp;
        if (row.lucky != QLatin1String("-")) ++s.plus;
    }
    s.ComboBox1 = paperFormat(Pageformat) ? Pageformat : -1;
}

SlipPage MainState::SpeedButton12Print() {
    const PrintSettings& s = printSettings;
    Pageformat = s.ComboBox1;
    TippTop = s.UpDown1;
    TippLeft = s.UpDown2;
    SlipPage page;
    page.layout = slipLayoutOf(ScheinBild);
    page.paper = paperFormat(Pageformat);
    page.testPicture = s.CheckBox5;
    page.marks = slipMarks(rows, page.layout, TippTop, TippLeft, jokerLots);
    return page;
}

int MainState::price() const { return priceCents(printSettings, jokerLots); }

void MainState::newJokerLot(int joker) {
    JokerLot& lot = jokerLots.at(joker - 1);
    lot.digits = drawLotDigits(random);
    if (printSettings.SpielZahlTest <= 0) return;
    // A history that cannot be read ends the click here, with the digits drawn so far.
    NewLotNumber checked = avoidDrawnJokers(random, lot.digits, printSettings.SpielZahlTest,
                                            drawnJokerNumbers(*history().snapshot()));
    lot.digits = checked.digits;
    printSettings.SpielZahlTest = checked.criterion;
}

QString MainState::lookUpJokerLot(int joker) {
    return lotLookupMessage(*history().snapshot(), jokerLots.at(joker - 1).digits, joker);
}

}  // namespace ko
