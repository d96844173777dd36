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
    PrintSettings& s = slip_.printSettings_;
    s.SpielZahlTest = params_.RadioGroup2;
    s.UpDown1 = offsetSpinner(slip_.TippTop());
    s.UpDown2 = offsetSpinner(slip_.TippLeft());
    // The next drawing: Wednesday from Sunday to Wednesday, else Saturday.
    int weekday = weekdayOf(today());
    s.CheckBox2 = weekday <= 3 || weekday == 7;
    s.CheckBox1 = !s.CheckBox2;
    s.Tipp = 0;
    s.plus = 0;
    for (const TipRow& row : tips_.rows) {
        if (!row.boxes[0].isEmpty()) ++s.Tipp;
        if (row.lucky != QLatin1String("-")) ++s.plus;
    }
    s.ComboBox1 = paperFormat(slip_.Pageformat()) ? slip_.Pageformat() : -1;
}

SlipPage MainState::SpeedButton12Print() {
    const PrintSettings& s = slip_.printSettings();
    slip_.setPageformat(s.ComboBox1);
    slip_.setTippTop(s.UpDown1);
    slip_.setTippLeft(s.UpDown2);
    SlipPage page;
    page.layout = slipLayoutOf(slip_.ScheinBild());
    page.paper = paperFormat(slip_.Pageformat());
    page.testPicture = s.CheckBox5;
    page.marks = slipMarks(tips_.rows, page.layout, slip_.TippTop(), slip_.TippLeft(), slip_.jokerLots());
    return page;
}

int MainState::price() const { return priceCents(slip_.printSettings(), slip_.jokerLots()); }

void MainState::newJokerLot(int joker) {
    JokerLot& lot = slip_.jokerLots_.at(joker - 1);
    lot.digits = drawLotDigits(random_);
    if (slip_.printSettings().SpielZahlTest <= 0) return;
    // A history that cannot be read ends the click here, with the digits drawn so far.
    NewLotNumber checked = avoidDrawnJokers(random_, lot.digits, slip_.printSettings().SpielZahlTest,
                                            drawnJokerNumbers(*history().snapshot()));
    lot.digits = checked.digits;
    slip_.printSettings_.SpielZahlTest = checked.criterion;
}

QString MainState::lookUpJokerLot(int joker) {
    return lotLookupMessage(*history().snapshot(), slip_.jokerLots().at(joker - 1).digits, joker);
}

}  // namespace ko
