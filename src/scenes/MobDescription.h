#pragma once

#include "scenes/kit/Node.h"

namespace wk {

class MobDescriptionPopup;

// Fills a column on dark wood, about 600 wide, with an enemy's description, and puts the component on it.
MobDescriptionPopup& AddMobDescription(Node column);

}  // namespace wk
