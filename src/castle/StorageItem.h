#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/config/Records.h"

namespace wk {

struct GameItemData;

// One cell of the storage.
class StorageItem : public Component {
 public:
  enum class ItemType { empty, game_item, volume, artifact };

  ItemType itemType = ItemType::empty;
  const GameItemData* itemData = nullptr;
  const VolumeSetting* volumeSetting = nullptr;
  Handle<Object> selected, countObj;
  Handle<Image> icon, glow, back, addIcon;
  Handle<Text> countText;
  Sprite defaultBack;
  Handle<Button> button;
  int itemCount = 0;
  int itemIndex = 0;  // of its volume, or 0

  // Gives it an item, a volume or, with neither, nothing.
  void Hold(const GameItemData* item, const VolumeSetting* volume);
  bool IsEmpty() const { return itemType == ItemType::empty; }
  bool HoldsPotions() const;
  void UpdateItem();
  void SelectItem();
};

class StorageTabItem : public Component {
 public:
  Handle<Object> selectedObj;
  Handle<Toggle> toggle;

  void SelectTab();
  void SwitchSelected(bool on) { selectedObj->SetActive(on); }
};

}  // namespace wk
