/*
 * Rounds an inactive object's position to the nearest grid step on each axis.
 */
#include "frame/Snap.h"

#include "engine/core/Object.h"

namespace wk {

void Snap::SnapPosition() {
  if (Owner().ActiveInHierarchy() || snap.x == 0 || snap.y == 0) return;
  // With a step of 1.25, x = 3 is 2.4 steps and lands on 2.5.
  const Vec2 steps = Owner().Position() / snap;
  Owner().SetPosition(Vec2(RoundToInt(steps.x), RoundToInt(steps.y)) * snap);
}

}  // namespace wk
