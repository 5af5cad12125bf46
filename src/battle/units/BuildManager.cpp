/*
 * Keeps the list of standing towers, takes mission resources for building and upgrading them and
 * gives a share back on removal. Start has to run before the list and the research factors are of
 * use, as it collects the towers already under the parent and works out the factors of each kind.
 * A purchase makes all its checks before it pays, then goes through the same placing step as a
 * free building.
 */
#include "battle/units/BuildManager.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "castle/ScienceMultipliers.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using StatMod = BuildManager::TowerStatMod;

// The share of a tower's cost that its removal gives back: of a cost of 100 it returns 50.
constexpr float kRefundShare = 0.5f;

// Null for what the panels do not show.
float StatMod::*FactorOf(ParameterType parameter) {
  // The result is a pointer to a member, so that ResearchOf can add to whichever field an effect
  // names without a switch of its own.
  switch (parameter) {
    case ParameterType::damage: return &StatMod::damageMult;
    case ParameterType::area_damage: return &StatMod::explosionRadiusMult;
    case ParameterType::attack_radius: return &StatMod::radiusMult;
    case ParameterType::attack_per_second: return &StatMod::attackPerSecondMult;
    case ParameterType::lock_speed: return &StatMod::lockMult;
    case ParameterType::bullet_speed: return &StatMod::bulletSpeedMult;
    case ParameterType::crit_chance: return &StatMod::critChanceMult;
    case ParameterType::mod_power: return &StatMod::modPowerMult;
    case ParameterType::mod_duration: return &StatMod::modDurationMult;
    case ParameterType::element_mult: return &StatMod::elementalMult;
    default: return nullptr;
  }
}

// Research adds up instead of multiplying: two sciences worth 1.2 and 1.3 on damage give 1 + 0.2 +
// 0.3 = 1.5, not 1.56. An effect without a field of its own adds nothing, and a kind without
// sciences keeps every factor at 1.
StatMod ResearchOf(const TowerSetting& kind) {
  StatMod mod;
  for (const ScienceSetting* science : kind.sciences) {
    for (const ScienceEffect& effect : science->scienceEffects) {
      const float excess = DataManager::instance->ScienceValue(*science) - 1;
      if (const auto factor = FactorOf(effect.parameterType)) mod.*factor += excess;
      // As a tower takes it: the damage research strengthens a ticking aura too.
      if (effect.parameterType == ParameterType::damage && kind.modEffectDict.contains(ModType::tick_damage)) {
        mod.modPowerMult += excess;
      }
    }
  }
  return mod;
}

void CheckBuildObjectives() { MissionManager::instance->CheckMissionComplete(TargetSetting::TargetType::build); }

}  // namespace

float BuildManager::TowerStatMod::Of(StatType stat) const {
  // Slow, sick and tick damage share one power factor. A stat that research does not touch leaves
  // the switch and yields 1, so a caller can multiply by the result in any case.
  switch (stat) {
    case StatType::attack_radius: return radiusMult;
    case StatType::damage: return damageMult;
    case StatType::attack_speed: return attackPerSecondMult;
    case StatType::bullet_speed: return bulletSpeedMult;
    case StatType::lock_speed: return lockMult;
    case StatType::crit: return critChanceMult;
    case StatType::slow:
    case StatType::sick:
    case StatType::tick_damage: return modPowerMult;
    case StatType::mod_duration: return modDurationMult;
    case StatType::aoe_radius: return explosionRadiusMult;
    case StatType::mine_mult: break;
  }
  return 1;
}

void BuildManager::Start() {
  towerList = towerParent->AllInChildren<Tower>();
  for (const TowerSetting* kind : DataManager::setting->towerSettings) towerStatMods[kind] = ResearchOf(*kind);
}

bool BuildManager::IsOpen(const TowerSetting& kind) {
  // The first rule that applies decides. A mission with mods goes by its own list alone, whatever
  // has been built in the castle. Otherwise level 0 is enough, since an unbuilt science has a
  // level below 0; a kind without a build science stays closed.
  if (DataManager::instance->openAllTowers) return true;
  if (CurrentMission().missionMods) return std::ranges::count(CurrentMission().towersOpenMod, &kind) > 0;
  return kind.buildScienceSetting && DataManager::instance->Level(*kind.buildScienceSetting) >= 0;
}

