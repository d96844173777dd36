// "Mögliche Reihen": how many lines of 6 aus 42 the settings leave for a calculation to find.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "formats/MessageList.h"
#include "generation/NumberPool.h"
#include "generation/Parameters.h"
#include "generation/RowFilters.h"

namespace ko {

// Every line of six different numbers from 1 to 42.
inline constexpr int64_t kAllLines = 5245786;

// The number of lines whose numbers all stand in the pool (bit n of poolMask for number n) and that pass the
// chain of `filters` as row 1, with the parameters as given (no budget-driven changes). The history tests
// reject by drawing: each drawing marks the lines it rules out, rather than each line visiting every drawing.
int64_t countLines(const Parameters& params, uint64_t poolMask, const RowFilters& filters);

// "Mögliche Reihen" on its own inputs, as a calculation would start from them: the reference drawings of
// `endDate`, the pool the parameters build (or `pool` when given), the count. Shows nothing.
int64_t possibleLines(const Parameters& params, std::shared_ptr<const HistorySnapshot> history,
                      double startDate, double endDate, const MessageList& messages,
                      const std::optional<NumberPool>& pool = {});

}  // namespace ko
