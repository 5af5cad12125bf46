#pragma once

#include "castle/BuildingSlot.h"
#include "castle/UpgradeTimers.h"

namespace wk {

class Animator;
class ScrollView;
class UpgradeSidePanel;

// What the city hall and the academy have in common: a tree that scrolls, a side panel that folds away, and workers.
class UpgradeWindow : public Component {
 public:
  Handle<ScrollView> scrollRect;
  Handle<UpgradeSidePanel> sidePanel;
  Handle<Animator> sidePanelAnim;  // moves the panel's switch too
  bool sidePanelOpen = true;
  std::vector<Handle<BuildingSlot>> buildingSlots;

  void SwitchShowSidePanel();
  // Brings a part of the tree to the view's left edge.
  void ScrollToItem(Box& targetItem, float seconds = 0);
  // The lowest idle slot, or -1.
  int FreeSlot() const;

  // A disabled animator goes back to its first state, in which the panel is open.
  void OnDisable() override { sidePanelOpen = true; }

 protected:
  void OpenSidePanel();

  template <class Setting>
  void ShowWorkers(const WorkSlots<Setting>& busy, int workers) {
    using enum BuildingSlot::BuildingSlotState;
    for (int slot = 0; slot < std::ssize(buildingSlots); ++slot) {
      const Setting* work = busy.contains(slot) ? busy.at(slot) : nullptr;
      buildingSlots[slot]->SetState(slot >= workers ? Locked : work ? Building : Idle, work);
    }
  }
};

}  // namespace wk
