#pragma once

#include <vector>

#include "castle/StorageItem.h"

namespace wk {

// The storage window: what the player owns besides materials, and the way to where each thing is spent.
class StorageManager : public Component {
 public:
  static inline Handle<StorageManager> instance;

  std::vector<Handle<StorageItem>> items;
  Handle<Object> itemParent;
  Handle<StorageItem> selectedItem;
  Handle<Text> itemCountText;
  Handle<StorageTabItem> itemsTab, volumesTab, artifactsTab, scrollsTab, selectedTab;

  // `emptyPanel` stands in for the info panel while nothing is selected.
  Handle<Object> infoPanel, emptyPanel;
  Handle<Text> itemName, itemDescription, volumUpLevelText, useItemButtonText;
  Handle<Image> itemIcon;
  Handle<Button> useItemButton;

  void SelectTab(StorageTabItem& tab);
  void SelectTabOnOpen();
  void UpdateTabs();
  // Each chooses what the next SetupItems lists.
  void ShowItems() { listed_ = itemsTab; }
  void ShowVolumes() { listed_ = volumesTab; }
  void ShowArtifacts() { listed_ = artifactsTab; }
  void ShowScrolls() { listed_ = scrollsTab; }
  // Packs the cells from the first, and selects that one.
  void SetupItems();

  void SelectItem(StorageItem& item);
  void SelectEnergyPotion();
  void UpdateItems();
  void UpdateInfoPanel();
  void UseItem();
  void TryOpenAcademy();
  static bool AcademyIsOpen();

  void OnEnable() override;

 private:
  void Refresh();

  Handle<StorageTabItem> listed_;
};

}  // namespace wk
