#pragma once

#include <functional>

#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

struct Settings;

// The factor on what is got of a material. `valueOf` gives a science's multiplier, and 1 while it is not learned.
float ExchangeResearch(const Settings& settings, ResourceType get,
                       const std::function<float(const ScienceSetting&)>& valueOf);
// What one unit buys at the market, from its entry in the table of rates and that factor.
constexpr float ExchangeRate(float cource, float research) {
  constexpr float kLeftByTheMarket = 0.5f;
  return cource * research * kLeftByTheMarket;
}

}  // namespace wk
