#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/records/OrderedMap.h"

namespace wk {

// One stream of particles. Lengths are art pixels; a Vec2 named as a range is [least, most], drawn for each particle.
struct ParticleEmitter {
  std::string sprite;
  bool additive = false;

  // After `delay` it gives `burst` particles at once and then `rate` a second, for `duration` or, looping, for ever.
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  // A loop that begins as if it had long been running.
  bool prewarm = false;
  int maxParticles = 500;

  // Particles are born around `offset`, within `radius` (or on its rim) and within `box`.
  Vec2 offset{0, 0};
  float radius = 0;
  bool rim = false;
  Vec2 box{0, 0};
  // Squashes the circle and the radial speed; 0.5 lays them on the ground.
  float flatten = 1;
  // Born particles stay where they are when the object moves on, which leaves a trail.
  bool trail = false;

  Vec2 lifetime{1, 1};  // Range.
  Vec2 size{32, 32};    // Range of widths.
  float aspect = 1;     // Stretches the height.
  Vec2 speed{0, 0};     // Range, along `direction`, give or take half of `spread`.
  float direction = 90;
  float spread = 360;
  Vec2 radialSpeed{0, 0};  // Range, away from the centre.
  Vec2 gravity{0, 0};
  float drag = 0;
  Vec2 rotation{0, 0};  // Range.
  Vec2 spin{0, 0};      // Range, in degrees a second.
  // Turns the sprite's right side to where it is flying.
  bool aligned = false;

  // Both are spread evenly over a particle's life.
  std::vector<Color> colors;
  std::vector<float> scales;
};

// An effect is a few emitters that play together, drawn in their order.
using ParticleEffect = std::vector<ParticleEmitter>;

// The named effects of one file of content/particles. Throws RecordError with file and line.
OrderedMap<std::string, ParticleEffect> ParseParticleEffects(std::string_view text, std::string_view file);

// "battle/sparks" is the effect "sparks" of content/particles/battle.yaml. Throws if there is none.
const ParticleEffect& FindParticleEffect(std::string_view name);

}  // namespace wk
