/*
 * Adds up what the sciences contribute to the exchange of one resource.
 */
#include "state/config/ExchangeRates.h"

#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {

float ExchangeResearch(const Settings& settings, ResourceType get,
                       const std::function<float(const ScienceSetting&)>& valueOf) {
  float research = 1;
  for (const ScienceSetting* science : settings.scienceCource) {
    for (const ScienceEffect& effect : science->scienceEffects) {
      // Bonuses are added, not multiplied: 1.1 and 1.2 give 1.3, and a science at 1 adds nothing.
      if (Covers(effect.resourceType, get)) research += valueOf(*science) - 1;
    }
  }
  return research;
}

}  // namespace wk
