/*
 * Turns hits, ticks and healing into changes of health, and starts the death when none is left.
 * ChangeLife is the way in: evasion may end it early, then element and rank scale the damage and
 * the tower's status effects are rolled. Ticks skip evasion, spawning and new status effects, so a
 * tick cannot renew itself.
 */
#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/HealthBar.h"
#include "battle/units/PercentChance.h"
#include "battle/units/Tower.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {

void Enemy::ChangeLife(float value, bool byTick, Tower* tower, bool sound, bool crit, Element getDamageElement,
                       float elementAddMult) {
  if (!GameManager::instance->IsPlaying() || !OnField()) return;

  const bool damage = value < 0;
  float elementFactor = 1;
  if (damage) {
    // Evasion is decided before anything else is touched, so a dodged blow costs no health, spawns
    // nothing and leaves hitTower as it was.
    if (!byTick && Evades(tower)) {
      effect->PlayEffect(EnemyEffect::EffectType::evasion);
      ShowAbilityEffect(*evasionAbility);
      return;
    }
    if (!byTick && SpawnsOn(SpawnTrigger::on_get_damage)) SpawnEnemy(*spawnMobAbility);
    elementFactor = ElementMult(getDamageElement, elementAddMult);
    value *= elementFactor;
    if (tower) value *= RankMult(*tower);
    // Rolled before the health is taken, while the enemy is still on the field, so even a killing
    // blow can bring its effects.
    if (tower && !byTick) CheckTowerMods(*tower);
    effect->PlayEffect(EnemyEffect::EffectType::hit);
    healthBarFill->SetEnabled(true);
  }

  // Death reads this to pay the reward, so it is set first. Damage without a tower clears it, and
  // such a kill earns the plain reward.
  hitTower = tower;
  // With 30 of 60 health, a blow of 50 ends at 0 and healing of 50 ends at 60.
  curHealth = std::clamp(curHealth + value, 0.f, maxHealth);
  UpdateHealthBar();
  if (crit) effect->PlayEffect(EnemyEffect::EffectType::crit);

  if (curHealth <= 0) {
    if (elementFactor > 1) EventManager::OnKillContrElement.Raise();
    Death(byTick, sound);
  } else if (damage && sound) {
    AudioManager::instance->PlayEffectSound(setting->getDamageSound);
  }
}

// Entries are tried in turn until one both succeeds and fits the projectile. Without a tower only
// entries for `all` fit, and a kind without entries does not dodge however high evasionAdd is.
bool Enemy::Evades(const Tower* tower) {
  return std::ranges::any_of(evasionAbility->evasionAbility, [&](const EvasionAbility& entry) {
    const bool lucky = RollPercent(entry.evasionChance + evasionAdd);
    return lucky && (entry.evasionProjectileType == ProjectileType::all ||
                     (tower && entry.evasionProjectileType == tower->curProjectileType));
  });
}

// The added factor counts only against the opposite element: a setting of 1.5 and an addMult of
// 1.2 turn 40 damage into 72.
float Enemy::ElementMult(Element getDamageElement, float addMult) const {
  if (getDamageElement == Element::none || setting->element == Element::none) return 1;
  if (GameManager::elementPair.at(getDamageElement) == setting->element) {
    return DataManager::setting->oppositeElementMult * addMult;
  }
  return getDamageElement == setting->element ? DataManager::setting->sameElementMult : 1;
}

float Enemy::RankMult(const Tower& tower) const {
  // Ranks count from 1, so rank 1 reads entry 0 and a rank below 1 has no entry. A projectile type
  // that is not listed keeps its full damage.
  const auto& entries = DataManager::setting->rankAbilities.at(setting->rank - 1).reduceDamageAbilities;
  const auto found = std::ranges::find(entries, tower.curProjectileType, &ReduceDamageAbility::projectileType);
  return found == entries.end() ? 1 : found->value;
}

void Enemy::CheckTowerMods(Tower& attackTower) {
  const TowerSetting& kind = *attackTower.setting;
  const int level = attackTower.level;
  for (const auto& [type, mod] : kind.modEffectDict) {
    if (!ModChanceDropped(mod, level)) continue;
    // The false marks a timed effect, not an aura. Power and duration are indexed by the tower's
    // level as it stands.
    ApplyMod(type, false, mod.modPower.at(level), mod.modDuration.at(level), kind.modEffect, kind.element);
  }
}

bool Enemy::ModChanceDropped(const ModEffect& modEffect, int towerLevel) {
  return !modEffect.hasModChance || RollPercent(modEffect.modChance.at(towerLevel));
}

}  // namespace wk