Resource BuildManager::Price(const TowerSetting& kind, int level) {
  return ResourceManager::MultiplyResources(kind.price.at(level), ScienceMultipliers::instance->TowerPriceMult(kind));
}

bool BuildManager::CanAfford(const Resource& price) {
  return ResourceManager::HasResources(price, DataManager::instance->resourcesForMission);
}

bool BuildManager::CanUpgrade(const Tower& tower) {
  // The level is tested first, so that no price is looked up beyond the last level.
  return tower.level < Tower::kLastLevel && CanAfford(Price(*tower.setting, tower.level + 1));
}

Resource BuildManager::Refund(const Tower& tower) {
  return ResourceManager::MultiplyResources(tower.TowerCost(), kRefundShare);
}

Tower* BuildManager::TowerOn(const TileObject& tile) const {
  const Vec2 place = tile.Owner().Position();
  // Compares places and not each tower's `tile`, so whatever is in the list and stands on the spot
  // takes the tile.
  for (const Handle<Tower>& tower : towerList) {
    if (SamePosition(tower->Owner().Position(), place)) return tower.Get();
  }
  return nullptr;
}

Tower* BuildManager::BuyTower(const TowerSetting& kind, TileObject& tile) {
  const Resource price = Price(kind);
  // The tile is tested here as well as in PlaceBuilding, whose refusal would come after the price
  // has been paid.
  if (!IsOpen(kind) || !CanAfford(price) || TowerOn(tile)) return nullptr;
  ResourceManager::instance->RemoveMissionResources(price);
  Tower* tower = PlaceBuilding(prefabOf(kind), tile);
  EventManager::OnBuyTower.Raise();
  return tower;
}

Tower* BuildManager::PlaceBuilding(const Template& prefab, TileObject& tile) {
  if (TowerOn(tile)) return nullptr;
  Tower& tower = prefab.Instantiate(*towerParent, tile.Owner().Position()).Require<Tower>();
  tower.tile = tile;
  // The tower has its tile and its place in the list before Init and the events, so a listener
  // that calls TowerOn already finds it.
  towerList.emplace_back(tower);
  tower.Init();
  CheckBuildObjectives();
  EventManager::OnBuildTower.Raise(tower);
  AudioManager::instance->PlayEffectSound(AudioManager::buildTower);
  GameManager::instance->SelectTower(tower);
  UIManager::instance->ShowTowerPanel(true);
  tower.Select(true);
  return &tower;
}

bool BuildManager::BuyUpgrade(Tower& tower) {
  if (!CanUpgrade(tower)) return false;
  // Paid before the level goes up: a tower at level 0 pays the price of level 1. After the
  // increment the same line would charge for level 2.
  ResourceManager::instance->RemoveMissionResources(Price(*tower.setting, tower.level + 1));
  ++tower.level;
  tower.ApplyLevel();
  EventManager::OnBuyLevel.Raise();
  CheckBuildObjectives();
  AudioManager::instance->PlayEffectSound(AudioManager::upTowerLevel);
  return true;
}

void BuildManager::RemoveTower(Tower& tower) {
  // Erasing doubles as the guard: a second call for the same tower finds nothing in the list and
  // returns before it can refund again.
  if (std::erase(towerList, &tower) == 0) return;
  ResourceManager::instance->AddMissionResources(Refund(tower), false);
  tower.Select(false);
  tower.tile->SetTileBuilded(false);
  PoolManager::GetObject(kDemolishEffect, tower.Owner().Position());
  tower.Owner().SetActive(false);
  tower.Owner().Destroy();
  AudioManager::instance->PlayEffectSound(AudioManager::sellTower);
  // The list is without the tower by now, so listeners that ask TowerOn find the tile free.
  EventManager::OnRemoveTower.Raise(tower);
}

}  // namespace wk
