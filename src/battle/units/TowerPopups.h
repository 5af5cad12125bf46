#pragma once

#include <string>
#include <vector>

#include "battle/units/BattlePopup.h"
#include "state/config/LookSettings.h"
#include "state/config/TowerSetting.h"

// The popups of the build and tower panels. All but the first speak of the selected tower.
namespace wk {

class Image;
class PriceRow;
class StatsItem;
class Text;

// The figures of the kind that is chosen in the build panel.
class BuildPopup : public BattlePopup {
 public:
  const TowerSetting* setting = nullptr;
  Handle<Text> title, description;
  std::vector<Handle<StatsItem>> stats;

  void UpdatePopup() override;
  void OnEnable() override;
};

// The price of the next level.
class UpgradePopup : public BattlePopup {
 public:
  Handle<PriceRow> price;
  Handle<Text> hint;  // what the next tap on the upgrade button will do

  void UpdatePopup() override;
};

// On the upgrade popup's own object: while that shows, it follows the pool and the next level's range is drawn.
class UpgradePopupUpdater : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Object> potentialRange_;
};

class SkillPopup : public BattlePopup {
 public:
  const Skill* skill = nullptr;
  Handle<Text> skillName, skillDescription, actionValue;
  Handle<Image> icon;

  void UpdatePopup() override;
  static std::string SkillValue(const Skill& shown);
};

// What demolishing would give back, and the button that does it.
class DemolishPopup : public BattlePopup {
 public:
  Handle<PriceRow> refund;

  void UpdatePopup() override;
  void RemoveTower();
};

// The factor with which the tower's kills yield each deposit.
class MiningPopup : public BattlePopup {
 public:
  Handle<PriceRow> resourceItems;
  Handle<Object> noneText;
  Handle<Object> basis;  // says what the factors leave out; shown with them

  void UpdatePopup() override;
};

}  // namespace wk
