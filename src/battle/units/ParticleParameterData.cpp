/*
 * Multiplies a measure by baseValue and writes the result to one setting of a particle effect,
 * without regard to its earlier value.
 */
#include "battle/units/ParticleParameterData.h"

#include "engine/core/Object.h"
#include "engine/particles/Particles.h"

namespace wk {

void ParticleParameterData::Apply(float measure) const {
  const float value = measure * baseValue;
  // The index must be valid even for transformScale, which changes the whole object and not this
  // emitter.
  ParticleEmitter& stream = particleSystem->Emitters().at(emitter);
  switch (parameter) {
    case ParticleParameter::lifetime: stream.lifetime = {value, value}; break;
    case ParticleParameter::shape_radius: stream.radius = value; break;
    // The fraction is cut off: 2.5 times 3 is 7.5 and gives 7 particles.
    case ParticleParameter::burst_count: stream.burst = static_cast<int>(value); break;
    case ParticleParameter::size: stream.size = {value, value}; break;
    case ParticleParameter::radial_velocity: stream.radialSpeed = {value, value}; break;
    case ParticleParameter::maxParticles: stream.maxParticles = static_cast<int>(value); break;
    case ParticleParameter::transformScale: particleSystem->Owner().localScale = {value, value}; break;
  }
}

}  // namespace wk
