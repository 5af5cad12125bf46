#pragma once

#include "battle/units/Way.h"
#include "engine/core/Template.h"
#include "state/config/EnemySetting.h"

namespace wk {

class Enemy;
class Trigger;

// A short cut on a spawner's path, for enemies of one element that move one way. Its object has a Trigger that watches
// enemies.
class Teleport : public Component {
 public:
  MoveType moveType = MoveType::walk;
  Element element = Element::none;
  // It must stand on a waypoint.
  Handle<Object> outPoint;
  // Pooled; shown at both ends.
  Template inOutEffect;
  // A copy of the spawner's routes, which the spawner gives before it calls InitTeleport.
  Routes wayClass;
  Waypoints way;

  void InitTeleport();
  // The exit's place in `way`.
  int CurrentWaypointIndex() const;
  void HideEnemy(Enemy& enemy);
  void ShowEnemy(Enemy& enemy);

  void Awake() override;

 private:
  void OnEnter(Trigger& other);
  Routine Carry(Handle<Enemy> enemy);
};

}  // namespace wk
