/*
 * Builds a small but linked set of settings for tests. Items are created in the catalog of the
 * settings, and the lists and cross-references then hold their addresses. The castle's sciences,
 * volumes and buildings come first, then missions and the quest packs that use them, then
 * achievements, leagues and rewards.
 */
#include "support/SmallSettings.h"

#include "state/config/AchivementSetting.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/ScienceSetting.h"

namespace wk {
namespace {

// Returns a reference to the catalog's own item, not a copy, because callers store its address.
template <class Setting>
Setting& AddItem(Settings& settings, const std::string& name, int itemIndex) {
  Setting& item = *settings.catalog.Add<Setting>(name);
  item.itemName = name;
  item.itemIndex = itemIndex;
  return item;
}

void AddCastle(Settings& settings) {
  auto& aim = AddItem<ScienceSetting>(settings, "aim", 4);
  auto& haste = AddItem<ScienceSetting>(settings, "haste", 1005);
  aim.buildScienceLevels =
      haste.buildScienceLevels = {{.value = 1.25f, .upTimeHours = 1}, {.value = 1.5f, .upTimeHours = 1}};
  haste.isVolumeScience = true;
  // Only "aim" is listed here; "haste" is reached through its volume and through the forge.
  settings.scienceSettings = {&aim};

  auto& volume = AddItem<VolumeSetting>(settings, "masonry", 1);
  volume.volumeSkills = {&haste};
  // The second volume has no skills, which gives tests an empty one.
  settings.volumeSettings = {&volume, &AddItem<VolumeSetting>(settings, "blank", 2)};

  auto& hall = AddItem<BuildScienceSetting>(settings, "hall", 0);
  auto& forge = AddItem<BuildScienceSetting>(settings, "forge", 4);
  hall.buildScienceLevels = forge.buildScienceLevels = {{.upTimeHours = 1}, {.upTimeHours = 2}, {.upTimeHours = 3}};
  hall.startLevel = 0;
  forge.timeReduceSciences = {&haste, &aim};
  settings.buildScienceSettings = {&hall, &forge};
}

}  // namespace

Settings SmallSettings() {
  Settings settings;
  settings.newAccount = {20, {{.ru = {"Привет"}, .en = {"Hello"}}}};
  AddCastle(settings);

  // Name, scene index and list position agree: missions[3] is named "3" and has scene index 3.
  for (int index = 0; index < 10; ++index) {
    MissionSetting& mission = *settings.catalog.Add<MissionSetting>(std::to_string(index));
    mission.missionSceneIndex = index;
    settings.missions.push_back(&mission);
  }
  settings.chapters.resize(1);
  const DailyQuestPackSetting pack{{settings.missions[0], settings.missions[1]}};
  // The packs are all alike, so whichever one is picked, its quests are missions 0 and 1.
  settings.dailyQuestPackSettings = settings.weekQuestPackSettings = {pack, pack, pack};
  settings.monthQuestPackSettings = {pack};

  AchivementSetting& achievement = *settings.catalog.Add<AchivementSetting>("slayer");
  achievement.index = 7;
  achievement.levelDatas.resize(3);
  settings.achivementSetting = {&achievement};

  for (const int points : {0, 100, 300}) settings.companyLeagueDatas.emplace_back().pointsToGet = points;
  for (const int points : {50, 100}) settings.warLeagueDatas.emplace_back().pointsToGet = points;
  // Here only the number of entries matters; five rewards allow the indices 0 to 4.
  settings.rewardDatas.resize(5);
  settings.avatar.resize(4);
  settings.avatarFrame.resize(2);
  return settings;
}

}  // namespace wk
