#include "support/StatePreset.h"
// Setting up what earlier operations would have left in the main state's parts.

namespace ko {

ShownDrawing& StatePreset::shown(MainState& state) { return state.shown_; }
WorkingDates& StatePreset::dates(MainState& state) { return state.dates_; }
TipRowsPart& StatePreset::tips(MainState& state) { return state.tips_; }
Charts& StatePreset::charts(MainState& state) { return state.charts_; }
CalculationPart& StatePreset::calculation(MainState& state) { return state.calculation_; }
bool& StatePreset::updateRunning(MainState& state) { return state.running_.update; }

}  // namespace ko
