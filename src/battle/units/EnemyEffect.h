#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/config/BattleKinds.h"

namespace wk {

class Particles;
class Skeleton;

struct MobEffectData {
  std::vector<Handle<Particles>> effect;
  float delay = 0;
};

// How an enemy shows what is happening to it. Its particles are disabled while they have nothing to show.
class EnemyEffect : public Component {
 public:
  using ModEffectType = wk::ModEffectType;
  enum class EffectType { hit, evasion, crit, attack, death, attackOnDeath };

  Handle<Skeleton> spineFront, spineBack;
  Color freezColor, burnColor, sickColor, poisonColor, hitColor;
  std::vector<Handle<Particles>> burnEffect, sickEffect, poisonEffect, frostEffect;
  MobEffectData idleEffect, hitEffect, evasionEffect, critEffect, deathEffect, attackOnDeatEffect;
  // The first is for the front view and the second for the back.
  MobEffectData attackEffect;
  Handle<Object> protectionMark;

  void PlayEffect(EffectType type);
  void PlayModEffect(ModEffectType type, float duration);
  void StopModEffect(ModEffectType type);
  void StopModEffects();
  bool Shows(ModEffectType type) const { return static_cast<bool>(modTimers_[static_cast<int>(type)]); }
  void DisableIdleEffect();
  void ShowProtection(bool show);

  void OnEnable() override;

 private:
  const MobEffectData& DataOf(EffectType type) const;
  const std::vector<Handle<Particles>>& ParticlesOf(ModEffectType type) const;
  Routine PlayLater(EffectType type);
  void PlayNow(EffectType type);
  Routine EndModEffect(ModEffectType type, float duration);
  Routine Flinch();
  void Tint();

  std::array<RoutineHandle, 5> modTimers_;  // by ModEffectType
  RoutineHandle flinch_;
  float flash_ = 0;
};

}  // namespace wk
