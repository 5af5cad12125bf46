#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "state/config/SpellSetting.h"

namespace wk {

class Enemy;
class SpellProjectile;
class SpellVisualEffect;

// One spell in one battle, made at its first cast. Each cast loads a pooled projectile with its actions.
class Spell : public Component {
 public:
  const SpellSetting* setting = nullptr;
  Handle<SpellVisualEffect> spellVisualEffect;  // optional
  Template flyEffect;                           // optional
  Handle<SpellProjectile> projectile;           // of the latest cast

  float science_damageMult = 1;
  float science_radiusMult = 1;
  float science_projSpeednMult = 1;
  float science_elementMult = 1;
  float science_modPowerMult = 1;
  float science_modDurationMult = 1;

  // With research, as the indicators and effects show it.
  static float AreaRadius(const SpellSetting& spell);

  // Casts as the SpellManager has aimed.
  void CastSpell();
  void SetScienceParams();
  void SetParemeters();
  void ResetProjectile(SpellProjectile& shot) const;
  // From the enemy nearest to the castle, each time to the nearest within a leap.
  std::vector<Handle<Enemy>> ChainTargets(int targetCount) const;

  void Awake() override { SetScienceParams(); }

 private:
  void LoadActions(SpellProjectile& shot) const;
};

}  // namespace wk
