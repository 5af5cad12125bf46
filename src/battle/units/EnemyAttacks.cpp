/*
 * Plays out an enemy's blows on the castle and its departure afterwards. Contact starts a melee
 * routine, while a distance event starts one that launches pooled projectiles and then walks on or
 * leaves; a blast on death strikes by radius. LeaveField is the common exit, which quits combat
 * and hides the body until a last routine returns it to the pool.
 */
#include "battle/units/Castle.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/MobProjectile.h"
#include "engine/animation/Skeleton.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"

namespace wk {
namespace {

// Long enough for whatever was aimed at the enemy to land before its object is used again.
constexpr float kSecondsUntilPooled = 5;

}  // namespace

void Enemy::OnCastleContact() {
  // The exchange tests and sets the flag at once, so repeated contact starts one routine. An enemy
  // off the field leaves the flag untouched.
  if (OnField() && !std::exchange(atCastle_, true)) StartRoutine(AttackCastleCor());
}

void Enemy::BeginStrike() {
  AudioManager::instance->PlayEffectSound(setting->attackSound);
  SetAnimation(AnimationType::attack);
  effect->PlayEffect(EnemyEffect::EffectType::attack);
}

Routine Enemy::AttackCastleCor() {
  canMove = false;
  const float length = ShownView().Length("attack");
  const bool repeats = multipleAttackAbility != &kNoAbility;
  const float interval = multipleAttackAbility->attackInterval;
  for (int strikes = repeats ? multipleAttackAbility->attackCount : 1; strikes > 0; --strikes) {
    BeginStrike();
    co_await Seconds(length);
    Castle::instance->ChangeLife(-setting->damage);
    if (!repeats) break;
    // SetAnimation ignores a name that is already playing, so without this return to the walk the
    // next strike would not restart its animation.
    SetAnimation(AnimationType::walk);
    co_await Seconds(interval);
  }
  LeaveField();
}

Routine Enemy::AttackCastleOnDistanceCor(int attackCount, float attackIntervel, bool removeAfterAttack) {
  canMove = false;
  // With an animation of 1 s and a delay of 0.4 s, the shot leaves at 0.4 s and 0.6 s remain. A
  // delay longer than the animation makes this negative, and the wait is skipped.
  const float rest = ShownView().Length("attack") - projectileLaunchDelay;
  for (int shot = 0; shot < attackCount; ++shot) {
    BeginStrike();
    co_await Seconds(projectileLaunchDelay);
    DistanceAttack();
    if (rest > 0) co_await Seconds(rest);
    SetAnimation(AnimationType::walk);
    co_await Seconds(attackIntervel);
  }
  if (removeAfterAttack) {
    LeaveField();
  } else {
    WalkOn();
  }
}

void Enemy::DistanceAttack() {
  const Vec2 from = (frontShown_ ? shotPointFront : shotPointBack)->Position();
  if (Object* shot = PoolManager::GetObject(projectile, from)) shot->Require<MobProjectile>().Init();
}

void Enemy::AttackCastleOnArea(float distance) {
  if (Distance(Position(), castle->Position()) < distance) Castle::instance->ChangeLife(-setting->damage);
}

void Enemy::LeaveField() {
  // Set first, so that OnField() is already false for the listeners of the removal event.
  // ReturnLater has to start after StopAllRoutines, which would otherwise end it and keep the
  // object from the pool.
  attacked = true;
  StopAllRoutines();
  effect->Clear();
  ResetEnemy();
  EventManager::OnEnemyRemove.Raise(*this);
  QuitCombat();
  PoolManager::GetObject(leaveEffect, HitPosition());
  SetHidden(true);
  StartRoutine(ReturnLater());
}

Routine Enemy::ReturnLater() {
  co_await Seconds(kSecondsUntilPooled);
  ReturnToPool();
}

}  // namespace wk
