#pragma once

#include "state/config/Names.h"
#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

// The buildings that rules name by their itemIndex.
inline constexpr int kBallistaWorkshopIndex = 5;
inline constexpr int kMarketIndex = 6;
inline constexpr int kAcademyIndex = 8;
inline constexpr int kMageGuildIndex = 9;
inline constexpr int kFirstShrineIndex = 16;
inline constexpr int kLastShrineIndex = 21;

enum class BuildScienceType {
  townhall,
  castle_health,
  tower,
  exchange,
  barracks,
  unlock_science,
  unlock_spells,
  unlock_exchange
};

// What a level unlocks.
enum class BuildScienceUpType {
  none,
  up_value,
  unlock_tower,
  unlock_spell,
  wall,
  market,
  unlock_sciences,
  unlock_volumes,
  magic,
  unlock_skill,
  unlock_exchange
};

struct BuildScienceLevelItem {
  BuildScienceUpType upType = BuildScienceUpType::none;
  const SpellSetting* spell = nullptr;
};

struct BuildScienceCondition {
  const BuildScienceSetting* conditionBuilding = nullptr;
  int conditionBuildingLevel = 0;  // counted from 0
};

struct BuildScienceLevel {
  BuildScienceUpType upType = BuildScienceUpType::none;
  BuildScienceUpType addUpType = BuildScienceUpType::none;
  std::vector<BuildScienceLevelItem> levelItemList;
  std::string levelDescription_key;  // "Buildings"; may be empty
  Resource price;
  float upTimeHours = 0;
  float value = 0;              // of the wall: the castle's health
  std::vector<int> skillIndex;  // the tower's skills that this level unlocks
  const SpellSetting* spellToUnlock = nullptr;
  std::vector<ResourceType> resources;  // the exchange cards that it opens
  std::vector<BuildScienceCondition> conditions;
};

// One building of the castle.
struct BuildScienceSetting : Identified {
  int itemIndex = 0;
  std::string itemName;      // names its countdown; the id unless stated
  std::string itemName_key;  // "Buildings"
  SpriteName itemIcon;
  BuildScienceType type = BuildScienceType::townhall;
  const TowerSetting* towerSetting = nullptr;
  std::vector<BuildScienceLevel> buildScienceLevels;
  std::vector<const ScienceSetting*> priceReduceSciences;
  std::vector<const ScienceSetting*> timeReduceSciences;
  int startLevel = -1;  // what a new account owns; -1 is not built
};

}  // namespace wk
