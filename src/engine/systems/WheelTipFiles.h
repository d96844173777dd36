// A system's rows as tip files of fourteen rows each, so that every slip can be printed or submitted.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "systems/Wheel.h"

namespace ko {

// Writes the rows in order, fourteen to a file, the last one filled up with empty rows; `pathOf(k)` names
// the k-th file, counted from 1. Returns the paths written; throws FileError at the first file that cannot
// be written.
QStringList saveWheelTipFiles(const std::vector<WheelRow>& rows, const std::function<QString(int)>& pathOf);

}  // namespace ko
