/*
 * Paints a cell and a tab from values they are handed. A slot's fields are its state, and SetInfo
 * copies them to the widgets, so after Clear or a direct change SetInfo must run for it to show.
 */
#include "castle/StorageSlot.h"

#include <array>

#include "engine/ui/Button.h"

namespace wk {

// Leaves isItem as it is; it must be true beforehand for the contents to appear.
void StorageSlot::GetInfo(Sprite sprite, int quantity, Quality newQuality) {
  ItemImage = sprite;
  Quantity = quantity;
  quality = newQuality;
  SetInfo();
}

void StorageSlot::SetInfo() {
  // Follows the order of Quality, which serves as the index: Blue is 2 and picks BlueImage.
  const std::array backs{GreyImage, GreenImage, BlueImage, PurpleImage, GoldImage};
  const auto back = static_cast<std::size_t>(quality);
  Owner().Require<Toggle>().interactable = isItem;
  Owner().Require<Image>().sprite = isItem && back < backs.size() ? backs[back] : EmptyImage;
  for (const Handle<Image>& picture : {Item, ItemGlow}) {
    picture->SetEnabled(isItem);
    picture->sprite = ItemImage;
  }
  QuantityContainer->SetActive(isItem && Quantity > 0);
  QuantityText->text = std::to_string(Quantity);
  Selection->SetActive(isItem);
}

void StorageSlot::Clear() {
  Quantity = 0;
  isItem = false;
}

void StorageTab::Start() {
  Toggle& toggle = Owner().Require<Toggle>();
  // Applied once by hand, since the listener added next hears only of later changes.
  SwitchState(toggle.IsOn());
  toggle.onValueChanged.Add(this, &StorageTab::SwitchState);
}

void StorageTab::SwitchState(bool on) {
  TabIcon->sprite = on ? Sel : Unsel;
  TabTitle->color = Color::Hex(on ? 0xDED583 : 0xFFF4DF);
}

}  // namespace wk
