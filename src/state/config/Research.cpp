/*
 * Sums learned sciences into one factor, which UpgradeSeconds can apply to a duration in hours.
 */
#include "state/config/Research.h"

#include <algorithm>

#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {

float ResearchFactor(const std::vector<const ScienceSetting*>& sciences, const Settings& settings,
                     const VolumeSlots& slots, const std::function<int(const ScienceSetting&)>& levelOf) {
  float factor = 1;
  for (const auto& [slot, volumeIndex] : slots) {
    const VolumeSetting* volume = settings.Volume(volumeIndex);
    if (!volume) continue;
    for (const ScienceSetting* science : volume->volumeSkills) {
      if (std::ranges::count(sciences, science) == 0) continue;
      // A level past the table takes the last entry; an empty table gives -1 and is skipped.
      const int level = std::min<int>(levelOf(*science), std::ssize(science->buildScienceLevels) - 1);
      // Bonuses add up, not multiply: values 1.1 and 1.2 give 1 - 0.1 - 0.2 = 0.7.
      if (level >= 0) factor -= science->buildScienceLevels[level].value - 1;
    }
  }
  return factor;
}

int UpgradeSeconds(float upTimeHours, float researchFactor, bool testerBuild) {
  constexpr int kTesterSeconds = 10;
  // The cast drops fractions of a second; 0.5 hours at factor 0.75 give 1350.
  return testerBuild ? kTesterSeconds : static_cast<int>(upTimeHours * researchFactor * 3600);
}

}  // namespace wk
