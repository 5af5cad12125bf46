/*
 * Flies a pooled shot to its target: Init aims and launches it, Update moves it, and the trigger's
 * contact calls HitCastle, which does the damage and gives the object back to the pool.
 */
#include "battle/units/MobProjectile.h"

#include <cmath>

#include "battle/units/Castle.h"
#include "engine/core/Time.h"
#include "engine/triggers/Trigger.h"
#include "frame/AudioManager.h"
#include "frame/PoolManager.h"

namespace wk {

void MobProjectile::Awake() {
  poolObject = Owner().Require<PoolObject>();
  Owner().Require<Trigger>().onEnter.Add(this, &MobProjectile::HitCastle);
}

void MobProjectile::Init() {
  // A target that is already set is kept; the castle is the fallback.
  if (!target) target = Castle::instance->Owner();
  if (rotateToTarget) Owner().localRotation = AngleToTarget(*target);
  isMoving = true;
}

void MobProjectile::Update() {
  if (isMoving) MoveToTarget();
}

void MobProjectile::MoveToTarget() {
  Object& self = Owner();
  self.SetPosition(MoveTowards(self.Position(), target->Position(), speed * Time::Delta()));
  if (!rotateToTarget) return;
  // The remainder gives the shorter way round: from 10 to 350 degrees it is -20, not 340.
  const float turn = std::remainder(AngleToTarget(*target) - self.localRotation, 360.f);
  // The clamp keeps a long frame from turning past the target.
  self.localRotation += turn * Clamp01(rotationSpeed * Time::Delta());
}

float MobProjectile::AngleToTarget(const Object& aim) const { return AngleOf(aim.Position() - Owner().Position()); }

void MobProjectile::HitCastle() {
  isMoving = false;
  Castle::instance->ChangeLife(-1);
  if (!hitEffect.empty()) PoolManager::GetObject(hitEffect, Owner().Position());
  if (hitSound) AudioManager::instance->PlayEffectSound(hitSound);
  poolObject->ReturnToPool();
}

}  // namespace wk
