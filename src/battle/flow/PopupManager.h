#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "state/config/Records.h"

namespace wk {

class BuildPopup;
class DemolishPopup;
class MiningPopup;
class MobDescriptionPopup;
class SkillPopup;
class SpellPopup;
class Text;
class UpgradePopup;
class WeatherPopup;

// Shows the battle's popups, one at a time, over their shared backdrop.
class PopupManager : public Component {
 public:
  enum class PopupType { mining, demolish, upgrade, skill, spell, build, modifier, unique_building, mob_description };

  static inline Handle<PopupManager> instance;

  std::vector<Handle<Object>> popup;  // all of them
  Handle<MiningPopup> mining;
  Handle<DemolishPopup> demoloish;
  Handle<UpgradePopup> upgrade;
  Handle<SkillPopup> skill;
  Handle<SpellPopup> spell;
  Handle<BuildPopup> build;
  Handle<MobDescriptionPopup> mobDescription;
  Handle<Text> uniqueBuildingText;
  Handle<Object> uniqueBuilding;
  Handle<WeatherPopup> weather;
  Handle<Object> back;

  // The caller gives the popup its subject first.
  void ShowPopup(PopupType type);
  void ShowMobDescriprionPopup(const EnemySetting& setting);
  void ShowUniqueBuildingPopup(const std::string& description);
  void ShowWeatherPopup(const GlobalEffectSetting& setting);
  // Hides every popup, whichever way it switches the backdrop.
  void ShowPopupBack(bool show);
  void ClosePopup() { ShowPopupBack(false); }
  // A popup shows, or is about to: the backdrop comes first.
  bool Showing() const;

  void Awake() override { instance = this; }
};

}  // namespace wk
