#include "state/config/ExchangeRates.h"

#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {

float ExchangeRate(const Settings& settings, ResourceType give, ResourceType get,
                   const std::function<float(const ScienceSetting&)>& valueOf) {
  constexpr float kLeftByTheMarket = 0.5f;
  float research = 1;
  for (const ScienceSetting* science : settings.scienceCource) {
    for (const ScienceEffect& effect : science->scienceEffects) {
      if (Covers(effect.resourceType, get)) research += valueOf(*science) - 1;
    }
  }
  return settings.shop.exchangeCource[give][get] * research * kLeftByTheMarket;
}

}  // namespace wk
