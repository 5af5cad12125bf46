/*
 * Turns the mission's targets, the stock of materials and the standing towers into figures for
 * weighing purchases. The constructor takes a snapshot: AddGoal records which kinds and towers a
 * goal lacks and reserves their price, and the loops after it sum prices and count miners. The
 * queries set that snapshot against the live stock in Pool, so an object made before a tower was
 * built or raised gives outdated answers.
 */
#include "playtest/bot/Needs.h"

#include <algorithm>

#include "battle/flow/MissionManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

// About what a battle pays; a material that is not mined has to last for all of it.
constexpr float kGoldOfBattle = 1500;
constexpr float kDepositWorthForObjective = 3;
constexpr float kDepositWorthPerWave = 0.8f;
constexpr float kUrgencyPerWave = 0.04f;
constexpr float kUrgencyOfSkills = 2;
constexpr int kWavesPerLevel = 3;

const Resource& Pool() { return DataManager::instance->resourcesForMission; }

bool IsDug(ResourceType material) { return material != ResourceType::gold; }

}  // namespace

Needs::Needs() {
  const MissionManager& runner = *MissionManager::instance;
  urgency_ = kUrgencyPerWave * runner.wave;
  for (const TargetSetting& target : runner.targets) {
    if (target.targetType == TargetType::build) AddGoal(target.buildTarget);
    if (target.targetType == TargetType::get_skill) {
      // Skills take kills, so these towers must stand early and keep up with the rest.
      const GetSkillTarget& goal = target.getSkillTarget;
      // The level asked for rises every third wave: a skillCount of 1 at wave 7 gives 1 + 7 / 3 =
      // 3, capped at kTowerLevels.
      AddGoal({goal.towerCount, goal.setting, std::min(goal.skillCount + runner.wave / kWavesPerLevel, kTowerLevels)});
      urgency_ += kUrgencyOfSkills;
    }
    if (target.targetType != TargetType::resource_grab) continue;
    for (const ResourceType material : kMaterials) {
      toEarn_[material] = target.resourceToWin[material] - runner.missionResources[material];
    }
  }
  for (const TowerSetting* kind : DataManager::setting->towerSettings) {
    if (!BuildManager::IsOpen(*kind)) continue;
    for (const Resource& price : kind->price) appetite_ += price;
  }
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    if (tower->experience == 0 && tower->setting->type != TowerType::attack) continue;
    for (const TileObject* tile : tower->MinedTiles()) ++miners_[ToMaterial(tile->resourceType)];
  }
}

// The towers that are furthest along are the ones to finish.
void Needs::AddGoal(const BuildTarget& goal) {
  goalKinds_.push_back(goal.setting);
  std::vector<const Tower*> towers;
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    if (tower->setting == goal.setting) towers.push_back(tower.Get());
  }
  std::ranges::stable_sort(towers, std::greater(), &Tower::level);
  if (std::ssize(towers) < goal.count) missingKinds_.push_back(goal.setting);
  // Cuts the list to the goal's count or pads it with nulls, one for each tower still to be built.
  // The size check above must come first, as the size says nothing afterwards.
  towers.resize(goal.count);
  for (const Tower* tower : towers) {
    // Levels start at 0, so a tower at level 1 has two bought. For a goal level of 3 it reserves
    // the price of level 2 alone, while a null entry reserves levels 0, 1 and 2.
    const int levelsBought = tower ? tower->level + 1 : 0;
    if (tower && levelsBought < goal.level) towersToRaise_.push_back(tower);
    for (int level = levelsBought; level < goal.level; ++level) reserved_ += BuildManager::Price(*goal.setting, level);
  }
}

bool Needs::WantsAnother(const TowerSetting& kind) const { return std::ranges::count(missingKinds_, &kind) > 0; }

bool Needs::WantsUpgraded(const Tower& tower) const { return std::ranges::count(towersToRaise_, &tower) > 0; }

bool Needs::CountsOn(const TowerSetting& kind) const { return std::ranges::count(goalKinds_, &kind) > 0; }

float Needs::Cost(const Resource& price) const {
  float cost = 1 + price.gold;
  for (const ResourceType material : kMaterials) {
    if (!IsDug(material)) continue;
    const float supply = Pool()[material] + 1 + 60 * miners_[material];
    // With 139 in stock and no miners, 16 units come to 16 * 1500 / 240 / 2 = 50 gold; one miner
    // lowers that to 40.
    cost += price[material] * kGoldOfBattle / (supply + 100) / 2;
  }
  return cost;
}

bool Needs::CanSpare(const Resource& price) const {
  return std::ranges::none_of(kMaterials, [&](ResourceType material) {
    // Only a material that the price uses, that is reserved and that no tower mines can refuse: 50
    // in stock with 30 reserved allows a price of 20, but not 25.
    return IsDug(material) && miners_[material] == 0 && price[material] > 0 && reserved_[material] > 0 &&
           Pool()[material] - price[material] < reserved_[material];
  });
}

bool Needs::HasMaterialsFor(const Resource& price) {
  return std::ranges::none_of(
      kMaterials, [&](ResourceType material) { return IsDug(material) && price[material] > Pool()[material]; });
}

float Needs::DepositWorth(DepositType deposit) const {
  if (deposit == DepositType::none || deposit == DepositType::gold) return 0;
  const ResourceType material = ToMaterial(deposit);
  const bool forObjective = toEarn_[material] > 0 || reserved_[material] > Pool()[material];
  // How far the stock falls short of what a battle's gold could buy.
  const float wanted = appetite_[material] * kGoldOfBattle / std::max(appetite_.gold, 1.f);
  // If 150 are wanted and 50 are in stock, the shortage is 0.67. A material that no open tower
  // uses gives 0, which also avoids dividing by zero.
  const float shortage = wanted > 0 ? Clamp01(1 - Pool()[material] / wanted) : 0;
  return (forObjective ? kDepositWorthForObjective + kDepositWorthPerWave * MissionManager::instance->wave
                       : 1.5f * shortage) /
         (1 + 2 * miners_[material]);
}

}  // namespace wk
