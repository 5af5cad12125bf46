/*
 * Runs the storage window: packs what the player owns into the cells of the chosen tab and
 * describes the selected cell in the info panel. SelectTab leads through UpdateTabs and SetupItems
 * to SelectItem, which refreshes cells and panel. A change of resources or energy redraws the
 * cells in place, while SetupItems packs them anew. The panel reads the selected cell without a
 * check, so one must be selected before the first Refresh.
 */
#include "castle/StorageManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "castle/EnergyManager.h"
#include "castle/UpgradeSidePanel.h"
#include "castle/Volumes.h"
#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "tutorial/TutorialActionElement.h"

namespace wk {

using enum GameItemData::GameItemType;

void StorageManager::OnEnable() {
  // Set before the tab is opened, because the cells compare themselves with this instance's
  // selectedItem while they are being filled.
  instance = this;
  if (items.empty()) items = itemParent->AllInChildren<StorageItem>();
  SelectTabOnOpen();
  Listen(EventManager::OnChangeResources, &StorageManager::Refresh);
  Listen(EventManager::OnChangeEnergy, &StorageManager::Refresh);
  AlertIconManager::instance->RemoveNewItemAlert();
}

void StorageManager::SelectTabOnOpen() {
  // The exchange clears the request, so it steers one opening. With no request, or a name not
  // listed here, the items tab opens.
  const std::string name = std::exchange(DataManager::instance->openStorageInTab, {});
  SelectTab(*(name == "volumes"     ? volumesTab
              : name == "actifacts" ? artifactsTab
              : name == "scrolls"   ? scrollsTab
                                    : itemsTab));
}

void StorageManager::SelectTab(StorageTabItem& tab) {
  // UpdateTabs highlights selectedTab, while SetupItems fills the cells by listed_. The Show
  // methods change listed_ alone.
  selectedTab = listed_ = tab;
  UpdateTabs();
  SetupItems();
}

void StorageManager::UpdateTabs() {
  selectedTab->toggle->SetOnQuietly(true);
  for (const auto& tab : {itemsTab, volumesTab, artifactsTab, scrollsTab}) tab->SwitchSelected(tab == selectedTab);
}

// Tries each candidate in the cell at the cursor and moves on only if it has a count, so the next
// one overwrites a cell with nothing to show. With 120 coins, no talant_medal, 3 drawings and no
// potions, the medal is tried in cell 1 and comes out at 0, the drawings take that cell, and the
// total is 123.
void StorageManager::SetupItems() {
  const Settings& settings = *DataManager::setting;
  std::size_t cursor = 0;
  int total = 0;
  const auto offer = [&](const GameItemData* item, const VolumeSetting* volume) {
    // Even a candidate that turns out to have no count needs a cell to be tried in; at() throws if
    // there is none.
    StorageItem& cell = *items.at(cursor);
    cell.Hold(item, volume);
    if (cell.itemCount <= 0) return;
    AddSaturating(total, cell.itemCount);
    ++cursor;
  };
  if (listed_ == itemsTab) {
    for (const auto kind : {coin, talant_medal, drawing, energy_potion}) offer(&settings.gameItemDatas[kind], nullptr);
  } else if (listed_ == volumesTab) {
    for (const auto& [index, count] : DataManager::instance->volumes) {
      const VolumeSetting* volume = settings.Volume(index);
      if (volume && !IsPlaced(*volume)) offer(nullptr, volume);
    }
  }
  // Also wipes a candidate without a count that was left at the cursor, and the rest of a longer
  // earlier list.
  for (; cursor < items.size(); ++cursor) items[cursor]->Hold(nullptr, nullptr);
  Object& first = items.front()->Owner();
  // The first cell serves whichever tab is listed, so the tutorial's mark has to come off before
  // it is decided anew.
  TutorialActionElement::Detach(first);
  if (listed_ == volumesTab && total > 0) {
    TutorialActionElement::Attach(first, ActionObjectType::button_canvas, "selectStorageVolume_button");
  }
  itemCountText->text = fmt::format("{} {}", Localize("Storage", "3"), total);
  SelectItem(*items.front());
}

// Refreshing redraws the filled cells, which takes the selection mark off the old cell and puts it
// on the new one.
void StorageManager::SelectItem(StorageItem& item) {
  selectedItem = item;
  Refresh();
}

// Searches by contents, since packing makes the position depend on what else is owned. If no cell
// holds potions, the selection stays.
void StorageManager::SelectEnergyPotion() {
  const auto cell = std::ranges::find_if(items, [](const auto& item) { return item->HoldsPotions(); });
  if (cell != items.end()) SelectItem(**cell);
}

void StorageManager::Refresh() {
  // The cells go first: the selected one may turn empty here, and the panel must see that.
  UpdateItems();
  UpdateInfoPanel();
}

void StorageManager::UpdateItems() {
  for (const Handle<StorageItem>& item : items) {
    if (!item->IsEmpty()) item->UpdateItem();
  }
}

void StorageManager::UpdateInfoPanel() {
  const StorageItem& cell = *selectedItem;
  infoPanel->SetActive(!cell.IsEmpty());
  emptyPanel->SetActive(cell.IsEmpty());
  if (cell.IsEmpty()) return;

  const VolumeSetting* volume = cell.volumeSetting;
  volumUpLevelText->Owner().SetActive(volume != nullptr);
  if (volume) {
    itemName->text = VolumeName(*volume);
    itemDescription->text = Localize("BookScience", volume->itemDescription_key);
    volumUpLevelText->text = VolumeProgressText(*volume);
  } else {
    itemName->text = Localize("ITEMS", cell.itemData->itemName_key);
    itemDescription->text = Localize("ITEMS", cell.itemData->itemDescription_key);
  }
  itemIcon->sprite = cell.icon->sprite;
  useItemButtonText->text = Localize("Storage", volume ? "6" : "4");
  // Potions that cannot be used now fade the button; with other contents it stays enabled.
  SetUsable(*useItemButton, useItemButton->Owner().Require<CanvasGroup>(),
            !cell.HoldsPotions() || EnergyManager::CanUsePotion());
}

void StorageManager::UseItem() {
  if (selectedItem->IsEmpty()) return;
  // Must precede the switch, because a cell with a volume has no itemData.
  if (selectedItem->volumeSetting) return TryOpenAcademy();
  switch (selectedItem->itemData->type) {
    case coin: return MenuManager::instance->OpenShop(ShopOpenPlacement::offers);
    case talant_medal: return TryOpenAcademy();
    case drawing: return MenuManager::instance->OpenNormalPanel("CityHall");
    case energy_potion:
      EnergyManager::instance->UseEnergyPotion();
      SingletoneCanvasManager::instance->OpenPanel("Energy Restored");
      // Once the last potion is gone, repacking closes the gap and selects the first cell again.
      if (DataManager::instance->resources.energyPotion <= 0) SetupItems();
      return;
    default: return;
  }
}

// Levels count from 0, so a negative one means that the academy has not been built.
bool StorageManager::AcademyIsOpen() { return DataManager::instance->BuildingLevel(kAcademyIndex) >= 0; }

void StorageManager::TryOpenAcademy() {
  if (!AcademyIsOpen()) return MenuManager::instance->OpenModal("Modal No Academy");
  // Set before the panel is opened. For a talant_medal it is 0, as that cell has no volume.
  DataManager::instance->volumeIndexToSetInSlot = selectedItem->itemIndex;
  MenuManager::instance->OpenNormalPanel("Academy");
}

}  // namespace wk
