#pragma once

#include "scenes/kit/Frames.h"

namespace wk {

class MissionDescription;

// Fills a scroll with a mission's story, objectives, weather, enemies and rewards, and puts the MissionDescription on
// its root. The caller adds the buttons and the price below. A narrow card has one column in place of two.
MissionDescription& AddMissionCard(const WindowParts& scroll, bool narrow = false);

}  // namespace wk
