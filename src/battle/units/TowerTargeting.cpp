// The enemies in a tower's range, its aura on them, and its cycle of locking, firing and reloading.

#include <algorithm>
#include <limits>

#include "battle/units/Enemy.h"
#include "battle/units/Tower.h"

namespace wk {

bool Tower::EnemyIsValid(const Handle<Enemy>& enemy) { return enemy && enemy->OnField(); }

bool Tower::CanTarget(const Enemy& enemy) const {
  // Towers of other types keep an empty target list.
  if (!Is(Type::attack) && !Is(Type::support)) return false;
  const bool flies = enemy.setting->moveType == MoveType::fly;
  return enemy.OnField() && (flies ? setting->airTarget || addAirAttack : setting->groundTarget);
}

void Tower::DetectEnemy(Enemy& enemy) {
  if (!CanTarget(enemy)) return;
  targetList.emplace_back(enemy);
  if (Is(Type::support)) {
    // The tower joins the enemy's list first, so that CheckMod already finds it there.
    enemy.ModList(setting->supportType).emplace_back(this);
    enemy.CheckMod();
  } else if (!enemy.ShakesOffAim()) {
    // Those behind their protectors do not count, or one of them would keep the tower from all who follow it.
    const auto exposed = [](const Handle<Enemy>& each) { return each && each->protector.empty(); };
    // True only if the newcomer, which is last in the list, is the first exposed enemy. With an
    // earlier exposed one the tower already has its choice, and with none find_if returns end().
    if (std::ranges::find_if(targetList, exposed) == targetList.end() - 1) OfferTarget(enemy);
  }
}

void Tower::OfferTarget(Enemy& enemy) {
  if (!Is(Type::attack) || target || !enemy.protector.empty() || std::ranges::count(targetList, &enemy) == 0) return;
  target = enemy;
  // During a reload this starts nothing, but the target is kept and ReloadCor locks on to it at
  // the end.
  SetState(State::lock_target);
}

void Tower::LoseEnemy(Enemy& enemy) {
  // Losses are announced to every tower, also of enemies that it never counted and must not affect.
  if (std::erase(targetList, &enemy) == 0) return;
  if (Is(Type::support)) return ReleaseFromAura(enemy);
  if (target != &enemy) return;

  target = nullptr;
  lockCoroutine_.Stop();
  // A stopped LockCor never reaches its own reset, and a flag left set would block every later
  // lock.
  locking = false;
  // A running reload goes on and looks for the next target itself when it ends.
  if (state == State::reload || !Live()) return SetState(State::wait_target);
  LockNearestOrWait();
}

void Tower::ReleaseFromAura(Enemy& enemy) {
  if (enemy.dead) return;
  // Leaves the list before the effect is lifted, so that CheckMod works from the auras that
  // remain.
  std::erase(enemy.ModList(setting->supportType), this);
  if (!enemy.Live()) return;
  enemy.ApplyMod(setting->supportType, false, AuraPower(), AuraDuration(), setting->modEffect, setting->element);
  enemy.CheckMod();
}

Enemy* Tower::NearestTarget() const {
  // Measured from the muzzle of the current sector and not from the tower's centre. At equal
  // distances the earlier entry wins, and the result is null if nobody is exposed.
  const Vec2 from = shotPoint[viewSectorIndex]->Position();
  Enemy* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Handle<Enemy>& enemy : targetList) {
    if (!EnemyIsValid(enemy) || !enemy->protector.empty()) continue;
    if (const float distance = Distance(enemy->Position(), from); distance < least) {
      least = distance;
      nearest = enemy.Get();
    }
  }
  return nearest;
}

void Tower::CheckTargetList() {
  // Empty handles go first because the loop dereferences the rest. It runs backwards since
  // LoseEnemy erases the entry, which moves only those already visited.
  std::erase(targetList, nullptr);
  for (std::size_t i = targetList.size(); i-- > 0;) {
    if (!targetList[i]->OnField()) LoseEnemy(*targetList[i]);
  }
}

void Tower::LockNearestOrWait() {
  if (!target) target = NearestTarget();
  SetState(target ? State::lock_target : State::wait_target);
}

void Tower::SetState(State setState) {
  if (setState == State::lock_target) {
    // Leaves the state as it was, so a request to lock cannot cut a reload short or restart a
    // lock.
    if (reloading || locking) return;
    lockCoroutine_.Stop();
    lockCoroutine_ = StartRoutine(LockCor());
  } else if (setState == State::reload && state != State::reload) {
    reloadCoroutine_.Stop();
    reloadCoroutine_ = StartRoutine(ReloadCor());
  }
  state = setState;
}

Routine Tower::LockCor() {
  PlayOneOf(setting->lockSound);
  locking = true;
  if (!setting->look.noAimAnim) PlayAimAnimation();
  co_await Seconds(LockTime());
  // Cleared before Attack, which returns without firing while a lock is on.
  locking = false;
  // The target's handle may have become empty during the wait, so the nearest enemy takes its
  // place.
  if (!target) target = NearestTarget();
  Attack();
}

Routine Tower::ReloadCor() {
  reloading = true;
  co_await Seconds(ReloadTime());
  // Cleared before the next lock is requested, or SetState would refuse it and the tower would
  // stop firing.
  reloading = false;
  LockNearestOrWait();
}

}  // namespace wk
