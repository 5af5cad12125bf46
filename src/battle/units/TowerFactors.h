#pragma once

#include "state/config/Resource.h"

namespace wk {

// What one source (skills, research or the battle-wide modifiers) multiplies a tower's figures by.
struct TowerFactors {
  float damage = 1;
  float attackRadius = 1;
  float attackSpeed = 1;
  float lockSpeed = 1;
  float bulletSpeed = 1;
  // A factor when it comes from a skill, and percentage points otherwise.
  float critChance = 1;
  float element = 1;
  float explosionRadius = 1;
  float explosionDamage = 1;
  float modPower = 1;
  float modDuration = 1;
  float allMine = 1;
  PerMaterial<float> mine = PerMaterial<float>::All(1);
};

}  // namespace wk
