#include "playtest/campaign/Steward.h"

#include <algorithm>

#include "battle/flow/SpellManager.h"
#include "castle/UpgradeTimers.h"
#include "castle/Upgrades.h"
#include "castle/Volumes.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

// A new tower, or the town hall that leads to one, comes before anything at less than this times its price.
constexpr float kWorthOfUnlocking = 3;
// And likewise research that makes the towers stronger or the purse fuller.
constexpr float kWorthOfBattleResearch = 3;

float Reluctance(const BuildScienceSetting* building) {
  const bool unlocks = building->type == BuildScienceType::townhall ||
                       (building->type == BuildScienceType::tower && TargetLevel(*building) == 0);
  return UpgradePrice(*building).gold / (unlocks ? kWorthOfUnlocking : 1);
}

float Reluctance(const ScienceSetting* science) {
  const Settings& settings = *DataManager::setting;
  const bool forBattle = std::ranges::count(settings.scienceStartResources, science) > 0 ||
                         std::ranges::any_of(settings.towerSettings, [&](const TowerSetting* tower) {
                           return std::ranges::count(tower->sciences, science) > 0;
                         });
  return UpgradePrice(*science).talantMedal / (forBattle ? kWorthOfBattleResearch : 1);
}

template <class Setting>
void StartBest(std::vector<const Setting*> candidates) {
  std::ranges::stable_sort(candidates, std::less(), [](const Setting* setting) { return Reluctance(setting); });
  for (const Setting* setting : candidates) {
    if (StartUpgrade(*setting)) Log::Info("Steward: starts {} {}", setting->id, TargetLevel(*setting) + 1);
  }
}

void SlotVolumes() {
  for (const auto& [index, copies] : DataManager::instance->volumes) {
    if (copies > 0 && !IsPlaced(*DataManager::setting->Volume(index))) PlaceVolume(index);
  }
}

}  // namespace

void KeepWorkersBusy() {
  const Settings& settings = *DataManager::setting;
  StartBest(settings.buildScienceSettings);
  if (DataManager::instance->BuildingLevel(kAcademyIndex) < 0) return;
  SlotVolumes();
  StartBest(settings.catalog.All<ScienceSetting>());
}

void WorkTowards(const BuildScienceSetting& building) {
  for (const BuildScienceCondition& condition : building.buildScienceLevels[TargetLevel(building)].conditions) {
    if (!IsMet(condition)) WorkTowards(*condition.conditionBuilding);
  }
  StartUpgrade(building);
}

std::optional<int> SecondsUntilWorkerIsFree() {
  std::optional<int> soonest;
  const auto consider = [&](const auto& slots) {
    for (const auto& [slot, work] : slots) {
      const int left = TimerManager::instance->SecondsLeft(work->itemName);
      soonest = std::min(soonest.value_or(left), left);
    }
  };
  consider(UpgradeTimers::instance->buildingTimers);
  consider(UpgradeTimers::instance->scienceTimers);
  return soonest;
}

void FillSpellLoadout() {
  DataManager& data = *DataManager::instance;
  std::vector<const BuildScienceLevel*> levels;
  for (const BuildScienceSetting* building : DataManager::setting->buildScienceSettings) {
    for (int level = 0; level <= data.Level(*building); ++level) {
      if (building->buildScienceLevels[level].spellToUnlock) levels.push_back(&building->buildScienceLevels[level]);
    }
  }
  std::ranges::stable_sort(levels, std::greater(), [](const BuildScienceLevel* level) { return level->price.gold; });
  for (int slot = 0; slot < std::min<int>(SpellManager::UsableSlots(), std::ssize(levels)); ++slot) {
    data.battleSpellList.at(slot) = levels[slot]->spellToUnlock->spellIndex;
  }
}

}  // namespace wk
