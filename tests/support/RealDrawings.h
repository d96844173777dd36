// The real drawings of 2013 to 2019 from the shared data folder, for tests and benchmarks.
#pragma once

#include <QString>
#include <vector>

#include "model/Drawing.h"

namespace kotest {

// The long table of the shared data folder; whoever reads it skips itself when the folder is absent.
extern const QString kNumbersFile;

// The file is a long table, "type,number,date" with eight lines a drawing: six "normal", "lucky", "replay".
// Throws std::runtime_error when it cannot be read.
std::vector<ko::TZiehung> realDrawings(const QString& path);

}  // namespace kotest
