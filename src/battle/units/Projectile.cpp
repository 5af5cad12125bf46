/*
 * Flies a tower's pooled shot and deals its damage. Init resets the state of the last flight and
 * starts one coroutine: an ordinary shot first goes straight and then homes in, while a chain shot
 * flies from target to target through Aim. HitEnemy decides whether a contact or an arrival counts
 * and passes the damage on to the tower. Every flight ends in Retire, which stops the movement and
 * returns the object to the pool after a delay.
 */
#include "battle/units/Projectile.h"

#include <cmath>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/Tower.h"
#include "engine/core/Time.h"
#include "engine/triggers/Trigger.h"
#include "frame/AudioManager.h"
#include "frame/PoolManager.h"

namespace wk {
namespace {

// Seconds of straight flight for each unit of speed.
constexpr float kStraightFlight = 0.005f;
constexpr float kChainArrival = 0.5f;
constexpr float kChainReach = 4;

}  // namespace

void Projectile::Init() {
  const TowerSetting& kind = *tower->setting;
  startPos = Owner().Position();
  isMoving = true;
  body->SetEnabled(true);
  speed = tower->BulletSpeed();
  areaTargetList.clear();
  // The detector is scaled to the diameter: an explosion radius of 1.5 gives 3.
  if (areaDetector) areaDetector->localScale = Vec2(2 * tower->ExplosionRadius());
  // Aim clears this flag only when the target changes, and the call below passes the current one,
  // so a reused shot needs it cleared here.
  targetStruck_ = false;
  Aim(target.Get());
  // This uses the destination_ that Aim has just refreshed, so it has to follow it.
  if (!kind.canRotate) Owner().SetRotation(AngleOf(destination_ - startPos));
  StartRoutine(kind.attackType == AttackType::chain ? ChainFlyCor(kind.chainAttackCount[tower->level]) : LineFlyCor());
}

// A target that has left the field is dropped for good, since its object will come back as another enemy.
bool Projectile::TrackTarget() {
  if (!Tower::EnemyIsValid(target)) {
    // destination_ keeps the last known point, so the shot can still fly there without a target.
    target = nullptr;
    return false;
  }
  destination_ = target->HitPosition();
  return true;
}

void Projectile::Aim(Enemy* enemy) {
  if (target != enemy) targetStruck_ = false;
  target = enemy;
  // Without an enemy the body keeps its earlier filter, but HitEnemy refuses whatever is not the
  // target.
  if (enemy) body->only = enemy->Owner().Require<Trigger>();
  TrackTarget();
}

float Projectile::Stride() const { return speed * speedMult * Time::Delta(); }

void Projectile::MoveLine() { Owner().SetPosition(Owner().Position() + DirectionOf(Owner().Rotation()) * Stride()); }

void Projectile::MoveToTarget() {
  const Vec2 from = Owner().Position();
  // At the destination there is no direction left to turn to.
  if (SamePosition(from, destination_)) return;
  const float turn = std::remainder(AngleOf(destination_ - from) - Owner().Rotation(), 360.f);
  Owner().SetRotation(Owner().Rotation() + turn * Clamp01(Time::Delta() * rotationSpeed));
  // The movement heads directly for the destination, whatever the rotation is; in MoveLine the
  // rotation decides the course.
  Owner().SetPosition(MoveTowards(from, destination_, Stride()));
}

Routine Projectile::LineFlyCor() {
  // A speed of 20 gives 0.1 seconds of straight flight.
  for (float time = 0; isMoving && time < speed * kStraightFlight; time += Time::Delta()) {
    TrackTarget();
    MoveLine();
    co_await NextFrame();
  }
  co_await ToTargetFlyCor();
}

Routine Projectile::ToTargetFlyCor() {
  while (isMoving) {
    // Having arrived a frame ago, it has made all its contacts; one that came in a pause is made up for here.
    const bool arrived = Distance(Owner().Position(), destination_) < 0.001f;
    // Arrival was measured against the last frame's destination, before this call moves it along
    // with the target.
    const bool alive = TrackTarget();
    if (arrived && alive) HitEnemy(*target);
    // Reaching the last known point of a lost target ends the flight without damage.
    if (!tower || (arrived && !alive)) Retire();
    // HitEnemy and Retire may both have ended the flight by now.
    if (isMoving) MoveToTarget();
    co_await NextFrame();
  }
}

Routine Projectile::ChainFlyCor(int jumps) {
  while (jumps > 0 && tower) {
    const bool alive = TrackTarget();
    // In a pause even a shot that has arrived takes this branch, so it waits for the next frame
    // and spends no jump. Replacing a target lost in flight costs no jump either.
    if (Distance(Owner().Position(), destination_) > kChainArrival || !GameManager::instance->IsPlaying()) {
      if (!alive) Aim(NearestEnemy());
      if (!target) break;
      MoveToTarget();
      co_await NextFrame();
    } else {
      // In a crowd the body already touches its next target, so no new contact tells of it.
      if (alive) HitEnemy(*target);
      Aim(NearestEnemy());
      if (!target) break;
      --jumps;
    }
  }
  Retire();
}

Enemy* Projectile::NearestEnemy() const {
  const Vec2 from = Owner().Position();
  Enemy* nearest = nullptr;
  float least = kChainReach;
  for (const Handle<Enemy>& enemy : MissionManager::instance->allEnemies) {
    if (!Tower::EnemyIsValid(enemy)) continue;
    if (const float distance = Distance(enemy->HitPosition(), from); distance < least) {
      least = distance;
      nearest = enemy.Get();
    }
  }
  return nearest;
}

void Projectile::HitEnemy(Enemy& hitEnemy) {
  if (!isMoving || target != &hitEnemy || targetStruck_ || !hitEnemy.OnField() || !tower) return;
  // Checked before the flag is set, so a contact during a pause does not use up the strike.
  if (!GameManager::instance->IsPlaying()) return;
  targetStruck_ = true;

  const TowerSetting& kind = *tower->setting;
  if (kind.isAreaDamage) {
    DamageArea(hitEnemy);
  } else {
    // The critical flag is cleared as it is passed on, so it counts for one strike.
    tower->Strike(hitEnemy, damage, true, std::exchange(isCrit, false));
  }
  ShowHit();
  if (kind.attackType == AttackType::chain) {
    // With a damage of 40 and a factor of 0.5, the next strike deals 20.
    damage *= kind.chainDamageReduce;
  } else {
    Retire();
  }
}

void Projectile::DamageArea(Enemy& hitEnemy) {
  // A copy, as a death takes its enemy out of the list.
  const std::vector<Handle<Enemy>> victims = areaTargetList;
  bool first = true;
  for (const Handle<Enemy>& enemy : victims) {
    if (!Tower::EnemyIsValid(enemy)) continue;
    // Damage is worked out anew for each victim and told whether it is the one that was hit
    // directly. tower->isCrit is read after this call and cleared, so it does not carry over to
    // the next victim.
    const float dealt = tower->Damage(enemy == &hitEnemy);
    tower->Strike(*enemy, dealt, std::exchange(first, false), std::exchange(tower->isCrit, false));
    // The strike may have taken the enemy off the field, and then it must not burn.
    if (burnAreaTargets && enemy->OnField()) {
      enemy->TickDamage(false, burnDamage, burnDuration, ModEffectType::burn, tower->setting->element);
    }
  }
}

void Projectile::ShowHit() {
  const Vec2 position = Owner().Position();
  const Object* effect = PoolManager::GetObject(hitEffect, position);
  if (const HitEffect* directed = effect ? effect->Get<HitEffect>() : nullptr) {
    // The parts point along the line from the launch point to the hit, not along the shot's last
    // rotation.
    for (const Handle<Object>& part : directed->setDirection) part->SetRotation(AngleOf(position - startPos));
  }
  if (!hitSound.Empty()) AudioManager::instance->PlayEffectSound(hitSound);
}

void Projectile::Retire() {
  // A second call does nothing, so the object is not returned to the pool twice.
  if (!std::exchange(isMoving, false)) return;
  body->SetEnabled(false);
  StartRoutine(ReturnToPoolCor());
}

Routine Projectile::ReturnToPoolCor() {
  co_await Seconds(lifeAfterHit);
  Owner().Require<PoolObject>().ReturnToPool();
}

}  // namespace wk
