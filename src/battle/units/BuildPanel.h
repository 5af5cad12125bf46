#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/Records.h"

namespace wk {

class Button;
class Image;
class PriceRow;

// One kind's button in the build panel. The first press chooses the kind and the second buys it; a press on a
// locked kind says what holds it back.
class BuildItem : public Component {
 public:
  enum class State { no_setting, no_resources, can_build, selected, closed };

  State state = State::no_setting;
  const TowerSetting* setting = nullptr;
  bool isAvaible = false;
  bool hasResources = false;

  Handle<Image> background, icon;
  Handle<Button> button;
  std::array<Sprite, 3> backSprite;  // plain, affordable, chosen and affordable
  Handle<Object> lockObj, selection;
  Handle<Object> confirm;  // takes the picture's place when the next press buys

  void UpdateItem();
  void SetState(State setState);
  bool CanBuy() const;
  void PressButton();
  void BuyItem();
};

// Offers the kinds of tower for the selected tile. It sets itself up each time that it is enabled.
class BuildPanel : public Component {
 public:
  static inline Handle<BuildPanel> instance;

  Handle<Image> tileImage, towerImage;
  Handle<Object> costText, noResourcesText, chooseText;
  Handle<Object> depositBasis;  // says what the deposit's figure leaves out; shown with it
  Handle<PriceRow> tileResources, towerPrice;
  std::vector<Handle<BuildItem>> item;
  const TowerSetting* selectedToUpTowerSetting = nullptr;

  // Shows the kind's price, figures and range.
  void Choose(const TowerSetting& kind);
  void DeselectAll();
  void UpdateItems();
  void UpdateTowerInfo();
  void UpdateTileInfo();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Object> shownRange_;
};

}  // namespace wk
