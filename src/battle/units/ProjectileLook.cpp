#include "battle/units/ProjectileLook.h"

#include "battle/units/Projectile.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "engine/render/LineRenderer.h"

namespace wk {
namespace {

constexpr float kBoltStep = 0.3f;
constexpr float kBoltJitter = 0.2f;

}  // namespace

void ProjectileLook::OnEnable() {
  picture->SetActive(true);
  picture->localPosition = {0, 0};
  lastSeen_ = Owner().Position();
  sinceStop_ = 0;
  way_.assign(1, lastSeen_);
  for (const Handle<LineRenderer>& line : bolt) line->points.clear();
  FadeBolt(1);
}

void ProjectileLook::LateUpdate() {
  if (Time::Delta() == 0) return;
  if (!bolt.empty()) ExtendBolt();
  if (projectile->isMoving) {
    if (arc > 0) Lob();
    return;
  }
  if (sinceStop_ == 0) {
    picture->SetActive(false);
    trail->Stop();
  }
  sinceStop_ += Time::Delta();
  FadeBolt(1 - Clamp01(sinceStop_ / projectile->lifeAfterHit));
}

void ProjectileLook::Lob() {
  const Vec2 position = Owner().Position();
  const float flown = Distance(projectile->startPos, position);
  const float left = Distance(position, projectile->Destination());
  const float height = 4 * arc * flown * left / std::max(flown + left, 0.01f);
  const Vec2 seen = position + Vec2{0, height};
  picture->SetPosition(seen);
  trail->Owner().SetPosition(seen);
  if (!SamePosition(seen, lastSeen_)) picture->SetRotation(AngleOf(seen - lastSeen_));
  lastSeen_ = seen;
}

void ProjectileLook::ExtendBolt() {
  const Vec2 head = Owner().Position();
  while (Distance(way_.back(), head) > kBoltStep) way_.push_back(MoveTowards(way_.back(), head, kBoltStep));

  std::vector<Vec2>& points = bolt.front()->points;
  points = way_;
  for (std::size_t i = 1; i < points.size(); ++i) points[i] += Random::Looks().InsideUnitCircle() * kBoltJitter;
  points.push_back(head);
  for (std::size_t i = 1; i < bolt.size(); ++i) bolt[i]->points = points;
}

void ProjectileLook::FadeBolt(float alpha) {
  for (const Handle<LineRenderer>& line : bolt) line->stroke.startColor.a = line->stroke.endColor.a = alpha;
}

}  // namespace wk
