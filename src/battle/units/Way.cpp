/*
 * Fills a path's ground and air routes from two parent objects, in child order.
 */
#include "battle/units/Way.h"

#include "engine/core/Object.h"

namespace wk {

void Way::InitWay() {
  for (const auto& point : groundWayParent->Children()) pointList_ground.emplace_back(point.get());
  for (const auto& point : flyWayParent->Children()) pointList_fly.emplace_back(point.get());
}

}  // namespace wk
