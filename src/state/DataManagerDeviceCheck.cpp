// What the device keeps may come from an older version of the content, or from a hand that edited the file (which is
// why a file without its digest is still read). Every such value is checked here, once, as it is loaded: one that the
// content does not know goes back to its default, so that nothing later in the run has to doubt it.

#include <algorithm>
#include <set>

#include "battle/flow/StartedMissionLoader.h"
#include "battle/flow/WaveGenerator.h"
#include "campaign/DailyRewardManager.h"
#include "engine/core/Log.h"
#include "engine/records/Json.h"
#include "engine/storage/Preferences.h"
#include "frame/Windows.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/Settings.h"
#include "store/LocalNotificationManager.h"

namespace wk {
namespace {

void Reset(std::string_view what, std::string_view value) {
  Log::Error("The device's {} '{}' is not in the content, so the default is used", what, value);
}

bool IsBuilding(const Settings& content, const std::string& name) {
  return std::ranges::count(content.buildScienceSettings, name, &BuildScienceSetting::itemName) > 0;
}

// A text key that the content cannot use is deleted, which is what its reader takes for the default.
template <class Fits>
void CheckText(const std::string& key, std::string_view what, Fits fits) {
  Preferences& store = Preferences::Get();
  const std::string text = store.Text(key);
  if (text.empty()) return;
  bool usable = false;
  try {
    usable = fits(text);
  } catch (const RecordError&) {
  }
  if (usable) return;
  Reset(what, text);
  store.Delete(key);
}

}  // namespace

void DataManager::CheckDeviceValues() {
  const Settings& content = *setting;
  Preferences& store = Preferences::Get();

  // Season 0 is what a new device has, so it stands even where the content has no seasons.
  if (data.curSeason != 0 && (data.curSeason < 0 || data.curSeason >= std::ssize(content.seasonDatas))) {
    Reset("season", std::to_string(data.curSeason));
    data.curSeason = 0;
  }

  for (int& spell : instance->battleSpellList) {
    if (spell == kNoSpell || content.spellSettingsDict.contains(spell)) continue;
    Reset("spell", std::to_string(spell));
    spell = kNoSpell;
  }

  // Any battle is remembered, though only a campaign mission is offered again.
  const int started = StartedMissionLoader::startedMissionIndex();
  const auto missions = content.catalog.All<MissionSetting>();
  if (started != StartedMissionLoader::kNoMission &&
      !std::ranges::count(missions, started, &MissionSetting::missionSceneIndex)) {
    Reset("started mission", std::to_string(started));
    StartedMissionLoader::SetStartedMissionIndex(StartedMissionLoader::kNoMission);
  }

  CheckText(kCityHallOpenKey, "city hall selection",
            [&](const std::string& name) { return IsBuilding(content, name); });
  CheckText(LocalNotificationManager::buildStartedTimers_saveKey, "list of building timers",
            [&](const std::string& json) {
              std::vector<std::string> timers = ReadJson<std::vector<std::string>>(json);
              const auto unknown = std::ranges::remove_if(timers, [&](const std::string& name) {
                if (IsBuilding(content, name)) return false;
                Reset("building", name);
                return true;
              });
              if (unknown.empty()) return true;
              timers.erase(unknown.begin(), unknown.end());
              store.SetText(LocalNotificationManager::buildStartedTimers_saveKey, WriteJson(timers));
              return true;
            });
  CheckText(DailyRewardManager::saveKey, "daily reward series", [&](const std::string& json) {
    const auto series = ReadJson<std::vector<int>>(json);
    return std::ssize(series) == DailyRewardManager::kBundleDays && std::ranges::all_of(series, [&](int index) {
             return index >= 0 && index < std::ssize(content.possibleRewardList);
           });
  });

  std::set<std::string> met;
  for (const EnemySetting* enemy : content.catalog.All<EnemySetting>()) met.insert(WaveGenerator::MetKey(*enemy));
  for (const std::string& key : store.Keys()) {
    if (!key.starts_with("enemy_") || !key.ends_with("_is_open") || met.contains(key)) continue;
    Reset("enemy", key);
    store.Delete(key);
  }
}

}  // namespace wk
