#pragma once

#include <functional>

#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

struct Settings;

// What one unit of `give` buys of `get` at the market. `valueOf` gives a science's multiplier, and 1 while it is not
// learned.
float ExchangeRate(const Settings& settings, ResourceType give, ResourceType get,
                   const std::function<float(const ScienceSetting&)>& valueOf);

}  // namespace wk
