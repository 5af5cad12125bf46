/*
 * Runs the academy window: its two views, the selection they share and the research tree. OnEnable
 * chooses the view, and Select keeps a tile or a volume slot selected, never both, and shows the
 * matching side panel. Starting a study refreshes both views and the timers, while a timer tick
 * updates only the scientists.
 */
#include "castle/ScienceManager.h"

#include <utility>

#include "castle/UpgradeSidePanel.h"
#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "frame/MainMenuLinks.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr float kTabScrollSeconds = 0.3f;

}  // namespace

void ScienceTabItem::SelectItem() { ScienceManager::instance->SelectTab(*this); }
void ScienceTabItem::UpdateItem() { toggle->SetOnQuietly(ScienceManager::instance->selectedTab == this); }

void ScienceManager::OnEnable() {
  // A positive number is a volume waiting to be placed. The exchange resets it to 0, so the next
  // opening shows the tree again.
  if (const int volume = std::exchange(DataManager::instance->volumeIndexToSetInSlot, 0); volume > 0) {
    SwitchToVolumes();
    // Runs after the switch, which selects the first slot, so that the slot the volume lands in is
    // selected last.
    TrySetVolumeInSlot(volume);
  } else {
    SwitchToSkills();
  }
  UpdateTimers();
  UpdateVolumeNavigationTexts();
  Listen(EventManager::OnTimerTick, &ScienceManager::UpdateTimers);
  CheckVolumeIcon();
}

void ScienceManager::CheckVolumeIcon() {
  const ScienceSetting* ready = AlertIconManager::instance->readyScience;
  if (ready && ready->isVolumeScience) MainMenuLinks::instance->academyVolumeButtonAlert->SetActive(true);
}

void ScienceManager::OnDisable() {
  UpgradeWindow::OnDisable();
  // The alert manager may be gone by now, so it is checked before use.
  if (const Handle<AlertIconManager> alerts = AlertIconManager::instance) {
    alerts->RemoveSecondScientistAlert();
    alerts->RemoveReadyScienceAlert();
  }
  for (const Handle<SkillTile>& tile : Owner().AllInChildren<SkillTile>()) tile->alertIcon->SetActive(false);
}

void ScienceManager::ShowView(bool volumes) {
  for (const Handle<Object>& object : skillInterface) object->SetActive(!volumes);
  for (const Handle<Object>& object : volumeInterface) object->SetActive(volumes);
}

void ScienceManager::SwitchToSkills() {
  ShowView(false);
  UpdateItems();
  // The tile must be selected before the loop, which looks for the tab whose branch contains it.
  // This scroll passes no duration, unlike the one after a click on a tab.
  SelectItem(LearningScienceTile());
  for (const Handle<ScienceTabItem>& tab : tabItems) {
    if (!selectedScienceTile->Owner().IsWithin(tab->rectToScroll->Owner())) continue;
    MarkTab(*tab);
    ScrollToItem(*tab->rectToScroll);
  }
}

void ScienceManager::SelectTab(ScienceTabItem& item) {
  MarkTab(item);
  ScrollToItem(*item.rectToScroll, kTabScrollSeconds);
}

void ScienceManager::MarkTab(ScienceTabItem& item) {
  selectedTab = item;
  for (const Handle<ScienceTabItem>& tab : tabItems) tab->UpdateItem();
}

void ScienceManager::Select(SkillTile* tile, VolumeItem* slot) {
  selectedScienceTile = tile;
  selectedVolumeSlot = slot;
  sidePanel->Owner().SetActive(tile != nullptr);
  volumeSidePanel->SetActive(slot != nullptr);
  // With a null tile no comparison matches, so each tile is deselected; the slots below work the
  // same way.
  for (const Handle<SkillTile>& other : Owner().AllInChildren<SkillTile>()) other->SwitchSelection(other == tile);
  for (const Handle<VolumeItem>& other : volumeItems) other->SwitchSelection(other == slot);
}

void ScienceManager::SelectItem(SkillTile& skillTile) {
  Select(&skillTile, nullptr);
  UpdateScienceSidebar();
  OpenSidePanel();
}

SkillTile& ScienceManager::LearningScienceTile() const {
  // Falls back on the first tile, so the tree must not be empty. Timers whose science has no tile
  // are passed over, and a later match replaces an earlier one.
  Handle<SkillTile> learning = items.front();
  for (const auto& [slot, science] : UpgradeTimers::instance->scienceTimers) {
    const auto tile = std::ranges::find(items, science, [](const auto& item) { return item->setting; });
    if (tile != items.end()) learning = *tile;
  }
  return *learning;
}

void ScienceManager::UpScience() {
  // If the upgrade does not start, nothing is redrawn.
  if (StartUpgrade(*selectedScienceTile->setting)) Refresh();
}

void ScienceManager::UpdateItems() {
  for (const Handle<SkillTile>& tile : items) tile->SetState(SkillTileState(*tile->setting));
}

void ScienceManager::UpdateScienceSidebar() { sidePanel->Show(*selectedScienceTile->setting); }

void ScienceManager::UpdateTimers() {
  ShowWorkers(UpgradeTimers::instance->scienceTimers, DataManager::scientistsAmount);
}

void ScienceManager::StartUpdateBuildingSlots() {
  UpdateTimers();
  SelectItem(*items.front());
}

void ScienceManager::Refresh() {
  UpdateItems();
  UpdateVolumeItems();
  // Select leaves one of the two null, so each sidebar is updated only if its own selection
  // exists.
  if (selectedScienceTile) UpdateScienceSidebar();
  if (selectedVolumeSlot) UpdateVolumeSlotSidebar();
  UpdateTimers();
}

void AcademyButton::OpenAcademy() {
  // A negative level stands for an academy that is not built yet.
  if (DataManager::instance->BuildingLevel(kAcademyIndex) < 0) {
    MenuManager::instance->OpenModal("Modal Academy Info");
  } else {
    MenuManager::instance->OpenNormalPanel("Academy");
  }
}

}  // namespace wk
