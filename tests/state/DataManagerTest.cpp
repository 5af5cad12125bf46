/*
 * Checks what a DataManager reads from the stored preferences and what it writes back. Launch
 * plays a start of the game: it clears the world and adds a new manager, which finds whatever the
 * earlier one or the test itself has stored. A test therefore prepares settings and stored values
 * first, launches, and then looks at the manager, at the preferences or at the file itself.
 */
#include "state/DataManager.h"

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "state/config/AchivementSetting.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataManagerTest : public WorldTest {
 protected:
  // Preferences and settings are members of the fixture and outlast the cleared world, so a second
  // call acts as a restart on the same device.
  DataManager& Launch() {
    world.Clear();
    return scene.AddChild("Data").Add<DataManager>(settings);
  }
  std::string OnDisk() const { return ReadFileIfPresent(file).value_or(""); }

  TemporaryFolder folder;
  // Members are built in the order of their declaration: the path needs the folder, and the
  // preferences need the path.
  std::filesystem::path file = folder.Path() / "preferences";
  Preferences preferences{file};
  Settings settings;
};

TEST_F(DataManagerTest, OnlyTheFirstStartWritesTheDefaults) {
  // A level of -1 marks the launch that found no save. The second launch, at the end, finds
  // isFirstStartComplete in the stored text and gets 0.
  EXPECT_EQ(Launch().rewardGalleryLevel, -1);
  EXPECT_EQ(
      preferences.Text("dataSave"),
      R"({"isFirstStartComplete":true,"loggedInData":{"loginType":0,"device_ID":"","facebook_ID":"",)"
      R"("instagram_ID":""},"curSeason":0,"spellData":{"frostbite_level":0,"fireStream_level":0,)"
      R"("lightningChain_level":0,"meteorRaint_level":0,"divineSpear_level":0,"curse_level":0},"dayPassedDate":""})");
  EXPECT_EQ(preferences.Text("spellBattleSlots"), "-1,-1,-1,-1,-1,-1");
  EXPECT_EQ(Launch().rewardGalleryLevel, 0);
}

TEST_F(DataManagerTest, TheLoadoutReachesTheDiskWhenFocusIsLost) {
  const SpellSetting frost{.spellIndex = 5}, fire{.spellIndex = 2};
  // Both spells must be in the settings, because a launch empties a slot whose spell the content
  // lacks.
  settings.spellSettingsDict = {{5, &frost}, {2, &fire}};
  Launch().battleSpellList = {5, -1, -1, -1, -1, 2};
  // The loadout was changed in memory only. Gaining focus must leave the file as it is; losing it
  // must write.
  world.NotifyFocus(true);
  EXPECT_THAT(OnDisk(), Not(HasSubstr("5,-1")));
  world.NotifyFocus(false);
  EXPECT_THAT(OnDisk(), HasSubstr("5,-1,-1,-1,-1,2"));
  EXPECT_THAT(Launch().battleSpellList, ElementsAre(5, -1, -1, -1, -1, 2));
}

TEST_F(DataManagerTest, AMalformedLoadoutGivesSixEmptySlots) {
  // Uses up the first start, whose defaults would otherwise replace the first text below.
  Launch();
  // In turn: no text, two lists short of six cells, a cell that is no number, an empty cell and a
  // number too large for an int.
  for (const char* text : {"", "-1", "1,2,3", "1,2,x,4,5,6", "1,2,,4,5,6", "1,2,3,4,5,99999999999"}) {
    preferences.SetText("spellBattleSlots", text);
    EXPECT_EQ(Launch().battleSpellList, std::vector<int>(6, -1)) << text;
  }
}

TEST_F(DataManagerTest, AnUnreadableSaveStartsAfresh) {
  preferences.SetText("dataSave", "{broken");
  preferences.SetInt("startedMissionIndex", 4);
  // The broken save counts as a first start, hence -1. Keys stored beside it are dropped as well,
  // and new defaults reach the disk without a loss of focus.
  EXPECT_EQ(Launch().rewardGalleryLevel, -1);
  EXPECT_FALSE(preferences.Has("startedMissionIndex"));
  EXPECT_THAT(OnDisk(), HasSubstr("isFirstStartComplete"));
}

TEST_F(DataManagerTest, ANewAccountResetsEveryLevelButALaterCopyDoesNot) {
  const BuildScienceSetting wall{.itemIndex = 3};
  const ScienceSetting thrift{.itemIndex = 1000, .buildScienceLevels = {{.value = 1.1f}, {.value = 1.2f}}};
  const VolumeSetting ledger{.itemIndex = 1, .volumeSkills = {&thrift}};
  const AchivementSetting hunter{.index = 7};
  settings.buildScienceSettings = {&wall};
  settings.volumeSettings = {&ledger};
  settings.achivementSetting = {&hunter};
  DataManager& data = Launch();
  data.buildScienceItemDatas.at(3).level = 2;
  data.scienceItemDatas.at(1000).level = 5;
  data.achivementDatas.at(7).count = 9;

  // A second manager must give way to the first. Its object is gone after one frame, which turns
  // the handle false, and the level set above shows that nothing was loaded anew.
  const Handle<Object> copy = scene.AddChild("Copy");
  copy->Add<DataManager>(settings);
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(DataManager::instance->Level(wall), 2);
  // The science stands at level 5 but has two levels, so the value of the last one, 1.2, holds.
  // Without a level the value is 1, as after the reset below.
  EXPECT_EQ(data.ScienceValue(thrift), 1.2f);

  // The same manager is emptied and set up again in place. Levels go back to -1 rather than 0,
  // since 0 is already the first level, and a save exists again afterwards.
  DataManager::ClearData();
  data.Init();
  EXPECT_EQ(data.Level(wall), -1);
  EXPECT_EQ(data.ScienceValue(thrift), 1);
  EXPECT_EQ(data.achivementDatas.at(7).count, 0);
  EXPECT_TRUE(preferences.Has("dataSave"));
}

