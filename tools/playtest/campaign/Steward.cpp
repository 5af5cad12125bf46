/*
 * Chooses and starts the castle's work, and fills the spell slots. KeepWorkersBusy ranks all
 * candidates by a weighted price and tries each in turn, while WorkTowards follows the conditions
 * of one building. Both start work without waiting for it; SecondsUntilWorkerIsFree tells the
 * caller how long to wait before calling again.
 */
#include "playtest/campaign/Steward.h"

#include <algorithm>

#include "castle/Loadout.h"
#include "castle/UpgradeTimers.h"
#include "castle/Upgrades.h"
#include "castle/Volumes.h"
#include "engine/core/Log.h"
#include "playtest/campaign/Treasury.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

// A new tower, or the town hall that leads to one, comes before anything at less than this times its price.
constexpr float kWorthOfUnlocking = 3;
// And likewise research that makes the towers stronger or the purse fuller.
constexpr float kWorthOfBattleResearch = 3;

// A price to sort by, lowest first. A new tower at 900 gold counts as 300 and so goes ahead of a
// plain upgrade at 400.
float Reluctance(const BuildScienceSetting* building) {
  const bool unlocks = building->type == BuildScienceType::townhall ||
                       (building->type == BuildScienceType::tower && TargetLevel(*building) == 0);
  return UpgradePrice(*building).gold / (unlocks ? kWorthOfUnlocking : 1);
}

// Weighs the medals alone; any materials in the price do not affect the order.
float Reluctance(const ScienceSetting* science) {
  const Settings& settings = *DataManager::setting;
  const bool forBattle = std::ranges::count(settings.scienceStartResources, science) > 0 ||
                         std::ranges::any_of(settings.towerSettings, [&](const TowerSetting* tower) {
                           return std::ranges::count(tower->sciences, science) > 0;
                         });
  return UpgradePrice(*science).talantMedal / (forBattle ? kWorthOfBattleResearch : 1);
}

// Takes the list by value, so that sorting leaves the settings in their own order. Candidates of
// equal reluctance keep that order.
template <class Setting>
void StartBest(std::vector<const Setting*> candidates) {
  std::ranges::stable_sort(candidates, std::less(), [](const Setting* setting) { return Reluctance(setting); });
  for (const Setting* setting : candidates) {
    // Where the upgrade is unavailable but not locked, missing materials are bought first. A
    // candidate that still cannot start does not end the loop, so a later one gets its chance.
    if (UpgradeStateOf(*setting) == UpgradeState::Unavailable && !UpgradeIsLocked(*setting))
      ExchangeFor(UpgradePrice(*setting));
    if (StartUpgrade(*setting)) Log::Info("Steward: starts {} {}", setting->id, TargetLevel(*setting) + 1);
  }
}

void SlotVolumes() {
  for (const auto& [index, copies] : DataManager::instance->volumes) {
    if (copies > 0 && !IsPlaced(*DataManager::setting->Volume(index))) PlaceVolume(index);
  }
}

}  // namespace

// Buildings come first and so have first claim on the balance. A level below 0 means not yet
// built, and without the academy there is no research to start.
void KeepWorkersBusy() {
  const Settings& settings = *DataManager::setting;
  StartBest(settings.buildScienceSettings);
  if (DataManager::instance->BuildingLevel(kAcademyIndex) < 0) return;
  SlotVolumes();
  StartBest(settings.catalog.All<ScienceSetting>());
}

// Goes down through the unmet conditions before it tries the building itself, so one call may
// start work on several prerequisites. The target level indexes the list of levels, so the
// building must have a level left to gain.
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
      // The first timer sets the value and later ones can only lower it: 300 and then 120 give
      // 120.
      soonest = std::min(soonest.value_or(left), left);
    }
  };
  consider(UpgradeTimers::instance->buildingTimers);
  consider(UpgradeTimers::instance->scienceTimers);
  return soonest;
}

std::string CastleText() {
  const auto progress = [](const auto& settings) {
    int reached = 0, all = 0;
    for (const auto* setting : settings) {
      // Levels count from 0 and an unbuilt one is -1, hence the 1 added: levels -1 and 2, of 5
      // each, read "3/10".
      reached += DataManager::instance->Level(*setting) + 1;
      all += std::ssize(setting->buildScienceLevels);
    }
    return fmt::format("{}/{}", reached, all);
  };
  return fmt::format("buildings {}, research {}", progress(DataManager::setting->buildScienceSettings),
                     progress(DataManager::setting->scienceSettings));
}

void FillSpellLoadout() {
  // The slots are emptied before the spare spells are listed, so that those already chosen compete
  // again with the rest.
  for (int slot = 0; slot < OpenSpellSlots(); ++slot) TakeOutOfLoadout(slot);
  std::vector<const SpellSetting*> spells = SpareSpells();
  std::ranges::stable_sort(spells, std::greater(), &SpellSetting::manacost);
  for (const SpellSetting* spell : spells) PutInLoadout(*spell);
}

}  // namespace wk
