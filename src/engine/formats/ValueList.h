// Value lists (*.hlw) of the number choice: 42 lines, line n the weight of number n when it is checked, else
// empty.
#pragma once

#include <QString>
#include <array>

namespace ko {

// The list as the file holds it: index n (1..42) the weight text of a checked number, empty for one that is
// not checked; index 0 is unused.
using ValueList = std::array<QString, 43>;

// Writes the list (CR LF, Windows-1252), replacing any file of that name. Throws FileError when the file
// cannot be written; an old file of that name then stays as it was.
void saveValueList(const ValueList& weights, const QString& path);

// Reads the lines of the 42 numbers; missing lines are empty. A file larger than any value list is refused.
// Throws FileError when the file cannot be read.
ValueList readValueList(const QString& path);

}  // namespace ko
