/*
 * Draws the bolt behind a flight and, once released, fades it and destroys the object after a
 * short while.
 */
#include "battle/flow/SpellTrail.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"

namespace wk {
namespace {

constexpr float kLingerSeconds = 2.5f;
constexpr float kBoltFadeSeconds = 0.7f;

}  // namespace

void SpellTrail::Start() { bolt.Begin(Owner().Position()); }

void SpellTrail::Release() {
  // The place and turn are read before the parent changes and set again after it, so that the
  // trail does not jump.
  const Vec2 position = Owner().Position();
  const float rotation = Owner().Rotation();
  Owner().SetParent(World::Get().SceneRoot());
  Owner().SetPosition(position);
  Owner().SetRotation(rotation);
  for (const Handle<Particles>& particles : Owner().AllInChildren<Particles>()) particles->Stop();
  sinceRelease_ = 0;
}

void SpellTrail::LateUpdate() {
  if (Time::Delta() == 0) return;
  if (sinceRelease_ >= 0) sinceRelease_ += Time::Delta();
  if (sinceRelease_ > kLingerSeconds) Owner().Destroy();
  // Before the release the counter is -1, which clamps to full strength; 0.35 seconds after it,
  // the bolt is at half.
  bolt.Flicker(Owner().Position(), 1 - Clamp01(sinceRelease_ / kBoltFadeSeconds));
}

}  // namespace wk
