/*
 * Turns a cast that SpellManager has aimed into a loaded projectile and a visual effect. Research
 * multipliers are worked out when the Spell awakes and kept for its later casts. A cast raises
 * OnUseSpell, takes a projectile from the pool, clears it, fills in scaled actions and targets,
 * and starts it with Init; the effect plays last. Angle, point and selected enemy are read from
 * SpellManager, so they must be set before CastSpell.
 */
#include "battle/flow/Spell.h"

#include <algorithm>
#include <limits>

#include "battle/flow/MissionManager.h"
#include "battle/flow/SpellManager.h"
#include "battle/flow/SpellProjectile.h"
#include "battle/flow/SpellVisualEffect.h"
#include "battle/units/Enemy.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"
#include "state/DataManager.h"
#include "state/config/ScienceSetting.h"

namespace wk {
namespace {

constexpr float kChainLeap = 4;

// Bonuses add up instead of multiplying: values of 1.2 and 1.3 for one parameter give 1 + 0.2 +
// 0.3 = 1.5, not 1.56. Without matching research the result is 1.
float ScienceMult(const SpellSetting& spell, ParameterType parameter) {
  float factor = 1;
  for (const ScienceSetting* science : spell.scienceSettings) {
    for (const ScienceEffect& effect : science->scienceEffects) {
      if (effect.parameterType == parameter) factor += DataManager::instance->ScienceValue(*science) - 1;
    }
  }
  return factor;
}

}  // namespace

float Spell::AreaRadius(const SpellSetting& spell) {
  return spell.areaRadius * ScienceMult(spell, ParameterType::attack_radius);
}

// Needs `setting` to be in place by the time Awake runs.
void Spell::SetScienceParams() {
  science_damageMult = ScienceMult(*setting, ParameterType::damage);
  science_radiusMult = ScienceMult(*setting, ParameterType::attack_radius);
  science_projSpeednMult = ScienceMult(*setting, ParameterType::bullet_speed);
  science_elementMult = ScienceMult(*setting, ParameterType::element_mult);
  science_modPowerMult = ScienceMult(*setting, ParameterType::mod_power);
  science_modDurationMult = ScienceMult(*setting, ParameterType::mod_duration);
}

void Spell::CastSpell() {
  EventManager::OnUseSpell.Raise(*this);
  SetParemeters();
  if (!spellVisualEffect) return;
  spellVisualEffect->SetupEffect(*setting);
  spellVisualEffect->PlayEffect();
}

void Spell::SetParemeters() {
  const SpellManager& manager = *SpellManager::instance;
  const Vec2 gate = SpellManager::PositionInCircumference(
      Owner().Position(), Enemy::kTileSize * SpellManager::kCastleRadius, manager.spellAngle);
  Object* pooled = PoolManager::GetObject(manager.spellProjectile, gate);
  // Without a projectile the effect is neither turned nor moved, yet CastSpell still plays it.
  if (!pooled) return;

  SpellProjectile& shot = pooled->Require<SpellProjectile>();
  projectile = shot;
  shot.setting = setting;
  // Must come before the targets are filled in, because it empties them.
  ResetProjectile(shot);
  LoadActions(shot);
  shot.element = setting->element;
  shot.elementMult = science_elementMult;
  shot.speed = setting->speed * science_projSpeednMult;
  shot.areaRadius = setting->areaRadius * science_radiusMult;

  if (setting->targetCount > 0) {
    shot.targetEnemies = ChainTargets(setting->targetCount);
  } else if (setting->spellControlType == SpellControlType::mob && manager.selectedEnemy) {
    shot.targetEnemies = {manager.selectedEnemy};
  }

  if (setting->mustRotateProjectile) pooled->SetRotation(manager.spellAngle);
  if (spellVisualEffect && setting->mustRotateEffect) spellVisualEffect->Owner().SetRotation(manager.spellAngle);
  if (spellVisualEffect && setting->mustMoveEffectOnPosition) {
    spellVisualEffect->Owner().SetPosition(manager.spellPoint);
  }
  shot.Init();
}

void Spell::ResetProjectile(SpellProjectile& shot) const {
  shot.enemiesInRadius.clear();
  shot.targetEnemies.clear();
  shot.targetPosition.reset();
  if (shot.flyEffect) shot.flyEffect->Destroy();
  shot.flyEffect = flyEffect ? &flyEffect.Instantiate(shot.Owner()) : nullptr;
}

void Spell::LoadActions(SpellProjectile& shot) const {
  shot.waySpellActions = setting->moveSpellActionList;
  shot.finishSpellActions = setting->finishSpellActionList;
  const float globalSpellMod = SpellManager::instance->globalSpellMod;
  // The figures are assigned afresh before scaling, so a reused shot never compounds them.
  // Research and the global modifier add up: 1.2 and 1.5 give 1.7.
  for (SpellAction& action : shot.waySpellActions) {
    action.damage *= science_damageMult;
    action.modPower *= science_modPowerMult + globalSpellMod - 1;
    action.modDuration *= science_modDurationMult + globalSpellMod - 1;
  }
  for (SpellAction& action : shot.finishSpellActions) action.damage *= science_damageMult;
}

std::vector<Handle<Enemy>> Spell::ChainTargets(int targetCount) const {
  std::vector<Handle<Enemy>> chain;
  Vec2 from = Owner().Position();
  while (std::ssize(chain) < targetCount) {
    Handle<Enemy> nearest;
    float shortest = chain.empty() ? std::numeric_limits<float>::infinity() : kChainLeap;
    for (const Handle<Enemy>& enemy : MissionManager::instance->allEnemies) {
      const float distance = Distance(from, enemy->Position());
      if (distance >= shortest || !enemy->OnField() || std::ranges::count(chain, enemy) > 0) continue;
      nearest = enemy;
      shortest = distance;
    }
    if (!nearest) break;
    chain.push_back(nearest);
    from = nearest->Position();
  }
  return chain;
}

}  // namespace wk
