// The texts of every window as designed (German), in the order loading a language visits them. The build
// writes them from the windows themselves (window-texts), so orakel carries them without the window library.
#pragma once

#include <vector>

#include "formats/LanguageFiles.h"

namespace cli {

std::vector<ko::ControlTexts> designedWindowTexts();

}  // namespace cli
