/*
 * Points the ability slots of an enemy at entries of its kind's settings, or at kNoAbility, and
 * runs the abilities that spawn monsters or shake off a tower. A new distance to the castle can
 * start routines that halt the walk, act and then resume it or leave the field. Protectors are
 * gathered in `protector` and struck off by the death and removal events; when the last one goes,
 * the towers are offered this enemy again.
 */
#include <algorithm>

#include "battle/flow/MissionManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/PercentChance.h"
#include "battle/units/Tower.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"

namespace wk {
namespace {

constexpr float kProtectorPause = 0.5f;

}  // namespace

// The search runs from the back, so of two entries of one type the later wins. The slots point
// into the setting's own list, which must stay unchanged while the enemy uses it.
void Enemy::SetUpAbilities() {
  const auto last = [this](AbilityType type) {
    const auto& all = setting->mobAbilities;
    const auto found = std::ranges::find(all.rbegin(), all.rend(), type, &MobAbilityClass::type);
    return found == all.rend() ? &kNoAbility : &*found;
  };
  evasionAbility = last(AbilityType::evasion);
  reviveAbility = last(AbilityType::revive);
  spawnMobAbility = last(AbilityType::mob_spawn);
  multipleAttackAbility = last(AbilityType::multiple_attacks);
  areaAttackAbility = last(AbilityType::area_attack_on_death);
  protectionAbility = last(AbilityType::protection);
  distanceAttackAbility = last(AbilityType::distance_attack);
  removeAimAbility = last(AbilityType::remove_aim);

  // Emptied before the early return: the object is reused, and protectors of an earlier life would
  // still keep towers away.
  protector.clear();
  if (protectionAbility == &kNoAbility) return;
  Listen(EventManager::OnEnemyDeath, &Enemy::CheckProtectorDeath);
  Listen(EventManager::OnEnemyRemove, &Enemy::CheckProtectorDeath);
  StartRoutine(SpawnProtectorsAround());
}

void Enemy::ShowAbilityEffect(const MobAbilityClass& ability) const {
  if (!ability.abilityEffect.empty()) PoolManager::GetObject(ability.abilityEffect, HitPosition());
}

bool Enemy::ShakesOffAim() {
  if (removeAimAbility == &kNoAbility || !RollPercent(removeAimAbility->removeAimChance)) return false;
  ShowAbilityEffect(*removeAimAbility);
  return true;
}

void Enemy::OnCastleDistanceEvent() {
  const auto& attacks = distanceAttackAbility->distanceAttackAbilities;
  // Only an exact match counts: an entry for 3 fires when the count becomes 3, and again if the
  // enemy is driven back and returns to 3.
  const auto attack = std::ranges::find(attacks, distanceToCastle, &DistanceAttackAbility::distance);
  if (attack != attacks.end()) {
    StartRoutine(AttackCastleOnDistanceCor(attack->attackCount, attack->attackInterval, attack->removeAfterAttack));
  }
  if (SpawnsOn(SpawnTrigger::on_distance) && spawnMobAbility->doMobSpawnDistance == distanceToCastle) {
    StartRoutine(SpawnMobsOnDistanceCor());
  }
}

bool Enemy::SpawnsOn(SpawnTrigger trigger) const {
  return spawnMobAbility != &kNoAbility && spawnMobAbility->mobSpawnTrigger == trigger;
}

void Enemy::SpawnEnemy(const MobAbilityClass& mobAbility) {
  MissionManager::instance->SpawnEnemyByAbility(mobAbility, *this);
}

Routine Enemy::SpawnMobsOnDistanceCor() {
  canMove = false;
  SpawnEnemy(*spawnMobAbility);
  co_await Seconds(animationSpeed_);
  WalkOn();
}

Routine Enemy::SpawnProtectorsAround() {
  canMove = false;
  SpawnProtector();
  co_await Seconds(kProtectorPause);
  // It walks again halfway between the two spawns, so the second protector comes about a second
  // after the first.
  canMove = true;
  co_await Seconds(kProtectorPause);
  SpawnProtector();
}

void Enemy::SpawnProtector() {
  protector.emplace_back(spawner->SpawnEnemy(*protectionAbility->protectorToSpawn, true));
  ++MissionManager::instance->waveAliveEnemiesCount;
  effect->ShowProtection(true);
}

void Enemy::CheckProtectorDeath(Enemy& enemy) {
  // The events tell of other enemies too, so strangers are dropped first. With two protectors
  // alive, the loss of one ends here and the loss of the other goes on.
  if (std::erase(protector, &enemy) == 0 || !protector.empty() || !OnField()) return;
  effect->ShowProtection(false);
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) tower->OfferTarget(*this);
}

}  // namespace wk
