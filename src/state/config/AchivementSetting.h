/*
 * Describes achievements as plain data: what is counted, which things qualify, and the tiers with
 * their rewards.
 */
#pragma once

#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

enum class AchivementGroup { retribution, archeology, building, science, war };

enum class AchivementType {
  kill,
  crit,
  burn,
  sick,
  kill_contrElement,
  mine,
  build_tower,
  up_tower,
  add_tower_skill,
  up_center_fortification,
  demolish_tower,
  use_resource,
  learn_science,
  learn_volume,
  use_spell
};

// One achievement. `achivementType` says what it counts and which of the filters is read.
struct AchivementSetting : Identified {
  // One tier. With targets of 10 and then 20, the second tier is reached at a total of 30.
  struct AchivementLevelData {
    int levelTarget = 0;  // on top of the earlier tiers' targets
    ResourceType rewardType = ResourceType::coin;
    const VolumeSetting* volumeSetting = nullptr;
    int rewardAmount = 0;
  };

  int index = 0;
  std::string nameIndex;  // "Achivement"
  std::string descriptionIndex;
  AchivementGroup achivementGroup = AchivementGroup::retribution;
  AchivementType achivementType = AchivementType::kill;

  // The lists hold plain pointers and own nothing, so the settings they name must outlive this
  // record.
  std::vector<const EnemySetting*> enemiesToKill;
  // Unlike the lists, a resource filter cannot be empty: it names gold unless set, and
  // resourceToUse names drawings.
  ResourceType resourceToMine = ResourceType::gold;
  std::vector<const TowerSetting*> towersToBuild;
  std::vector<const TowerSetting*> towersToUp;
  std::vector<const TowerSetting*> towersToAddSkill;
  ResourceType resourceToUse = ResourceType::drawing;
  std::vector<const ScienceSetting*> sciencesToLearn;
  std::vector<const SpellSetting*> spellToUse;

  // The order matters, since each target builds on those before it.
  std::vector<AchivementLevelData> levelDatas;
};

}  // namespace wk
