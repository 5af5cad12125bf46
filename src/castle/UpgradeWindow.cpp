/*
 * Keeps the side panel's open flag in step with its animator's triggers, and finds which building
 * slot can take new work.
 */
#include "castle/UpgradeWindow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"

namespace wk {

void UpgradeWindow::SwitchShowSidePanel() {
  // The trigger is picked from the old flag, so this must come before the flip.
  sidePanelAnim->SetTrigger(sidePanelOpen ? "close" : "open");
  sidePanelOpen = !sidePanelOpen;
}

void UpgradeWindow::OpenSidePanel() {
  if (!sidePanelOpen) SwitchShowSidePanel();
}

void UpgradeWindow::ScrollToItem(Box& targetItem, float seconds) { scrollRect->Show(targetItem, Align::left, seconds); }

int UpgradeWindow::FreeSlot() const {
  for (int slot = 0; slot < std::ssize(buildingSlots); ++slot) {
    if (buildingSlots[slot]->state == BuildingSlot::BuildingSlotState::Idle) return slot;
  }
  return -1;
}

}  // namespace wk
