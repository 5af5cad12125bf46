#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class Link;
class TileObject;
class Tower;

// Opens the panel of whatever the player taps on the battlefield.
class PlayerInput : public Component {
 public:
  void Update() override;

 private:
  static void Tap(Vec2 point);
  // False when the link names no building.
  static bool TapBuilding(const Link& link);
  static void TapTile(TileObject& tile);
  static void TapTower(Tower& tower);
};

}  // namespace wk
