#pragma once

#include "engine/core/Random.h"

namespace wk {

// The roll behind dodges, revivals and status effects. It runs from 0 to 99, so even a chance of 0 can come off.
inline bool RollPercent(float chance) { return chance >= static_cast<float>(Random::Range(0, 100)); }

}  // namespace wk
