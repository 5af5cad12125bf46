#include "battle/units/ParticleParameterData.h"

#include "engine/core/Object.h"
#include "engine/particles/Particles.h"

namespace wk {

void ParticleParameterData::Apply(float radius) const {
  const float value = radius * baseValue;
  ParticleEmitter& stream = ps->Emitters().at(emitter);
  switch (parameterType) {
    case ParameterType::lifetime: stream.lifetime = {value, value}; break;
    case ParameterType::shape_radius: stream.radius = value; break;
    case ParameterType::burst_count: stream.burst = static_cast<int>(value); break;
    case ParameterType::size: stream.size = {value, value}; break;
    case ParameterType::radial_velocity: stream.radialSpeed = {value, value}; break;
    case ParameterType::maxParticles: stream.maxParticles = static_cast<int>(value); break;
    case ParameterType::transformScale: ps->Owner().localScale = {value, value}; break;
  }
}

}  // namespace wk
