// A tower's shots and the damage that they do.

#include <stdexcept>

#include "battle/flow/GameManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/Projectile.h"
#include "battle/units/Tower.h"
#include "engine/core/Random.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"

namespace wk {
namespace {

constexpr float kAreaDamageDelay = 0.3f;
constexpr float kCritMult = 2;

}  // namespace

void Tower::Attack() {
  if (!GameManager::instance->IsPlaying()) return;
  CheckTargetList();
  // Losing the target has begun a lock on the next one, which will fire by itself.
  if (!target || locking) return;

  // The sector picks the muzzle in ShotBallisticToTarget, so it is set before a shot leaves.
  SetRotationSector();
  switch (setting->attackType) {
    case AttackType::ballistic:
    case AttackType::chain: ShotBallisticToTarget(*target); break;
    case AttackType::area: StartRoutine(DamageToEnemiesWithDelayCor(kAreaDamageDelay)); break;
    case AttackType::group_ballistic:
      // CheckTargetList has just dropped empty handles and enemies off the field, so the entries
      // can be dereferenced. Each shot rolls its own crit.
      for (const Handle<Enemy>& enemy : targetList) ShotBallisticToTarget(*enemy);
      break;
  }
  PlayAttackAnimation();
  SetState(State::reload);
  PlayOneOf(setting->attackSound);
}

void Tower::ShotBallisticToTarget(Enemy& targetEnemy) {
  const Object& muzzle = *shotPoint[viewSectorIndex];
  Object* shot = PoolManager::GetObject(curProjectile, muzzle.Position(), muzzle.Rotation());
  if (!shot) throw std::runtime_error("There is no pool of " + curProjectile);

  Projectile& projectile = shot->Require<Projectile>();
  projectile.target = targetEnemy;
  projectile.tower = this;
  projectile.damage = Damage(true);
  // Damage has just rolled into isCrit, so it must run before this line; taking the flag also
  // clears it for the next shot.
  projectile.isCrit = std::exchange(isCrit, false);
  projectile.burnAreaTargets = areaBurn;
  projectile.burnDamage = areaBurn_value;
  projectile.burnDuration = areaBurn_duration;
  projectile.Init();
}

Routine Tower::DamageToEnemiesWithDelayCor(float delay) {
  // A copy, since targetList can change during the wait. Enemies that come into range later are
  // not hit, and those that have gone by then are skipped below.
  const std::vector<Handle<Enemy>> victims = targetList;
  co_await Seconds(delay);
  bool first = true;
  for (const Handle<Enemy>& enemy : victims) {
    if (!EnemyIsValid(enemy)) continue;
    // Kept out of the call to Strike, because C++ fixes no order for arguments and Damage must
    // roll before isCrit is read.
    const float damage = Damage(true);
    Strike(*enemy, damage, std::exchange(first, false), std::exchange(isCrit, false));
  }
}

// Every call rolls for a crit and overwrites isCrit, so call it once per hit. For a main target
// with damage 10, a stacked factor of 1.3 and a crit it gives 2 * 1 * 10 * 1.3 = 26.
float Tower::Damage(bool mainTarget) {
  const float share = mainTarget ? 1 : setting->damageToSecondaryTargetMult * science.explosionRadius;
  return CritMult() * share * setting->damage[level] * Stacked(&TowerFactors::damage);
}

float Tower::CritMult() {
  // The chance is in percent. The comparison is strict and the roll starts at 1, so a chance of 1
  // or less never crits.
  isCrit = CritChance() > static_cast<float>(Random::Range(1, 101));
  if (!isCrit) return 1;
  // Raised when the damage is rolled, which for a projectile is at launch and not at impact.
  EventManager::OnCrit.Raise();
  return kCritMult;
}

void Tower::Strike(Enemy& enemy, float damage, bool sound, bool crit) {
  enemy.ChangeLife(-damage, false, this, sound, crit, setting->element, science.element);
}

}  // namespace wk
