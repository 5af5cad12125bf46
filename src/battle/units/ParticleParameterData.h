#pragma once

#include "engine/core/Handle.h"

namespace wk {

class Particles;

// Ties one setting of a particle effect to a radius, so that the effect fits a tower's range or a spell's area.
struct ParticleParameterData {
  enum class ControlParameter { radius, distance };
  enum class ParticleParameter {
    lifetime,
    shape_radius,
    burst_count,
    size,
    radial_velocity,
    maxParticles,
    transformScale
  };

  Handle<Particles> particleSystem;
  ParticleParameter parameter = ParticleParameter::size;
  float baseValue = 1;  // the setting for a measure of 1, in the emitter's own units
  int emitter = 0;
  ControlParameter controlParameter = ControlParameter::radius;

  void Apply(float measure) const;
};

}  // namespace wk
