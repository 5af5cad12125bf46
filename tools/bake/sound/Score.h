#pragma once

#include <string>

#include "bake/sound/Wave.h"

namespace wk::sound {

// Performs a score in ABC notation and masters it: a seamless loop, or with "R:sting" a piece that rings out.
// Throws SourceError for bad notation, a bar of the wrong length, or voices of different lengths.
Wave PerformScore(const std::string& abc);

}  // namespace wk::sound
