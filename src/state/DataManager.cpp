/*
 * Loads the player's state on waking, gives it defaults and saves the device's part whenever the
 * app loses focus, pauses or quits. Init ties the steps together: the record and the loadout are
 * read and checked, a first start is set up, and then the fields that the login fills are emptied.
 * The static load and save reach the loadout through `instance`, so that has to be claimed before
 * either runs.
 */
#include "state/DataManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/records/Json.h"
#include "engine/storage/Preferences.h"
#include "state/DataSaver.h"
#include "state/config/AchivementSetting.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr const char* kLoadoutKey = "spellBattleSlots";

std::vector<int> EmptyLoadout() { return std::vector<int>(DataManager::kSpellSlotCount, DataManager::kNoSpell); }

// The loadout is kept as "5,-1,-1,-1,-1,2", which is a JSON list without its brackets.
std::string LoadoutText(const std::vector<int>& loadout) {
  const std::string list = WriteJson(loadout);
  return list.substr(1, list.size() - 2);
}

// Any failure to read gives six empty slots, never a loadout that is read in part.
std::vector<int> ParseLoadout(const std::string& text) {
  try {
    const auto slots = ReadJson<std::array<int, DataManager::kSpellSlotCount>>("[" + text + "]", JsonMode::strict);
    return {slots.begin(), slots.end()};
  } catch (const RecordError&) {
    return EmptyLoadout();
  }
}

int LevelIn(const std::map<int, ScienceItemData>& levels, int itemIndex) {
  const auto found = levels.find(itemIndex);
  return found == levels.end() ? -1 : found->second.level;
}

}  // namespace

// Only the object that wins the claim runs Init, so a second one cannot load over the state in
// use.
void DataManager::Awake() {
  if (ClaimPersistent(instance)) Init();
}

void DataManager::OnAppFocus(bool focused) {
  if (!focused) SaveData();
}

// A mobile system may end a paused app without a quit, so waiting for OnAppQuit could lose
// changes.
void DataManager::OnAppPause(bool paused) {
  if (paused) SaveData();
}

void DataManager::Init() {
  // Set before LoadData, whose check of the device's values reads the content through it.
  setting = settingLocal;
  dataSaver = Owner().Get<DataSaver>();
  if (!dataSaver) dataSaver = Owner().Add<DataSaver>();
  LoadData();
  if (!data.isFirstStartComplete) SetUpFirstStart();

  maxChapter = 0;
  maxCompletedLevel = -1;
  resources = {};
  resourcesForMission = {};
  allPlayerData = {};
  settingData = {};
  dailyQuestsData = {};
  ResetLevels();
  SetupDictionaries();
}

void DataManager::SetUpFirstStart() {
  // Replaces the whole record except the season, which is read before the assignment takes place.
  data = {
      .isFirstStartComplete = true, .loggedInData = {.loginType = LoginType::device_id}, .curSeason = data.curSeason};
  rewardGalleryLevel = -1;
  rewardGalleryReceived = 0;
  battleSpellList = EmptyLoadout();
  SaveData();
}

void DataManager::ResetLevels() {
  buildScienceItemDatas.clear();
  for (const BuildScienceSetting* building : setting->buildScienceSettings)
    buildScienceItemDatas[building->itemIndex] = {};

  scienceItemDatas.clear();
  for (const ScienceSetting* science : setting->scienceSettings) scienceItemDatas[science->itemIndex] = {};
  for (const VolumeSetting* volume : setting->volumeSettings) {
    // Volume skills share one map with the other sciences, so an itemIndex used in both would
    // share one level.
    for (const ScienceSetting* science : volume->volumeSkills) scienceItemDatas[science->itemIndex] = {};
  }

  achivementDatas.clear();
  for (const AchivementSetting* achievement : setting->achivementSetting) {
    achivementDatas[achievement->index] = {.id = achievement->index};
  }
}

void DataManager::SetupDictionaries() {
  buildSetting_name.clear();
  for (const BuildScienceSetting* building : settingLocal->buildScienceSettings)
    buildSetting_name[building->itemName] = building;
}

void DataManager::SaveData() {
  // The saver flushes the store, so the loadout goes in first.
  Preferences::Get().SetText(kLoadoutKey, LoadoutText(instance->battleSpellList));
  dataSaver->Save(data);
}

void DataManager::LoadData() {
  data = dataSaver->Load();
  instance->battleSpellList = ParseLoadout(Preferences::Get().Text(kLoadoutKey));
  // Comes last because it corrects both values that were just read.
  CheckDeviceValues();
}

// Clears only what is stored; the values in memory stay until Init runs again.
void DataManager::ClearData() { DataSaver::ClearSave("data"); }

DateTime DataManager::Now() const {
  return appStartTime + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(Time::RealNow()));
}

int DataManager::BuildingLevel(int itemIndex) const { return LevelIn(buildScienceItemDatas, itemIndex); }

int DataManager::Level(const BuildScienceSetting& building) const { return BuildingLevel(building.itemIndex); }

int DataManager::Level(const ScienceSetting& science) const { return LevelIn(scienceItemDatas, science.itemIndex); }

float DataManager::ScienceValue(const ScienceSetting& science) const {
  // The backend may know a level that this version's content does not have.
  const int level = std::min<int>(Level(science), std::ssize(science.buildScienceLevels) - 1);
  return level < 0 ? 1 : science.buildScienceLevels[level].value;
}

}  // namespace wk
