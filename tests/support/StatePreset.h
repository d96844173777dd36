// Setting up what earlier operations would have left in the main state's parts, for tests that start there.
#pragma once

#include "app/MainState.h"

namespace ko {

// The parts the main state hands out read-only, to change as its operations would have.
class StatePreset {
public:
    static ShownDrawing& shown(MainState& state);
    static WorkingDates& dates(MainState& state);
    static TipRowsPart& tips(MainState& state);
    static Charts& charts(MainState& state);
    static CalculationPart& calculation(MainState& state);
    // A drawing update under way.
    static bool& updateRunning(MainState& state);
};

}  // namespace ko
