#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"

namespace wk {

class DrawList;

// Plays a particle effect. A particle's flight is a formula of its age, worked out only when it is drawn.
// Particles shows it in the world and ParticleImage on a canvas.
class ParticlePlayer {
 public:
  bool playOnEnable = true;
  float speed = 1;

  void SetEffect(const ParticleEffect& effect);
  // This player's own copy of the effect, to size it to a range or a spell.
  ParticleEffect& Emitters();

  // Begins the emission anew; particles in flight fly on.
  void Play();
  // Ends the emission and lets the particles die out.
  void Stop();
  // Ends it and removes them.
  void Clear();
  void Pause(bool paused) { paused_ = paused; }

  // Whether it is emitting or has particles left.
  bool Playing() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

 protected:
  explicit ParticlePlayer(std::string_view effect);

  // Whether the next Advance has any use for its `place`.
  bool LaysTrail() const;
  // `place` takes the effect's art pixels to the space in which trails stay behind.
  void Advance(float seconds, const Affine& place);
  void DrawParticles(DrawList& list, const Affine& ownToScreen, const Affine& trailToScreen, Color tint) const;

 private:
  struct Particle {
    std::size_t emitter;
    float age, lifetime;
    Vec2 position, velocity;
    float size, rotation, spin;
  };

  const ParticleEffect& Effect() const { return shared_ ? *shared_ : own_; }
  bool Emit(std::size_t emitter, double from, double to, const Affine& place);
  void Spawn(std::size_t emitter, float age, const Affine& place);

  const ParticleEffect* shared_ = nullptr;
  ParticleEffect own_;
  std::vector<Particle> particles_;
  std::vector<int> counts_;  // By emitter.
  double time_ = 0;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace wk
