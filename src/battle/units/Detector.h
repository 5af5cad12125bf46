#pragma once

#include "engine/core/Component.h"

namespace wk {

class Projectile;
class SpellProjectile;
class Tower;
class Trigger;

// Passes the contacts of its object's Trigger to a tower, a projectile or a spell. It tells the trigger what to watch.
class Detector : public Component {
 public:
  enum class Type { enemy_detector, myTower_detector, projectile_body, projectile_area, spell_way, spell_finish };

  explicit Detector(Type kind) : type(kind) {}

  Type type;
  Handle<Tower> tower;
  Handle<Projectile> projectile;
  Handle<SpellProjectile> spell;

  void Awake() override;

 private:
  void OnEnemyContact(Trigger& other, bool begins);
  void OnTowerContact(Trigger& other);
};

}  // namespace wk
