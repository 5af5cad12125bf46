#include "battle/units/BodyParticles.h"

#include "engine/core/Time.h"

namespace wk {
namespace {

// How far any of these effects gets from its object.
constexpr float kReach = 3.5f;
// More than these run together into one glare, and cost more to draw than the monsters under them.
constexpr std::size_t kLargestCrowd = 120;

Roster<BodyParticles> crowd;

}  // namespace

void BodyParticles::CatchUp() {
  Advance(static_cast<float>(Time::Now() - std::exchange(caughtUpAt_, Time::Now())), {});
}

void BodyParticles::Play() {
  // Unless it is being drawn, what it had in flight is long over.
  if (Time::Now() - caughtUpAt_ > 2 * Time::Delta()) ParticlePlayer::Clear();
  caughtUpAt_ = Time::Now();
  started_ = true;
  ParticlePlayer::Play();
  SetEnabled(true);
}

void BodyParticles::PlayIfRoom() {
  if (started_ || crowd.Size() >= kLargestCrowd) return;
  Play();
  if (Live()) crowd.Join(*this, crowdSeat_);
}

void BodyParticles::Stop() {
  crowdSeat_.Leave();
  started_ = false;
  ParticlePlayer::Stop();
}

void BodyParticles::Clear() {
  started_ = false;
  ParticlePlayer::Clear();
  SetEnabled(false);
}

void BodyParticles::OnDisable() {
  WorldRenderer::OnDisable();
  crowdSeat_.Leave();
}

void BodyParticles::Draw(DrawList& list, const View& view) {
  CatchUp();
  const Affine toScreen = view.own * Affine::Of({0, 0}, 0, Vec2(1 / kArtPixelsPerUnit));
  DrawParticles(list, toScreen, toScreen, color);
  if (!Playing()) SetEnabled(false);
}

std::optional<Rect> BodyParticles::LocalBounds() const { return Rect::Around({0, 0}, Vec2(kReach)); }

}  // namespace wk
