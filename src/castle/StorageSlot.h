#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A cell and a tab that know nothing of the player. The storage window itself is made of those in StorageItem.h.
namespace wk {

// A cell that shows whatever it is told, on an object with an image and a toggle.
class StorageSlot : public Component {
 public:
  enum class Quality { Grey, Green, Blue, Purple, Gold };

  Sprite ItemImage;
  int Quantity = 0;
  bool isItem = false;
  Quality quality = Quality::Grey;
  Handle<Image> Item, ItemGlow;
  Handle<Object> QuantityContainer, Selection;
  Handle<Text> QuantityText;
  Sprite EmptyImage, GreyImage, GreenImage, BlueImage, PurpleImage, GoldImage;

  void GetInfo(Sprite sprite, int quantity, Quality newQuality);
  void SetInfo();
  void Clear();

  void Start() override { SetInfo(); }
};

// A tab whose icon and title follow its toggle.
class StorageTab : public Component {
 public:
  Sprite Unsel, Sel;
  Handle<Image> TabIcon;
  Handle<Text> TabTitle;

  void SwitchState(bool on);

  void Start() override;
};

}  // namespace wk
