#pragma once

#include <string>
#include <vector>

#include "engine/ui/Box.h"
#include "state/config/Resource.h"

namespace wk {

class Animator;
class Image;
class Text;

// A pack that is sold for coins.
struct ShopItemData {
  // A material, talent medals or drawings.
  ResourceType resourceType = ResourceType::gold;
  int count = 0;
  float price = 0;

  // The six sizes, smallest first.
  static std::vector<ShopItemData> PacksOf(ResourceType type);

  bool Affordable() const;
  // False, with nothing changed, when it is not affordable.
  bool Buy() const;
};

class ShopCardItem : public Component {
 public:
  ShopItemData data;
  Handle<Text> itemName, count, priceText;
  // Larger packs show a heap of them.
  std::vector<Handle<Image>> icons;

  void SetupShopCard(const ShopItemData& pack);
  void BuyItem();
};

// A tab of the sidebar, which scrolls the strip to its section.
class ShopTabButton : public Component {
 public:
  Handle<Animator> anim;
  Handle<Box> item;
  Handle<Object> selected;

  void SelectTab();
  void UpdateTab();

  void Start() override;
};

// A sidebar button that follows the Toggle on its object.
class ShopButton : public Component {
 public:
  Handle<Animator> Content;

  void BtnMove(bool isEnable);

  void OnEnable() override;
};

}  // namespace wk
