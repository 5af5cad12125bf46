/*
 * Runs the window in which buildings are upgraded: tiles with arrows for their conditions, a side
 * panel for the selected tile, and the slots of the builders. Opening it updates the tiles,
 * selects the first and then moves to the building named in the preferences, if there is one. From
 * then on the timer tick updates the builders, and a started upgrade refreshes everything.
 */
#include "castle/BuildScienceManager.h"

#include "castle/UpgradeSidePanel.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "frame/Windows.h"
#include "state/DataManager.h"

namespace wk {

void BuildScienceManager::OnEnable() {
  UpdateItems();
  StartUpdateBuildingSlots();
  ScrollToItem(*scrollPoint);
  Listen(EventManager::OnTimerTick, &BuildScienceManager::UpdateTimers);
  // Comes last, so that its selection and scroll position replace the defaults set above.
  CheckSelectBuildingOnOpen();
}

void BuildScienceManager::OnDisable() {
  UpgradeWindow::OnDisable();
  // The alert manager may be gone by the time this window is disabled.
  if (AlertIconManager::instance) AlertIconManager::instance->RemoveReadyBuildingAlert();
  for (const Handle<BuildingTile>& tile : items) tile->alertIcon->SetActive(false);
}

void BuildScienceManager::StartUpdateBuildingSlots() {
  UpdateTimers();
  SelectItem(*items.front());
}

void BuildScienceManager::CheckSelectBuildingOnOpen() {
  const std::string wanted = Preferences::Get().Text(kCityHallOpenKey);
  const auto tile = std::ranges::find(items, wanted, [](const auto& item) { return item->setting->itemName; });
  // Without a match the first tile stays selected.
  if (tile == items.end()) return;
  SelectItem(**tile);
  scrollRect->Show(Box::Of((*tile)->Owner()));
}

UpgradeState BuildScienceManager::BuildingArrowState(const BuildScienceCondition& condition) {
  return IsMet(condition) ? UpgradeState::Available : UpgradeState::Unavailable;
}

void BuildScienceManager::SelectItem(BuildingTile& buildingTile) {
  // The side panel reads this, so it is set before the update.
  selectedBuildingTile = buildingTile;
  UpdateSidePanel();
  for (const Handle<BuildingTile>& tile : items) tile->SwitchSelection(tile == &buildingTile);
  OpenSidePanel();
}

void BuildScienceManager::UpBuilding() {
  // Nothing is redrawn if the upgrade did not start.
  if (StartUpgrade(*selectedBuildingTile->setting)) Refresh();
}

void BuildScienceManager::UpdateItems() {
  for (const Handle<BuildingTile>& tile : items) {
    const BuildScienceSetting& building = *tile->setting;
    tile->SetState(BuildingTileState(building));
    const auto& conditions = building.buildScienceLevels[TargetLevel(building)].conditions;
    // Arrows and conditions are paired by index up to the shorter list; arrows beyond the
    // conditions keep their state.
    for (std::size_t index = 0; index < std::min(conditions.size(), tile->arrows.size()); ++index) {
      tile->arrows[index]->SetState(BuildingArrowState(conditions[index]));
    }
  }
}

void BuildScienceManager::UpdateSidePanel() { sidePanel->Show(*selectedBuildingTile->setting); }

void BuildScienceManager::UpdateTimers() {
  ShowWorkers(UpgradeTimers::instance->buildingTimers, DataManager::buildersAmount);
}

void BuildScienceManager::Refresh() {
  UpdateItems();
  UpdateSidePanel();
  UpdateTimers();
}

}  // namespace wk
