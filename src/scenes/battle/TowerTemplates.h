#pragma once

#include <vector>

#include "battle/units/ElipsRadius.h"
#include "frame/PoolManager.h"
#include "state/config/Records.h"

namespace wk {

// A tower or unique building, from its kind's look. The kind must outlive the template and its copies.
Template TowerTemplate(const TowerSetting& kind);

// The pools of every kind's projectiles and hits.
std::vector<PoolManager::PoolPart> TowerPools();

// A hidden child of the tile that draws its tower's range or, when `potential`, the range of the next level.
ElipsRadius& AddRangeEllipse(Object& tile, bool potential);

}  // namespace wk
