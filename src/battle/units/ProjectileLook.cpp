/*
 * Each frame redraws the bolt, and for a lobbed shot lifts the picture and trail above the
 * projectile's real position. `sinceStop_` is 0 until the projectile stops, then times the bolt's
 * fading over `lifeAfterHit`; OnEnable resets it for the next use from the pool.
 */
#include "battle/units/ProjectileLook.h"

#include "battle/units/Projectile.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"

namespace wk {

void ProjectileLook::OnEnable() {
  picture->SetActive(true);
  picture->localPosition = {0, 0};
  lastSeen_ = Owner().Position();
  sinceStop_ = 0;
  bolt.Begin(lastSeen_);
}

void ProjectileLook::LateUpdate() {
  if (Time::Delta() == 0) return;
  bolt.Flicker(Owner().Position(), 1 - Clamp01(sinceStop_ / projectile->lifeAfterHit));
  if (projectile->isMoving) {
    if (arc > 0) Lob();
    return;
  }
  if (sinceStop_ == 0) {
    picture->SetActive(false);
    trail->Stop();
  }
  sinceStop_ += Time::Delta();
}

void ProjectileLook::Lob() {
  const Vec2 position = Owner().Position();
  const float flown = Distance(projectile->startPos, position);
  const float left = Distance(position, projectile->Destination());
  // Zero at both ends and highest halfway: with `arc` 0.3, 5 flown and 5 left it is 4 * 0.3 * 25 /
  // 10 = 3, which is 0.3 of the way's 10.
  const float height = 4 * arc * flown * left / std::max(flown + left, 0.01f);
  const Vec2 seen = position + Vec2{0, height};
  picture->SetPosition(seen);
  trail->Owner().SetPosition(seen);
  if (!SamePosition(seen, lastSeen_)) picture->SetRotation(AngleOf(seen - lastSeen_));
  lastSeen_ = seen;
}

}  // namespace wk