TEST_F(DataManagerTest, DeviceValuesThatTheContentLacksGoBackToTheirDefaults) {
  const SpellSetting frost{.spellIndex = 3};
  const BuildScienceSetting hall{.itemName = "hall"};
  // One season makes 0 the only valid curSeason, and two possible rewards make 0 and 1 the valid
  // entries of a series.
  settings.seasonDatas = {{.seasonName = "first"}};
  settings.spellSettingsDict = {{3, &frost}};
  settings.buildScienceSettings = {&hall};
  settings.possibleRewardList = {{.gold = 1}, {.wood = 1}};
  settings.catalog.Add<MissionSetting>("ford")->missionSceneIndex = 4;
  settings.catalog.Add<EnemySetting>("imp")->enemyName_key = "imp";
  Launch();

  // Stores one value of each kind as an earlier run could have left it. The season goes through
  // the manager's own save, the rest straight into the preferences; the last argument is a whole
  // key, whose presence is what counts.
  const auto store = [&](int season, const char* slots, int started, const char* hallPick, const char* timers,
                         const char* series, const char* enemy) {
    DataManager::data.curSeason = season;
    DataManager::SaveData();
    preferences.SetText("spellBattleSlots", slots);
    preferences.SetInt("startedMissionIndex", started);
    preferences.SetText("cityHallOpen", hallPick);
    preferences.SetText("buildStartedTimers", timers);
    preferences.SetText("rewardSeria", series);
    preferences.SetInt(enemy, 0);
  };
  // Everything here exists in the content, so it must all be kept and nothing logged. The mission
  // is known by its missionSceneIndex, 4, not by its place in a list.
  store(0, "3,-1,-1,-1,-1,3", 4, "hall", R"(["hall"])", "[0,1,1,0,1]", "enemy_imp_is_open");
  EXPECT_THAT(Launch().battleSpellList, ElementsAre(3, -1, -1, -1, -1, 3));
  EXPECT_FALSE(log.Contains("not in the content"));
  EXPECT_EQ(DataManager::data.curSeason, 0);
  EXPECT_EQ(preferences.Int("startedMissionIndex"), 4);
  EXPECT_EQ(preferences.Text("cityHallOpen"), "hall");
  EXPECT_EQ(preferences.Text("buildStartedTimers"), R"(["hall"])");
  EXPECT_EQ(preferences.Text("rewardSeria"), "[0,1,1,0,1]");
  EXPECT_TRUE(preferences.Has("enemy_imp_is_open"));

  // Now each argument holds something unknown. Lists of spells and timers lose just the bad
  // entries, and spell 3 keeps its slot; the selection, the series and the enemy's key go
  // altogether.
  store(1, "77,3,-2,-1,-1,-1", 5, "barn", R"(["barn","hall"])", "[0,1,2,0,1]", "enemy_ghost_is_open");
  EXPECT_THAT(Launch().battleSpellList, ElementsAre(-1, 3, -1, -1, -1, -1));
  EXPECT_EQ(DataManager::data.curSeason, 0);
  // The fallback of -7 shows that the largest int is really stored and not merely the answer for a
  // missing key.
  EXPECT_EQ(preferences.Int("startedMissionIndex", -7), std::numeric_limits<int>::max());
  EXPECT_FALSE(preferences.Has("cityHallOpen"));
  EXPECT_EQ(preferences.Text("buildStartedTimers"), R"(["hall"])");
  EXPECT_FALSE(preferences.Has("rewardSeria"));
  EXPECT_FALSE(preferences.Has("enemy_ghost_is_open"));
  for (const char* what : {"season '1'", "spell '77'", "spell '-2'", "mission '5'", "selection 'barn'",
                           "building 'barn'", "series '[0,1,2,0,1]'", "enemy 'enemy_ghost_is_open'"}) {
    EXPECT_TRUE(log.Contains(what)) << what;
  }

  // What cannot be read at all goes the same way.
  store(-1, "3,-1,-1,-1,-1,-1", 4, "hall", "{broken", "[0]", "enemy_imp_is_open");
  // The series [0] is dropped although 0 is a valid entry, because it is shorter than the five
  // entries kept above.
  Launch();
  EXPECT_EQ(DataManager::data.curSeason, 0);
  EXPECT_FALSE(preferences.Has("buildStartedTimers"));
  EXPECT_FALSE(preferences.Has("rewardSeria"));
}

}  // namespace
}  // namespace wk
