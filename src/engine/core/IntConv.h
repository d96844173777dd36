// The one integer conversion of the program: decimal, optional sign, surrounding blanks ignored, 32 bits.
#pragma once

#include <QString>
#include <optional>

namespace ko {

// Empty when the text is not a whole number in the 32-bit range; that is the "conversion that fails".
std::optional<int> toInt(QStringView text);

}  // namespace ko
