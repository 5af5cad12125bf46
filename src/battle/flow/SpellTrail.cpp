#include "battle/flow/SpellTrail.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/render/LineRenderer.h"

namespace wk {
namespace {

constexpr float kLingerSeconds = 2.5f;
constexpr float kBoltFadeSeconds = 0.7f;
constexpr float kBoltStep = 0.45f;
constexpr float kBoltJitter = 0.3f;

}  // namespace

void SpellTrail::Start() { way_ = {Owner().Position()}; }

void SpellTrail::Release() {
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
  if (!bolts.empty() && !way_.empty()) Flicker();
}

void SpellTrail::Flicker() {
  const Vec2 tip = Owner().Position();
  while (Distance(way_.back(), tip) > kBoltStep) way_.push_back(MoveTowards(way_.back(), tip, kBoltStep));

  std::vector<Vec2> points;
  for (const Vec2 point : way_) points.push_back(point + Random::Looks().InsideUnitCircle() * kBoltJitter);
  points.push_back(tip);
  const float strength = 1 - Clamp01(sinceRelease_ / kBoltFadeSeconds);
  for (const Handle<LineRenderer>& bolt : bolts) {
    bolt->points = points;
    bolt->stroke.startColor.a = bolt->stroke.endColor.a = strength;
  }
}

}  // namespace wk
