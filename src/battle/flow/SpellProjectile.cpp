/*
 * Carries one cast from its start to its finish. Init resets what the last flight left behind and
 * starts FlyCor, which flies to a fixed point or from enemy to enemy, then raises isOnFinish and
 * runs the finish actions. Meanwhile the detectors report in: HitEnemyOnWay runs the way actions
 * on one enemy, and AddEnemyInRadius keeps enemiesInRadius, from which the finish actions take
 * their targets. Setting, speed, radius and action lists must be in place before Init. The object
 * is deactivated at the end, not destroyed.
 */
#include "battle/flow/SpellProjectile.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/SpellManager.h"
#include "battle/flow/SpellTrail.h"
#include "battle/flow/SpellVisualEffect.h"
#include "battle/units/Castle.h"
#include "battle/units/Enemy.h"
#include "engine/core/Time.h"
#include "engine/triggers/Trigger.h"
#include "frame/AudioManager.h"
#include "frame/PoolManager.h"

namespace wk {
namespace {

constexpr float kArrivalDistance = 0.5f;
constexpr float kShortestFinish = 0.5f;

}  // namespace

void SpellProjectile::Init() {
  isOnFinish = false;
  hitedEnemyCount = 0;
  // With a distance of zero, targetPosition keeps whatever was put there before Init.
  if (setting->distance > 0) targetPosition = SpellManager::instance->spellPoint;

  const bool broad = setting->spellControlType == SpellControlType::line;
  // The trigger has radius 1, so its scale is its radius. A line spell with an area of 2 gets a
  // body of 2, and one with an area of 0.3 still gets 0.55.
  body->Owner().localScale = Vec2(std::max(kBodyRadius, broad ? areaRadius : 0));
  body->fast = speed > 0;
  areaCollider->localScale = Vec2(areaRadius);
  areaCollider->SetRotation(0);  // it lies on the ground, however this flight or the last was turned
  areaCollider->SetActive(areaRadius > 0);

  if (!setting->startEffect.empty()) PoolManager::GetObject(setting->startEffect, Owner().Position());
  StartRoutine(FlyCor());
}

Routine SpellProjectile::FlyCor() {
  AudioManager::instance->PlayEffectSound(setting->startSound);
  // A flight to a point needs a target position, no target count and a spell that is not of the
  // mob kind. Anything else goes through the enemies, and with an empty list it finishes where it
  // stands.
  if (targetPosition && setting->targetCount == 0 && setting->spellControlType != SpellControlType::mob) {
    co_await FlyToPosition();
  } else {
    co_await FlyThroughEnemies();
  }

  // The trail is detached before the projectile is switched off below, so that it can die away on
  // its own.
  if (flyEffect) flyEffect->Require<SpellTrail>().Release();
  flyEffect = nullptr;
  // From here on AddModToEnemy takes effect; until now, enemies entering the area were only
  // recorded.
  isOnFinish = true;
  // Contacts are not reported in a pause, and the finish must know who stands here.
  while (Time::Delta() == 0) co_await NextFrame();
  StartRoutine(DoSpellActionCor(nullptr, setting->finishActionDelay));
  const float finish = setting->finishActionDuration > 0 ? setting->finishActionDuration : kShortestFinish;
  co_await Seconds(finish);
  Owner().SetActive(false);
}

Routine SpellProjectile::FlyToPosition() {
  // A speed of zero skips the flight, and the position set after the loop puts the projectile on
  // the target at once.
  while (speed > 0 && !SamePosition(Owner().Position(), *targetPosition)) {
    StepTowards(*targetPosition);
    co_await NextFrame();
  }
  Owner().SetPosition(*targetPosition);
  StartRoutine(ShowSpellVisualEffectCor(setting->showVisualEffectDelay, *targetPosition));
}

Routine SpellProjectile::FlyThroughEnemies() {
  std::vector<int> lives;
  // The life numbers are noted at take-off to recognise each enemy later. One noted with 3 that
  // now shows 4 is skipped; if the number changes during the approach, the projectile flies on to
  // the last aim it had.
  for (const Handle<Enemy>& enemy : targetEnemies) lives.push_back(enemy->life);

  for (std::size_t next = 0; next < targetEnemies.size(); ++next) {
    const Handle<Enemy> enemy = targetEnemies[next];
    if (enemy->life != lives[next]) continue;
    Vec2 aim = enemy->HitPosition();
    while (speed > 0 && Distance(Owner().Position(), aim) > kArrivalDistance) {
      StepTowards(aim);
      co_await NextFrame();
      // An object that the pool has handed out again is another enemy, somewhere else.
      if (enemy->life == lives[next]) aim = enemy->HitPosition();
    }
    if (speed <= 0) Owner().SetPosition(aim);
    StartRoutine(ShowSpellVisualEffectCor(0, aim));
  }
}

void SpellProjectile::StepTowards(Vec2 aim) {
  const Vec2 position = Owner().Position();
  if (setting->mustRotateProjectile) Owner().SetRotation(AngleOf(aim - position));
  areaCollider->SetRotation(0);
  Owner().SetPosition(MoveTowards(position, aim, speed * Time::Delta()));
}

Routine SpellProjectile::ShowSpellVisualEffectCor(float delay, Vec2 position) {
  if (setting->hitEffect.empty()) co_return;
  co_await Seconds(delay);
  const Object* pooled = PoolManager::GetObject(setting->hitEffect, position);
  if (auto* effect = pooled ? pooled->Get<SpellVisualEffect>() : nullptr) {
    effect->SetupEffect(*setting);
    effect->PlayEffect();
  }
  AudioManager::instance->PlayEffectSound(setting->finishSound);
}

void SpellProjectile::HitEnemyOnWay(Enemy& enemy) {
  ++hitedEnemyCount;
  StartRoutine(DoSpellActionCor(enemy, 0));
}

void SpellProjectile::AddEnemyInRadius(bool add, Enemy& enemy) {
  if (add) {
    // The dead and those already listed are turned away, so nobody is in the list twice or gets
    // the effects twice. In the same way, removing somebody who is not listed changes nothing.
    if (enemy.dead || std::ranges::count(enemiesInRadius, Handle(enemy)) > 0) return;
    enemiesInRadius.push_back(enemy);
  } else if (std::erase(enemiesInRadius, Handle(enemy)) == 0) {
    return;
  }
  AddModToEnemy(enemy, add);
}

void SpellProjectile::AddModToEnemy(Enemy& enemy, bool add) const {
  // Enemies already inside at the finish get their effects from Mod; this covers those who enter
  // or leave a lingering area afterwards.
  if (setting->finishActionDuration == 0 || !isOnFinish || !enemy.OnField()) return;
  for (const SpellAction& action : finishSpellActions) {
    if (action.spellActionType != SpellAction::SpellActionType::mod) continue;
    enemy.ApplyMod(action.modType, add, action.modPower, action.modDuration, setting->onEnemyEffect, element);
  }
}

Routine SpellProjectile::DoSpellActionCor(Handle<Enemy> hitedEnemy, float delay) {
  co_await Seconds(delay);
  for (const SpellAction& action : hitedEnemy ? waySpellActions : finishSpellActions) {
    // A copy, because those whom an action kills leave the area.
    const Enemies targets = hitedEnemy ? Enemies(1, hitedEnemy) : enemiesInRadius;
    switch (action.spellActionType) {
      using enum SpellAction::SpellActionType;
      case once_damage: OnceDamage(targets, action.damage); break;
      case mod: Mod(targets, action.modType, action.modPower, action.modDuration); break;
      case add_castle_health: AddCastleHealth(action.addHealth); break;
      case send_enemy_back: SendEnemiesBack(targets, action.sendBackDuration); break;
    }
  }
}

void SpellProjectile::OnceDamage(const Enemies& targets, float damage) const {
  // The multiplier is raised to the number of enemies hit on the way: at 0.5 and two hits, 100
  // becomes 25. A multiplier of zero leaves the damage as it is.
  if (setting->nextTargetDamageMult > 0) {
    damage *= std::pow(setting->nextTargetDamageMult, static_cast<float>(hitedEnemyCount));
  }
  for (const Handle<Enemy>& enemy : targets) {
    if (enemy->OnField()) enemy->ChangeLife(-damage, false, nullptr, enemy == targets[0], false, element, elementMult);
  }
}

void SpellProjectile::Mod(const Enemies& targets, ModType type, float power, float duration) const {
  // With a finish duration this passes true, as AddModToEnemy does for an enemy that walks in; an
  // enemy that leaves the area gets the matching false.
  const bool held = setting->finishActionDuration > 0;
  for (const Handle<Enemy>& enemy : targets) {
    if (enemy->OnField()) enemy->ApplyMod(type, held, power, duration, setting->onEnemyEffect, element);
  }
}

void SpellProjectile::AddCastleHealth(int health) { Castle::instance->ChangeLife(health); }

void SpellProjectile::SendEnemiesBack(const Enemies& targets, float duration) {
  for (const Handle<Enemy>& enemy : targets) {
    if (enemy->OnField()) enemy->SendEnemyBack(duration);
  }
}

}  // namespace wk
