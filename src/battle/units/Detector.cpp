/*
 * Sorts trigger contacts by the detector's type and hands them to the tower, projectile or spell
 * that the type implies, so that handle must be set before contacts arrive. Awake picks the tag to
 * watch and subscribes: towers are reported on entering only, enemies on leaving too.
 */
#include "battle/units/Detector.h"

#include "battle/flow/SpellProjectile.h"
#include "battle/units/BattleLayers.h"
#include "battle/units/Enemy.h"
#include "battle/units/Projectile.h"
#include "battle/units/Tower.h"
#include "engine/triggers/Trigger.h"

namespace wk {

void Detector::Awake() {
  Trigger& trigger = Owner().Require<Trigger>();
  if (type == Type::myTower_detector) {
    trigger.watches = TriggerTag::tower;
    trigger.onEnter.Add(this, &Detector::OnTowerContact);
    return;
  }
  trigger.watches = TriggerTag::enemy;
  trigger.onEnter.Add(this, [this](Trigger& other) { OnEnemyContact(other, true); });
  trigger.onExit.Add(this, [this](Trigger& other) { OnEnemyContact(other, false); });
}

void Detector::OnTowerContact(Trigger& other) {
  if (Tower* neighbour = other.Owner().GetInParents<Tower>()) tower->DetectTower(*neighbour);
}

void Detector::OnEnemyContact(Trigger& other, bool begins) {
  Enemy* enemy = other.Owner().GetInParents<Enemy>();
  if (!enemy) return;
  switch (type) {
    case Type::enemy_detector: return begins ? tower->DetectEnemy(*enemy) : tower->LoseEnemy(*enemy);
    case Type::projectile_body:
      if (begins) projectile->HitEnemy(*enemy);
      return;
    case Type::projectile_area:
      // Erasing first serves both cases: an enemy that leaves is gone, and one that enters again
      // is still listed once.
      std::erase(projectile->areaTargetList, enemy);
      if (begins) projectile->areaTargetList.emplace_back(enemy);
      return;
    case Type::spell_way:
      if (begins) spell->HitEnemyOnWay(*enemy);
      return;
    case Type::spell_finish: return spell->AddEnemyInRadius(begins, *enemy);
    case Type::myTower_detector: return;
  }
}

}  // namespace wk
