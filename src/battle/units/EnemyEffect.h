#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/config/BattleKinds.h"

namespace wk {

class BodyParticles;
class Skeleton;

struct MobEffectData {
  std::vector<Handle<BodyParticles>> effect;
  float delay = 0;
};

// How an enemy shows what is happening to it. It is enabled only while the body flinches or dodges.
class EnemyEffect : public Component {
 public:
  using ModEffectType = wk::ModEffectType;
  using ParticleList = std::vector<Handle<BodyParticles>>;
  enum class EffectType { hit, evasion, crit, attack, death, attackOnDeath };

  Handle<Skeleton> spineFront, spineBack;
  Color freezColor, burnColor, sickColor, poisonColor, hitColor;
  ParticleList burnEffect, sickEffect, poisonEffect, frostEffect, protectionEffect;
  MobEffectData idleEffect, hitEffect, evasionEffect, critEffect, deathEffect, attackOnDeatEffect;
  // The first is for the front view and the second for the back.
  MobEffectData attackEffect;

  void PlayEffect(EffectType type);
  void PlayModEffect(ModEffectType type, float duration);
  void StopModEffect(ModEffectType type);
  bool Shows(ModEffectType type) const { return static_cast<bool>(timers_.at(static_cast<std::size_t>(type))); }
  void ShowProtection(bool show) { Sustain(protectionEffect, show); }
  void DisableIdleEffect() { Sustain(idleEffect.effect, false); }
  // Back to how a new enemy looks.
  void Clear();

  void Update() override;

 private:
  const MobEffectData& DataOf(EffectType type) const;
  const ParticleList& ParticlesOf(ModEffectType type) const;
  Routine PlayLater(EffectType type);
  void PlayNow(EffectType type);
  Routine EndLater(ModEffectType type, float duration);
  static void Sustain(const ParticleList& list, bool on);
  void PoseViews();

  std::array<RoutineHandle, 5> timers_;  // by ModEffectType
  // Both fall from 1 to 0.
  float flinch_ = 0;
  float sidestep_ = 0;
};

}  // namespace wk
