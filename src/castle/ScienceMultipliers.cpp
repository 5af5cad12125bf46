/*
 * Works out one factor for each tower, building and spell from the sciences its setting lists,
 * plus three factors that stand alone, and keeps them for quick lookup. The setters run on login
 * and compute through FactorOf; the const queries afterwards just read what was stored. The tables
 * are keyed by the address of a setting, so a query must pass the configuration's own object and
 * not a copy.
 */
#include "castle/ScienceMultipliers.h"

#include <ranges>

#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Research.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

using Sciences = std::vector<const ScienceSetting*>;

// Levels and volume slots are read at the moment of the call. A later change to either shows up in
// a stored factor only after its setter has run again.
float FactorOf(const Sciences& sciences) {
  const DataManager& data = *DataManager::instance;
  return ResearchFactor(sciences, *DataManager::setting, data.volumeSlots,
                        [&](const ScienceSetting& science) { return data.Level(science); });
}

// The member pointer chooses which list of sciences counts, so building prices and building times
// share this code over the same settings. The map is built from nothing, and the caller's
// assignment replaces the old table whole.
template <class Setting>
std::unordered_map<const Setting*, float> FactorsOf(const auto& settings, Sciences Setting::*sciences) {
  std::unordered_map<const Setting*, float> factors;
  for (const Setting* setting : settings) factors[setting] = FactorOf(setting->*sciences);
  return factors;
}

// A miss gives 1, which is neutral in a product.
float Cached(const auto& factors, const auto& setting) {
  const auto found = factors.find(&setting);
  return found == factors.end() ? 1 : found->second;
}

}  // namespace

void ScienceMultipliers::OnEnable() {
  using Self = ScienceMultipliers;
  // The setters share one signature, so one list can hold them. Each writes a member of its own,
  // so their order does not matter.
  for (const auto setter : {&Self::SetTowersPriceMult, &Self::SetBuildingsPriceMult, &Self::SetBuildingsTimeMult,
                            &Self::SetSpellManacostMult, &Self::SetDrawingChanceMult, &Self::SetTalantMedalChanceMult,
                            &Self::SetManapulMult}) {
    Listen(EventManager::OnLoggedIn, setter);
  }
}

float ScienceMultipliers::TowerPriceMult(const TowerSetting& setting) const { return Cached(towerPriceMult_, setting); }

float ScienceMultipliers::BuildingPriceMult(const BuildScienceSetting& setting) const {
  return Cached(buildingPriceMult_, setting);
}

float ScienceMultipliers::BuildingTimeMult(const BuildScienceSetting& setting) const {
  return Cached(buildingTimeMult_, setting);
}

float ScienceMultipliers::SpellManacostMult(const SpellSetting& setting) const {
  return Cached(spellManacostMult_, setting);
}

void ScienceMultipliers::SetTowersPriceMult() {
  towerPriceMult_ = FactorsOf(DataManager::setting->towerSettings, &TowerSetting::priceReduceSciences);
}

void ScienceMultipliers::SetBuildingsPriceMult() {
  buildingPriceMult_ = FactorsOf(DataManager::setting->buildScienceSettings, &BuildScienceSetting::priceReduceSciences);
}

void ScienceMultipliers::SetBuildingsTimeMult() {
  buildingTimeMult_ = FactorsOf(DataManager::setting->buildScienceSettings, &BuildScienceSetting::timeReduceSciences);
}

void ScienceMultipliers::SetSpellManacostMult() {
  // The spell settings sit in a dictionary, while FactorsOf walks a range of plain settings, hence
  // the view of its values.
  spellManacostMult_ =
      FactorsOf(std::views::values(DataManager::setting->spellSettingsDict), &SpellSetting::manacostReduceSciences);
}

void ScienceMultipliers::SetDrawingChanceMult() {
  drawingChanceMult = FactorOf(DataManager::setting->drawingChanceSciences);
}

void ScienceMultipliers::SetTalantMedalChanceMult() {
  talantMedalChanceMult = FactorOf(DataManager::setting->talantMedalChanceSciences);
}

void ScienceMultipliers::SetManapulMult() { manapulMult = FactorOf(DataManager::setting->manapulSciences); }

}  // namespace wk
