/*
 * Compares the object's position with the last one every late frame and, after a move, scars the
 * road tiles around the place that it left.
 */
#include "battle/units/PortalTrail.h"

#include "battle/units/Enemy.h"
#include "engine/core/Object.h"

namespace wk {

void PortalTrail::LateUpdate() {
  const Vec2 position = Owner().Position();
  if (SamePosition(position, stood_)) return;

  std::erase_if(road, [this](Vec2 tile) {
    // A scarred tile leaves the list, so it gets no second scar.
    const bool left = Distance(tile, stood_) < Enemy::kTileSize / 2;
    if (left) scar.Instantiate(*Owner().Parent(), tile);
    return left;
  });
  arch->localScale.x = position.x < stood_.x ? -1 : 1;
  stood_ = position;
}

}  // namespace wk
