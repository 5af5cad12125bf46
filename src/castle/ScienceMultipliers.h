#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "state/config/Records.h"

namespace wk {

// The factors that the sciences of the volumes in the academy's slots give. They are worked out when a login completes
// and at no other time; until then, and for anything that the configuration does not list, they are 1.
class ScienceMultipliers : public Component {
 public:
  static inline Handle<ScienceMultipliers> instance;

  float drawingChanceMult = 1;
  float talantMedalChanceMult = 1;
  float manapulMult = 1;

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

  float TowerPriceMult(const TowerSetting& setting) const;
  float BuildingPriceMult(const BuildScienceSetting& setting) const;
  float BuildingTimeMult(const BuildScienceSetting& setting) const;
  float SpellManacostMult(const SpellSetting& setting) const;

  void SetTowersPriceMult();
  void SetBuildingsPriceMult();
  void SetBuildingsTimeMult();
  void SetSpellManacostMult();
  void SetDrawingChanceMult();
  void SetTalantMedalChanceMult();
  void SetManapulMult();

 private:
  std::unordered_map<const TowerSetting*, float> towerPriceMult_;
  std::unordered_map<const BuildScienceSetting*, float> buildingPriceMult_;
  std::unordered_map<const BuildScienceSetting*, float> buildingTimeMult_;
  std::unordered_map<const SpellSetting*, float> spellManacostMult_;
};

}  // namespace wk
