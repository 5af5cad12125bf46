#pragma once

#include "battle/units/UpgradeTowerPanel.h"

namespace wk {

class PriceRow;
class WeatherStat;

// The selected unique building: its story, the modifiers of its level, and an upgrade that one press buys.
class UpgradeUniqueBuildingPanel : public UpgradePanel {
 public:
  static inline Handle<UpgradeUniqueBuildingPanel> instance;

  Handle<Image> picture;
  Handle<Text> towerDescription;
  std::vector<Handle<WeatherStat>> stats;
  Handle<Object> priceObject;
  Handle<PriceRow> price;

  void PressUpgradeButton() { Buy(); }
  // Explains the building's drawback and its bonus.
  void ShowPopup();

  void Awake() override { instance = this; }

 private:
  void Show(const Tower& tower) override;
  void UpdateStats(const Tower& tower);
};

}  // namespace wk
