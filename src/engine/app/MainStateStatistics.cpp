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
            s.DateTimePicker1,
            {s.params.CheckBox[box::kSaturdayDrawings], s.params.CheckBox[box::kWednesdayDrawings]},
            s.messages};
}

// Shows a statistic's chart in Chart1; the page it asks for is the chart page or (empty) the current one.
void show(MainState& s, ChartData chart, const QString& page) {
    s.Chart1.show(std::move(chart));
    s.requestPage(page);
}

// A statistic that visits each drawing of the range leaves the last one in the check drawing, the runs also
// the last row check; an empty range leaves both as they were.
void showVisiting(MainState& s, VisitingResult result) {
    if (result.lastDrawing) s.Zahl = *result.lastDrawing;
    if (result.lastRowCheck) s.rowCheck = *result.lastRowCheck;
    show(s, std::move(result.chart), kChartPage);
}

using VisitingStatistic = VisitingResult (*)(const StatisticInput&);

// Runs and per-drawing statistics count from the start picker, which they leave in aktDatum.
void runVisiting(MainState& s, VisitingStatistic statistic, bool storesEnd) {
    auto snapshot = s.history().snapshot();
    s.aktDatum = s.DateTimePicker2;
    if (storesEnd) s.dfb = s.DateTimePicker1;
    showVisiting(s, statistic(inputOf(s, *snapshot, s.aktDatum)));
}

// The number statistics leave the range in aktDatum and dfb.
void runOverRange(MainState& s, ChartData (*statistic)(const StatisticInput&), const QString& page) {
    auto snapshot = s.history().snapshot();
    s.aktDatum = s.DateTimePicker2;
    s.dfb = s.DateTimePicker1;
    show(s, statistic(inputOf(s, *snapshot, s.aktDatum)), page);
}

}  // namespace

void MainState::startupChartMarks() { Chart1.marksVisible = false; }

void MainState::SpeedButton2Click() { runOverRange(*this, numberDistribution, QString()); }
void MainState::SpeedButton9Click() { runOverRange(*this, sumDistribution, QString()); }
void MainState::Button5Click() { runOverRange(*this, overdueNumbers, kChartPage); }

void MainState::SpeedButton3Click() {
    auto snapshot = history().snapshot();
    show(*this, luckyFrequency(inputOf(*this, *snapshot, DateTimePicker2)), QString());
}

void MainState::SuperseltenClick() {
    SpeedButton3Click();
    requestPage(kChartPage);
}

void MainState::Button8Click() {
    auto snapshot = history().snapshot();
    aktDatum = luckyOverdueFrom(DateTimePicker2);
    show(*this, luckyOverdue(inputOf(*this, *snapshot, aktDatum)), QString());
}

void MainState::SpeedButton34Click() {
    Button8Click();
    requestPage(kChartPage);
}

void MainState::Button2Click() { runVisiting(*this, pairs, false); }
void MainState::Button3Click() { runVisiting(*this, triples, true); }
void MainState::Button4Click() { runVisiting(*this, quadruples, true); }
void MainState::Button9Click() { runVisiting(*this, primesPerDrawing, false); }
void MainState::Button10Click() { runVisiting(*this, oddPerDrawing, false); }
void MainState::Button11Click() { runVisiting(*this, evenPerDrawing, false); }

void MainState::Verteilung(int position) {
    checkJokerPosition(position);
    auto snapshot = history().snapshot();
    double end = DateTimePicker1;
    // A start after the end moves the start picker a year back; when the picker refuses that date the range
    // runs from the previous statistic's start to today.
    if (DateTimePicker2 > DateTimePicker1 && !setDateTimePicker2(DateTimePicker1 - 365))
        end = today();
    else
        aktDatum = DateTimePicker2;
    JokerCount count = RadioGroup3 == kOutstanding ? JokerCount::Outstanding : JokerCount::HowOften;
    Chart2.show(jokerDigits(*snapshot, aktDatum, end, position, count, messages));
    requestPage(QString());
}

}  // namespace ko
