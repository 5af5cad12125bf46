#pragma once

#include "castle/UpgradeTile.h"
#include "castle/UpgradeWindow.h"

namespace wk {

// The city hall: the tree of the castle's buildings. There is no instance until it has been opened in this scene.
class BuildScienceManager : public UpgradeWindow {
 public:
  using BuildScienceType = wk::BuildScienceType;
  using BuildScienceUpType = wk::BuildScienceUpType;

  static inline Handle<BuildScienceManager> instance;

  std::vector<Handle<BuildingTile>> items;
  Handle<BuildingTile> selectedBuildingTile;
  Handle<Box> scrollPoint;

  static UpgradeState BuildingTileState(const BuildScienceSetting& setting) { return UpgradeStateOf(setting); }
  static UpgradeState BuildingArrowState(const BuildScienceCondition& condition);
  static bool ItemIsLocked(const BuildScienceSetting& setting) { return UpgradeIsLocked(setting); }
  static bool HasRecourcesToBuyItem(const BuildScienceSetting& setting) { return CanAffordUpgrade(setting); }

  void SelectItem(BuildingTile& buildingTile);
  // Starts the selected building's next level.
  void UpBuilding();

  void UpdateItems();
  void UpdateSidePanel();
  void UpdateTimers();
  void SetBuildingSlot(int slotIndex, BuildingSlot::BuildingSlotState state, const BuildScienceSetting* setting) {
    buildingSlots.at(slotIndex)->SetState(state, setting);
  }
  // The tiles, the side panel and the builders.
  void Refresh();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartUpdateBuildingSlots();
  void CheckSelectBuildingOnOpen();
};

}  // namespace wk
