#pragma once

#include <string>
#include <vector>

#include "frame/Windows.h"

namespace wk {

// What is wrong with the interface as it stands, a line each: texts that overflow, have shrunk past reading, lack a
// glyph or keep a placeholder; rows and columns that spill; controls that do nothing or that the screen's edge cuts.
// Within `openWindows` a control must be on the screen; elsewhere it may have slid away altogether.
std::vector<std::string> FindBlemishes(const WindowList& openWindows = {});

}  // namespace wk
