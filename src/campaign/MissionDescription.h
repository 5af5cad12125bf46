#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "state/config/Records.h"

namespace wk {

class Image;
class MobIconItem;
class ObjectiveItem;
class ScrollView;
class Text;
class WeatherPopup;

// A picture in a cell.
class IconItem : public Component {
 public:
  Handle<Image> icon, frame, back;
};

// One of a mission's weathers on its card; a tap tells what it does.
class WeatherBlock : public Component {
 public:
  Handle<Image> icon;
  Handle<Text> text;
  const GlobalEffectSetting* globalEffectSetting = nullptr;

  void SetupBlock(const GlobalEffectSetting& setting, bool isPaper);
  void ShowDetailsPopup();
};

// A mission's card: its story, objectives, weather, enemies, rewards and price. The map shows one, and so does a battle
// for the next mission or for another try.
class MissionDescription : public Component {
 public:
  static inline Handle<MissionDescription> instance;

  bool isPaper = false;
  // The quest book's card lives beside the map's, which remains the `instance`.
  bool isQuestCard = false;
  Handle<Text> missionName, missionDescription;
  Template weatherItemPref;  // optional
  Handle<Object> weatherItemParent;
  Handle<WeatherPopup> weatherPopup;  // the main menu's
  std::vector<Handle<WeatherBlock>> weatherBlockList;
  std::vector<Handle<ObjectiveItem>> objectiveItems;
  std::vector<Handle<MobIconItem>> mobItems;
  Handle<MobIconItem> selectedMobItem;
  Handle<Object> mission_reward_title, missionRewardObj;
  std::vector<Handle<IconItem>> mission_rewardItems;
  Handle<Text> energyPriceText, energyPriceText_restartForEnergy;
  Handle<ScrollView> scrollRect;
  // Each is optional. Only the map's card has the first.
  Handle<Object> startMissionButton, nextMissionButton, restartMissionButton, restartMissionForAdsButton;

  void UpdatePanel(const MissionSetting& setting, bool isRestartMission, bool isNextMission);
  void UpdateEnergyPrice(const MissionSetting& setting, bool isRestartMission);
  void ShowWeatherDetailsPopup(const GlobalEffectSetting& setting);
  void SelectMob(MobIconItem* itemToSelect);
  void DeselectAllMobs() { SelectMob(nullptr); }
  void ScrollToItem(Object& targetItem);

  void Awake() override {
    if (!isQuestCard) instance = this;
  }

 private:
  void SetupObjectives(const MissionSetting& setting);
  void UpdateObjectiveItem(ObjectiveItem& row) const;
  void SetupWeatherBlocks(const MissionSetting& setting);
  void SetupMobs(const MissionSetting& setting);
  void SetupRewards(const MissionSetting& setting);
};

}  // namespace wk
