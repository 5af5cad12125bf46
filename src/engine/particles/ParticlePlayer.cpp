/*
 * Emits, ages and draws the particles of an effect. Advance ages them and removes the dead, then
 * Emit works out which births fall within the step and Spawn draws the random values of each.
 * DrawParticles computes place, turn, size and colour from those values and the age, and changes
 * no particle. Particles name their emitter by index, and counts_ must match the number alive for
 * each.
 */
#include "engine/particles/ParticlePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"

namespace wk {
namespace {

float Within(Vec2 range) { return Random::Looks().Range(range.x, range.y); }

// Blends between evenly spaced values: with three of them and a fraction of 0.75, place is 1.5,
// halfway between the second and the third. At the very end the last value is blended with itself.
template <class T>
T OverLife(const std::vector<T>& values, float fraction, T neutral) {
  if (values.empty()) return neutral;
  const float place = fraction * static_cast<float>(values.size() - 1);
  const auto index = std::min(static_cast<std::size_t>(place), values.size() - 1);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

ParticlePlayer::ParticlePlayer(std::string_view effect) {
  if (!effect.empty()) shared_ = &FindParticleEffect(effect);
}

void ParticlePlayer::SetEffect(const ParticleEffect& effect) {
  // Particles hold indices into the old effect, so they go before it does. This also stops the
  // emission until the next Play.
  Clear();
  own_ = effect;
  shared_ = nullptr;
}

ParticleEffect& ParticlePlayer::Emitters() {
  // The shared effect is copied at the first call only; later calls return the same copy, with the
  // changes made to it.
  if (shared_) own_ = *std::exchange(shared_, nullptr);
  return own_;
}

void ParticlePlayer::Play() {
  time_ = 0;
  emitting_ = true;
  paused_ = false;
}

void ParticlePlayer::Stop() { emitting_ = false; }

void ParticlePlayer::Clear() {
  Stop();
  particles_.clear();
  counts_.clear();
}

bool ParticlePlayer::LaysTrail() const { return emitting_ && std::ranges::any_of(Effect(), &ParticleEmitter::trail); }

void ParticlePlayer::Advance(float seconds, const Affine& place) {
  seconds *= speed;
  if (paused_ || seconds <= 0) return;
  counts_.resize(Effect().size());
  // Ageing comes before emission, because Spawn already gives a new particle its age at the end of
  // this step.
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [this](const Particle& particle) {
    if (particle.age < particle.lifetime) return false;
    --counts_[particle.emitter];
    return true;
  });

  if (!emitting_) return;
  emitting_ = false;
  // The |= runs Emit for each emitter, where || would skip those after the first that goes on.
  for (std::size_t i = 0; i < Effect().size(); ++i) emitting_ |= Emit(i, time_, time_ + seconds, place);
  time_ += seconds;
}

// Gives the particles that are due between two moments, and tells whether more will follow.
bool ParticlePlayer::Emit(std::size_t index, double from, double to, const Affine& place) {
  const ParticleEmitter& emitter = Effect()[index];
  // A prewarmed emitter starts one longest lifetime in the past, so that whatever could still be
  // alive has been born.
  from = from == 0 && emitter.prewarm ? -emitter.lifetime.y : from - emitter.delay;
  to -= emitter.delay;
  // Both bursts and single particles come at the multiples of a period.
  const auto every = [&](double period, double end, int count) {
    // A tick at `from` counts and one at `to` is left to the next step, so none is lost or
    // doubled. At 10 a second, a step from 0.25 to 0.45 has ticks 3 and 4, whose particles are
    // 0.15 and 0.05 seconds old.
    const double start = emitter.prewarm ? from : std::max(from, 0.0);
    for (double tick = std::ceil(start / period); tick * period < std::min(to, end); ++tick) {
      for (int i = 0; i < count; ++i) Spawn(index, static_cast<float>(to - tick * period), place);
    }
  };
  const double end = emitter.loop ? to : emitter.duration;
  // Without loop or prewarm only tick 0 lies before the end, so the burst comes once; a loop
  // repeats it every `duration`.
  if (emitter.burst > 0 && emitter.duration > 0) every(emitter.duration, end, emitter.burst);
  if (emitter.rate > 0) every(1.0 / emitter.rate, end, 1);
  // With no rate there is nothing to wait for but the burst, which has come once `to` is past 0.
  return emitter.loop || to <= (emitter.rate > 0 ? end : 0);
}

void ParticlePlayer::Spawn(std::size_t index, float age, const Affine& place) {
  const ParticleEmitter& emitter = Effect()[index];
  const float lifetime = Within(emitter.lifetime);
  // In a long step a particle may be dead before it is first seen. Births beyond the limit are
  // dropped, not put off.
  if (age >= lifetime || counts_[index] >= emitter.maxParticles) return;
  ++counts_[index];

  const Vec2 outward = DirectionOf(Within({0, 360})) * Vec2{1, emitter.flatten};
  // The root spreads births evenly over the disc: a draw of 0.25 gives half the radius, which
  // encloses a quarter of the area.
  const float distance = emitter.radius * (emitter.rim ? 1 : std::sqrt(Within({0, 1})));
  const Vec2 inBox = emitter.box * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
  const Vec2 heading = DirectionOf(emitter.direction + emitter.spread * Within({-0.5f, 0.5f}));
  const Vec2 position = emitter.offset + outward * distance + inBox;
  const Vec2 velocity = heading * Within(emitter.speed) + outward * Within(emitter.radialSpeed);
  // A trail's particles move into the space of `place` at birth and no longer follow the object;
  // DrawParticles picks the matching transform.
  particles_.push_back({index, age, lifetime, emitter.trail ? place.Point(position) : position,
                        emitter.trail ? place.Vector(velocity) : velocity, Within(emitter.size),
                        Within(emitter.rotation), Within(emitter.spin)});
}

void ParticlePlayer::DrawParticles(DrawList& list, const Affine& ownToScreen, const Affine& trailToScreen,
                                   Color tint) const {
  const Blend blend = list.blend;
  for (std::size_t index = 0; index < counts_.size(); ++index) {
    if (counts_[index] == 0) continue;
    const ParticleEmitter& emitter = Effect()[index];
    const Sprite sprite = emitter.sprite;
    // Scales the sprite to a width of one: at 64 pixels wide and a size of 32 it is drawn at half
    // scale. The floor of 1 avoids a division by zero.
    const Vec2 perPixel = Vec2{1, emitter.aspect} / std::max(sprite.Size().x, 1.f);
    list.blend = emitter.additive ? Blend::additive : Blend::normal;

    for (const Particle& particle : particles_) {
      if (particle.emitter != index) continue;
      const float age = particle.age, fraction = age / particle.lifetime;
      const float speedLeft = emitter.drag > 0 ? std::exp(-emitter.drag * age) : 1;
      // The distance is the integral of the decaying speed, which divides by drag and so needs its
      // own case for 0. With a drag of 2, a particle never flies farther than half a second at
      // full speed. Gravity is not slowed.
      const float travel = emitter.drag > 0 ? (1 - speedLeft) / emitter.drag : age;
      const Vec2 position = particle.position + particle.velocity * travel + emitter.gravity * (age * age / 2);
      const float heading = emitter.aligned ? AngleOf(particle.velocity * speedLeft + emitter.gravity * age) : 0;
      const float turn = heading + particle.rotation + particle.spin * age;
      const float size = particle.size * OverLife(emitter.scales, fraction, 1.f);
      // The aspect comes after the turn, so that a flat ring spins on the ground; but a streak turns as a whole.
      const Affine shape = emitter.aligned
                               ? Affine::Of(position, turn, perPixel * size)
                               : Affine::Of(position, 0, perPixel * size) * Affine::Of({0, 0}, turn, {1, 1});
      list.AddSprite(sprite, (emitter.trail ? trailToScreen : ownToScreen) * shape,
                     OverLife(emitter.colors, fraction, Color{}) * tint);
    }
  }
  list.blend = blend;
}

}  // namespace wk
