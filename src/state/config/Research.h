#pragma once

#include <functional>
#include <map>
#include <vector>

#include "state/config/Records.h"

namespace wk {

// Rules of the castle that the client and the backend must agree on.

struct Settings;

// Academy slot to the volume that lies in it.
using VolumeSlots = std::map<int, int>;

// 1, less the excess over 1 of each of `sciences` that is learned and whose volume lies in a slot.
// `levelOf` counts from 0 and gives -1 for a science that is not learned.
float ResearchFactor(const std::vector<const ScienceSetting*>& sciences, const Settings& settings,
                     const VolumeSlots& slots, const std::function<int(const ScienceSetting&)>& levelOf);

// How long a build or a study takes.
int UpgradeSeconds(float upTimeHours, float researchFactor, bool testerBuild);

}  // namespace wk
