#pragma once

#include "engine/core/Handle.h"

namespace wk {

class Particles;

// Ties one setting of a particle effect to a radius, so that the effect fits a tower's range or a spell's area.
struct ParticleParameterData {
  enum class ParameterType { lifetime, shape_radius, burst_count, size, radial_velocity, maxParticles, transformScale };

  Handle<Particles> ps;
  ParameterType parameterType = ParameterType::size;
  float baseValue = 1;  // the setting at radius 1, in the emitter's own units
  int emitter = 0;

  void Apply(float radius) const;
};

}  // namespace wk
