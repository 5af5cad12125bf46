/*
 * Fills one storage cell with an item, a volume or nothing, and passes clicks on to
 * StorageManager. Hold sets the contents; UpdateItem redraws them with the present count from
 * DataManager, so a refresh needs UpdateItem alone.
 */
#include "castle/StorageItem.h"

#include "castle/StorageManager.h"
#include "castle/Volumes.h"
#include "frame/AudioManager.h"
#include "state/DataManager.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {

// If both are given, the item decides the type.
void StorageItem::Hold(const GameItemData* item, const VolumeSetting* volume) {
  itemType = item ? ItemType::game_item : volume ? ItemType::volume : ItemType::empty;
  itemData = item;
  volumeSetting = volume;
  itemIndex = volume ? volume->itemIndex : 0;
  UpdateItem();
}

bool StorageItem::HoldsPotions() const {
  return itemType == ItemType::game_item && itemData->type == GameItemData::GameItemType::energy_potion;
}

void StorageItem::UpdateItem() {
  DataManager& data = *DataManager::instance;
  const auto& backs = DataManager::setting->storageBackByQuality;
  itemCount = 0;
  if (itemType == ItemType::volume) {
    itemCount = data.volumes[itemIndex];
    icon->sprite = VolumeIcon(*volumeSetting);
    addIcon->sprite = volumeSetting->addIcon;
    back->sprite = backs.at(volumeSetting->volumeQuality);
  } else if (itemType == ItemType::game_item) {
    // Relies on the order of GameItemType: kinds after energy_potion have no amount to read, keep
    // a count of 0 and so end up empty.
    const bool countable = itemData->type <= GameItemData::GameItemType::energy_potion;
    if (countable) itemCount = RoundToInt(data.resources.Amount(ToResourceType(itemData->type)));
    // From here on the cell stays empty until the next Hold, since neither branch above runs for
    // an empty one.
    if (itemCount == 0) itemType = ItemType::empty;
    icon->sprite = itemData->icon;
    back->sprite = backs.at(itemData->quality);
  }
  glow->sprite = icon->sprite;
  countText->text = std::to_string(itemCount);

  addIcon->Owner().SetActive(itemType == ItemType::volume);
  for (Object* part : {&icon->Owner(), &glow->Owner(), countObj.Get()}) part->SetActive(!IsEmpty());
  button->SetEnabled(!IsEmpty());
  selected->SetActive(!IsEmpty() && StorageManager::instance->selectedItem == this);
  // Comes last, to replace the quality back that an item which has just run out was given above.
  if (IsEmpty()) back->sprite = defaultBack;
}

void StorageItem::SelectItem() {
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
  StorageManager::instance->SelectItem(*this);
}

void StorageTabItem::SelectTab() {
  // A toggle that has just gone off makes no sound and selects nothing.
  if (!toggle->IsOn()) return;
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
  StorageManager::instance->SelectTab(*this);
}

}  // namespace wk
