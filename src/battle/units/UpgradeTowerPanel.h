#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/LookSettings.h"
#include "state/config/Records.h"

namespace wk {

class CanvasGroup;
class Image;
class StatsItem;
class Text;
class Tower;

// The selected tower's level, and the one that it is about to get.
class UpgradeBar : public Component {
 public:
  Handle<Image> fill, highLight;

  void UpdateBar(bool highlightNext);
};

// What the panels of a tower and of a unique building share: the selected one's name, level and upgrade button.
class UpgradePanel : public Component {
 public:
  Handle<Text> towerName;
  Handle<UpgradeBar> upgradeBar;
  Handle<CanvasGroup> upgradeButtonGroup;
  bool canUpgrade = false;

  // It follows the pool, the level and the language while it is enabled.
  void UpdateItem();
  void OnEnable() override;

 protected:
  static void SetUsable(CanvasGroup& group, bool usable);
  virtual void Show(const Tower& tower) = 0;
  // Closes the popups, and buys the level if the pool allows.
  void Buy();
};

// The selected tower's figures and buttons. The first press on "upgrade" shows price and gains, and the second buys.
class UpgradeTowerPanel : public UpgradePanel {
 public:
  using StatType = wk::StatType;

  static inline Handle<UpgradeTowerPanel> instance;

  Handle<Object> statsObj, demolishButton, mineButton;
  std::vector<Handle<StatsItem>> stats;
  Handle<Text> description;  // for the kinds that have few figures
  Handle<CanvasGroup> demolishButtonGroup;
  Handle<Image> upgradeButtonImage;
  Sprite upSprite, selectedCanUpSprite;
  bool upgradeSelected = false;

  void AddStat(int index, StatType statType, const TowerSetting& setting, int level);
  void ShowIncrements(bool show);
  void PressUpgradeButton();
  void SelectUpgrade();
  void BuyUpgrade();
  void SelectDemolishButton();
  void SelectMiningButton();

  void Awake() override { instance = this; }
  void OnEnable() override;

 private:
  void Show(const Tower& tower) override;
  void SetUpgradeSelected(bool selected);
};

}  // namespace wk
