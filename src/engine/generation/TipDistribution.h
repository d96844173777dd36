// Button6Click's chart: how often each number 1 to 42 stands in the tip rows.
#pragma once

#include <array>

#include "formats/MessageList.h"
#include "model/ChartData.h"
#include "model/TipRows.h"

namespace ko {

// The boxes are counted in the order of the tip page (rows 1 to 12, then Edit96 to Edit107, which alternate
// between rows 13 and 14) up to the first box that is not a whole number. Red bars for primes, the left axis
// fixed to the smallest and the largest bar, the bottom title line 29.
ChartData tipDistribution(const std::array<TipRow, 14>& rows, const MessageList& messages);

}  // namespace ko
