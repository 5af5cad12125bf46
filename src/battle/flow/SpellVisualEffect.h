#pragma once

#include <vector>

#include "battle/units/ParticleParameterData.h"
#include "engine/core/Component.h"
#include "state/config/Records.h"

namespace wk {

// Fits an aim indicator or a particle effect to a spell's area or reach, and plays it for as long as the spell lasts.
class SpellVisualEffect : public Component {
 public:
  using ControlParameter = ParticleParameterData::ControlParameter;
  using ParticleParameter = ParticleParameterData::ParticleParameter;

  const SpellSetting* setting = nullptr;
  float addDistance = 0;
  // The measures used without a spell.
  float distance = 0;
  float radius = 0;
  std::vector<ParticleParameterData> particleParameterDatas;

  void SetupEffect(const SpellSetting& spell);
  void SetupEffect();
  void SetupParticleComponent(const ParticleParameterData& data, bool fromSetting) const;
  void PlayEffect();

 private:
  Routine PlayEffectCor();

  RoutineHandle playing_;
};

}  // namespace wk
