/*
 * Holds the rules for starting the next level of a building or a science. Both kinds pass through
 * the same templates, which work out a state from the running timer, the level reached, the
 * conditions and the price. CanStartUpgrade adds the limit on simultaneous work, and Begin relies
 * on it before it pays, informs the backend, starts the timer and occupies a slot. Levels are
 * indexes into buildScienceLevels, with a negative level for something never begun.
 */
#include "castle/Upgrades.h"

#include "campaign/AchivementCollector.h"
#include "castle/ScienceMultipliers.h"
#include "castle/UpgradeTimers.h"
#include "castle/Volumes.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "state/config/Research.h"

namespace wk {
namespace {

int LevelOf(const auto& setting) { return DataManager::instance->Level(setting); }
int LastLevel(const auto& setting) { return static_cast<int>(setting.buildScienceLevels.size()) - 1; }
// With three levels the last index is 2: level -1 leads to 0, level 1 to 2, and level 2 stays at
// 2. The cap keeps Target inside the list, which must hold at least one level.
int NextLevel(const auto& setting) { return std::min(LevelOf(setting) + 1, LastLevel(setting)); }
const auto& Target(const auto& setting) { return setting.buildScienceLevels[NextLevel(setting)]; }

bool HasUnmetCondition(const auto& setting) {
  return !std::ranges::all_of(Target(setting).conditions, [](const auto& condition) { return IsMet(condition); });
}

bool CanPay(const Resource& price) {
  const DataManager& data = *DataManager::instance;
  // The tester check comes first, so on a tester build the player's resources are not looked at.
  return data.isTesterBuild || ResourceManager::HasResources(price, data.resources);
}

// The order of the checks matters. A running timer wins over everything else, and Built must be
// ruled out before the conditions and the price are read, because at the last level Target returns
// the level already reached.
UpgradeState StateOf(const auto& setting) {
  if (TimerManager::instance->IsRunning(setting.itemName)) return UpgradeState::Building;
  if (LevelOf(setting) >= LastLevel(setting)) return UpgradeState::Built;
  // Both results mean an unmet condition; the level tells them apart. At -1 the item is Locked,
  // while from 0 up it is Unavailable, the same state as when only the resources fall short.
  if (UpgradeIsLocked(setting)) return LevelOf(setting) < 0 ? UpgradeState::Locked : UpgradeState::Unavailable;
  return CanAffordUpgrade(setting) ? UpgradeState::Available : UpgradeState::Unavailable;
}

template <class Setting>
bool Begin(const Setting& setting, WorkSlots<Setting>& slots, const std::string& link, int backendId) {
  // Everything below has side effects, so this check must stay first. A refused start then leaves
  // resources, backend, timers and slots untouched.
  if (!CanStartUpgrade(setting)) return false;
  const bool tester = DataManager::instance->isTesterBuild;
  // A tester build neither pays nor has the price counted towards the achievements for used
  // resources.
  if (!tester) {
    const Resource price = UpgradePrice(setting);
    ResourceManager::instance->RemoveResources(price);
    AchivementCollector::instance->AddUseResource(price);
  }
  // The backend gets the level counted from 1: a first upgrade has the index 0 and is sent as 1.
  LoginManager::instance->SendWebRequest(link,
                                         GetInfoP2_big{LoginManager::PlayerId(), backendId, NextLevel(setting) + 1});
  // The timer is keyed by itemName, the same key by which StateOf recognises a running upgrade.
  TimerManager::instance->StartTimer(setting.itemName, UpgradeDuration(setting, tester));
  slots.Occupy(setting);
  return true;
}

}  // namespace

int TargetLevel(const BuildScienceSetting& building) { return NextLevel(building); }
int TargetLevel(const ScienceSetting& science) { return NextLevel(science); }

Resource UpgradePrice(const BuildScienceSetting& building) {
  // Only buildings have their price and time scaled by ScienceMultipliers; the overloads for
  // sciences use the price as configured and a time factor of 1.
  return ResourceManager::MultiplyResources(Target(building).price,
                                            ScienceMultipliers::instance->BuildingPriceMult(building));
}

Resource UpgradePrice(const ScienceSetting& science) { return Target(science).price; }

int UpgradeDuration(const BuildScienceSetting& building, bool testerBuild) {
  const float factor = ScienceMultipliers::instance->BuildingTimeMult(building);
  return UpgradeSeconds(Target(building).upTimeHours, factor, testerBuild);
}

int UpgradeDuration(const ScienceSetting& science, bool testerBuild) {
  return UpgradeSeconds(Target(science).upTimeHours, 1, testerBuild);
}

bool IsMet(const BuildScienceCondition& condition) {
  // Both sides are level indexes, so a condition of 0 asks for the first level to be finished, and
  // a building never begun, at -1, fails it.
  return LevelOf(*condition.conditionBuilding) >= condition.conditionBuildingLevel;
}

bool IsMet(const ScienceCondition& condition) {
  return LevelOf(*condition.conditionScience) >= condition.conditionScienceLevel;
}

bool UpgradeIsLocked(const BuildScienceSetting& building) { return HasUnmetCondition(building); }

bool UpgradeIsLocked(const ScienceSetting& science) {
  const VolumeSetting* volume = VolumeOf(science);
  if (!volume) return HasUnmetCondition(science);
  // Sciences are compared by address, so the argument must be the configured object itself and not
  // a copy. VolumeOf matched the same address, so the search finds it and never ends at end().
  const auto place = std::ranges::find(volume->volumeSkills, &science);
  // The first science of a volume has none before it and is open at once. This return also keeps
  // std::prev from stepping in front of the list.
  if (place == volume->volumeSkills.begin()) return false;
  const ScienceSetting& before = **std::prev(place);
  // The science before must be finished, not merely begun: if it has three levels, this one stays
  // locked until that one reaches index 2.
  return LevelOf(before) < LastLevel(before);
}

bool CanAffordUpgrade(const BuildScienceSetting& building) { return CanPay(UpgradePrice(building)); }
bool CanAffordUpgrade(const ScienceSetting& science) { return CanPay(UpgradePrice(science)); }

UpgradeState UpgradeStateOf(const BuildScienceSetting& building) { return StateOf(building); }
UpgradeState UpgradeStateOf(const ScienceSetting& science) { return StateOf(science); }

bool CanStartUpgrade(const BuildScienceSetting& building) {
  return StateOf(building) == UpgradeState::Available &&
         std::ssize(UpgradeTimers::instance->buildingTimers) < DataManager::buildersAmount;
}

bool CanStartUpgrade(const ScienceSetting& science) {
  const VolumeSetting* volume = VolumeOf(science);
  // A volume's science can be Available while its volume lies in no slot; it is refused here,
  // though UpgradeStateOf still reports Available.
  return StateOf(science) == UpgradeState::Available && (!volume || IsPlaced(*volume)) &&
         std::ssize(UpgradeTimers::instance->scienceTimers) < DataManager::scientistsAmount;
}

bool StartUpgrade(const BuildScienceSetting& building) {
  return Begin(building, UpgradeTimers::instance->buildingTimers, LoginManager::instance->startBuildLink,
               building.itemIndex);
}

bool StartUpgrade(const ScienceSetting& science) {
  return Begin(science, UpgradeTimers::instance->scienceTimers, LoginManager::instance->startLearnLink,
               ScienceIdOf(science.itemIndex));
}

}  // namespace wk
