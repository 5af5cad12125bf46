#pragma once

#include "state/config/Names.h"
#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

inline constexpr int kVolumeQualityCount = 4;

enum class ParameterType {
  damage,
  area_damage,
  attack_radius,
  area_radius,
  attack_per_second,
  lock_speed,
  bullet_speed,
  crit_chance,
  mod_power,
  mod_duration,
  element_mult,
  exchange,
  start_resources,
  earn_resources,
  energy,
  luck
};

struct ScienceEffect {
  ParameterType parameterType = ParameterType::damage;
  ScienceResourceType resourceType = ScienceResourceType::all;
};

struct ScienceCondition {
  const ScienceSetting* conditionScience = nullptr;
  int conditionScienceLevel = 0;  // counted from 0
};

struct ScienceLevel {
  float value = 1;  // a multiplier
  Resource price;
  float upTimeHours = 0;
  std::vector<ScienceCondition> conditions;
};

// One line of research, of the academy or of a volume.
struct ScienceSetting : Identified {
  int itemIndex = 0;
  bool isVolumeScience = false;
  std::string itemName;       // names its countdown; the id unless stated
  std::string itemName_key;   // in NameCategory()
  std::string itemBonusName;  // "Academy"
  SpriteName icon;
  std::vector<ScienceEffect> scienceEffects;
  std::vector<ScienceLevel> buildScienceLevels;

  const char* NameCategory() const { return isVolumeScience ? "BookScience" : "Science"; }
};

// A book whose sciences can be studied while it lies in an academy slot.
struct VolumeSetting : Identified {
  int itemIndex = 0;         // counted from 1; 0 means no volume
  std::string itemName;      // the id unless stated
  std::string itemName_key;  // "BookScience"
  std::string itemDescription_key;
  SpriteName addIcon;
  int volumeQuality = 0;
  std::vector<const ScienceSetting*> volumeSkills;  // in the order they are studied
};

}  // namespace wk
