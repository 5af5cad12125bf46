/*
 * Fits particle parameters to a spell, or to the component's own measures when set up without one,
 * and plays the particles. PlayEffect takes its duration from the setting, so a spell must have
 * been set first.
 */
#include "battle/flow/SpellVisualEffect.h"

#include "battle/flow/Spell.h"
#include "engine/particles/Particles.h"

namespace wk {

void SpellVisualEffect::SetupEffect(const SpellSetting& spell) {
  setting = &spell;
  for (const ParticleParameterData& data : particleParameterDatas) SetupParticleComponent(data, true);
}

void SpellVisualEffect::SetupEffect() {
  for (const ParticleParameterData& data : particleParameterDatas) SetupParticleComponent(data, false);
}

void SpellVisualEffect::SetupParticleComponent(const ParticleParameterData& data, bool fromSetting) const {
  if (data.controlParameter == ControlParameter::radius) {
    data.Apply(fromSetting ? Spell::AreaRadius(*setting) : radius);
  } else {
    // The extra distance is added in both cases, so 4 with an extra 0.5 gives 4.5; a radius gets
    // no such addition.
    data.Apply((fromSetting ? setting->distance : distance) + addDistance);
  }
}

void SpellVisualEffect::PlayEffect() {
  // Otherwise the earlier run would reach its end and stop the particles of this one too soon.
  playing_.Stop();
  playing_ = StartRoutine(PlayEffectCor());
}

Routine SpellVisualEffect::PlayEffectCor() {
  const std::vector<Handle<Particles>> systems = Owner().AllInChildren<Particles>();
  for (const Handle<Particles>& particles : systems) particles->Play();
  co_await Seconds(setting->finishActionDuration);
  for (const Handle<Particles>& particles : systems) particles->Stop();
}

}  // namespace wk
