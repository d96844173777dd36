// The statistic buttons: each runs its statistic over the pickers' range and day filter, then shows it.
#include "app/MainState.h"
#include "statistics/Statistics.h"

namespace ko {

using namespace statistics;

namespace {

// The page of Chart1, which most statistics bring to the front when they are done.
const QString kChartPage = QStringLiteral("TabSheet5");
constexpr int kOutstanding = 1;  // RadioGroup3 "ausstehend"; any other index counts "wie oft"

// The statistic's input from the state: `start` (the start picker, or what the statistic makes of it) to the
// end picker, with the day filter's boxes.
StatisticInput inputOf(const MainState& s, const HistorySnapshot& history, double start) {
    return {history,
            start,
            s.dates().DateTimePicker1,
            {s.params().CheckBox[box::kSaturdayDrawings], s.params().CheckBox[box::kWednesdayDrawings]},
            s.messages()};
}

}  // namespace

// Shows a statistic's chart in Chart1; the page it asks for is the chart page or (empty) the current one.
void MainState::showStatistic(ChartData chart, const QString& page) {
    charts_.Chart1.show(std::move(chart));
    requestPage(page);
}

// A statistic that visits each drawing of the range leaves the last one in the check drawing, the runs also
// the last row check; an empty range leaves both as they were.
void MainState::showVisiting(VisitingResult result) {
    if (result.lastDrawing) shown_.Zahl = *result.lastDrawing;
    if (result.lastRowCheck) tips_.rowCheck = *result.lastRowCheck;
    showStatistic(std::move(result.chart), kChartPage);
}

// Runs and per-drawing statistics count from the start picker, which they leave in aktDatum.
void MainState::runVisiting(VisitingResult (*statistic)(const StatisticInput&), bool storesEnd) {
    auto snapshot = history().snapshot();
    dates_.aktDatum = dates_.DateTimePicker2;
    if (storesEnd) dates_.dfb = dates_.DateTimePicker1;
    showVisiting(statistic(inputOf(*this, *snapshot, dates_.aktDatum)));
}

// The number statistics leave the range in aktDatum and dfb.
void MainState::runOverRange(ChartData (*statistic)(const StatisticInput&), const QString& page) {
    auto snapshot = history().snapshot();
    dates_.aktDatum = dates_.DateTimePicker2;
    dates_.dfb = dates_.DateTimePicker1;
    showStatistic(statistic(inputOf(*this, *snapshot, dates_.aktDatum)), page);
}

void MainState::startupChartMarks() { charts_.Chart1.marksVisible = false; }

void MainState::SpeedButton2Click() { runOverRange(numberDistribution, QString()); }
void MainState::SpeedButton9Click() { runOverRange(sumDistribution, QString()); }
void MainState::Button5Click() { runOverRange(overdueNumbers, kChartPage); }

void MainState::SpeedButton3Click() {
    auto snapshot = history().snapshot();
    showStatistic(luckyFrequency(inputOf(*this, *snapshot, dates_.DateTimePicker2)), QString());
}

void MainState::SuperseltenClick() {
    SpeedButton3Click();
    requestPage(kChartPage);
}

void MainState::Button8Click() {
    auto snapshot = history().snapshot();
    dates_.aktDatum = luckyOverdueFrom(dates_.DateTimePicker2);
    showStatistic(luckyOverdue(inputOf(*this, *snapshot, dates_.aktDatum)), QString());
}

void MainState::SpeedButton34Click() {
    Button8Click();
    requestPage(kChartPage);
}

void MainState::Button2Click() { runVisiting(pairs, false); }
void MainState::Button3Click() { runVisiting(triples, true); }
void MainState::Button4Click() { runVisiting(quadruples, true); }
void MainState::Button9Click() { runVisiting(primesPerDrawing, false); }
void MainState::Button10Click() { runVisiting(oddPerDrawing, false); }
void MainState::Button11Click() { runVisiting(evenPerDrawing, false); }

void MainState::Verteilung(int position) {
    checkJokerPosition(position);
    auto snapshot = history().snapshot();
    double end = dates_.DateTimePicker1;
    // A start after the end moves the start picker a year back; when the picker refuses that date the range
    // runs from the previous statistic's start to today.
    if (dates_.DateTimePicker2 > dates_.DateTimePicker1 && !setDateTimePicker2(dates_.DateTimePicker1 - 365))
        end = today();
    else
        dates_.aktDatum = dates_.DateTimePicker2;
    JokerCount count = charts_.RadioGroup3 == kOutstanding ? JokerCount::Outstanding : JokerCount::HowOften;
    charts_.Chart2.show(jokerDigits(*snapshot, dates_.aktDatum, end, position, count, messages_));
    requestPage(QString());
}

}  // namespace ko
