#pragma once

#include <span>

namespace wk {

// An index drawn with a chance in proportion to its weight. An infinite weight wins at once; weights that are not
// above 0 never do. -1 when there is nothing to draw.
int GetRandomWeightedIndex(std::span<const float> weights);

}  // namespace wk
