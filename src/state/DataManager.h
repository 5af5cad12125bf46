#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/records/OrderedMap.h"
#include "online/protocol/Answers.h"
#include "online/protocol/DateTime.h"
#include "online/protocol/SettingData.h"
#include "state/PlayerData.h"
#include "state/config/BuildSettings.h"
#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

class DataSaver;
struct Settings;

// The one store of the player's state for the whole run. The backend is the authority for nearly all of it: the login
// overwrites it, and whoever changes a field posts the change. Only `data` and the spell loadout stay on the device.
class DataManager : public Component, public BuildSettings {
 public:
  static constexpr int buildersAmount = 2;
  static constexpr int scientistsAmount = 2;
  static constexpr int kSpellSlotCount = 6;
  static constexpr int kNoSpell = -1;

  static inline Handle<DataManager> instance;
  static inline const Settings* setting = nullptr;
  static inline Data data;
  static inline Handle<DataSaver> dataSaver;

  const Settings* settingLocal;

  // Account.
  bool isFirstLaunch = false;  // the login made a new account
  AllPlayerData allPlayerData;
  AlertData alertData;
  std::vector<MailData> mailDatas;
  SettingData settingData;
  DateTime appStartTime = kNever;  // the server's time at login; see Now
  bool adsPermission = false;
  bool rateAppDone = false;
  bool rateAppShownInThisSession = false;

  // Campaign and tutorial.
  const MissionSetting* curMissionSetting = nullptr;
  int maxCompletedLevel = -1;
  std::map<int, int> maxCompletedDifficulty;  // mission to the number of difficulties won
  int maxChapter = 0;
  int curChapter = 0;
  int curDifficulty = 0;
  std::map<int, int> tutorPackCompleted;  // pack to 1

  // Experience, leagues and the reward gallery.
  int rewardGalleryPoints = 0;
  int companyPoints = 0;
  int warPoints = 0;
  int curCompanyLeagueIndex = 0;
  int curWarLeagueIndex = 0;
  int rewardGalleryLevel = 0;
  int rewardGalleryReceived = 0;

  // Energy, and the two balances that only ResourceManager changes.
  int curEnergy = 0;
  int maxEnergy = 0;
  Resource resources;
  Resource resourcesForMission;

  // The castle.
  std::string openStorageInTab;
  std::map<int, ScienceItemData> buildScienceItemDatas;  // by itemIndex
  std::map<int, ScienceItemData> scienceItemDatas;       // likewise
  std::map<std::string, const BuildScienceSetting*> buildSetting_name;
  OrderedMap<int, int> volumes;    // volume to copies owned
  std::map<int, int> volumeSlots;  // academy slot to volume
  int volumeSlotCount = 2;
  int volumeIndexToSetInSlot = 0;

  // Quests, the daily reward and achievements.
  int curQuestTypeIndex = 0;  // day, week, month
  int curDailyQuestPackIndex = 0;
  int curWeekQuestPackIndex = 0;
  int curMonthQuestPackIndex = 0;
  DailyQuestsData dailyQuestsData;
  DailyQuestsData weekQuestsData;
  DailyQuestsData monthQuestsData;
  int dailyRewardDay = 0;
  bool dailyRewardReceived = false;
  std::map<int, AchivementData> achivementDatas;

  // Shop, ads and navigation.
  ShopOpenPlacement shopOpenPlacement = ShopOpenPlacement::none;
  int shopOfferResourceID = 0;
  bool shopOfferMedalOrDrawing = false;
  DateTime adsChestOpenDate = kNever;
  DateTime adsMissionStartDate = kNever;
  int arsenalTowerOpenIndex = 0;

  std::vector<int> battleSpellList = std::vector<int>(kSpellSlotCount, kNoSpell);  // spell indices

  // The settings must outlive the store.
  explicit DataManager(const Settings& settings, const BuildSettings& build = {})
      : BuildSettings(build), settingLocal(&settings) {}

  // Loads the device record and sets the defaults. Runs on waking, and again for a new account after ClearData.
  void Init();
  void SetupDictionaries();
  static void SaveData();
  static void LoadData();
  static void ClearData();

  // The present moment on the backend's clock.
  DateTime Now() const;
  // -1 when not built or not learned.
  int BuildingLevel(int itemIndex) const;
  int Level(const BuildScienceSetting& building) const;
  int Level(const ScienceSetting& science) const;
  // The multiplier of the level that has been learned; 1 when none has.
  float ScienceValue(const ScienceSetting& science) const;

  void Awake() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { SaveData(); }

 private:
  void SetUpFirstStart();
  void ResetLevels();
  // The device's values that the content does not know go back to their defaults.
  static void CheckDeviceValues();
};

}  // namespace wk
