#include "state/DataManager.h"

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "state/config/AchivementSetting.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataManagerTest : public WorldTest {
 protected:
  DataManager& Launch() {
    world.Clear();
    return scene.AddChild("Data").Add<DataManager>(settings);
  }
  std::string OnDisk() const { return ReadFileIfPresent(file).value_or(""); }

  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "preferences";
  Preferences preferences{file};
  Settings settings;
};

TEST_F(DataManagerTest, OnlyTheFirstStartWritesTheDefaults) {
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
  Launch().battleSpellList = {5, -1, -1, -1, -1, 2};
  world.NotifyFocus(true);
  EXPECT_THAT(OnDisk(), Not(HasSubstr("5,-1")));
  world.NotifyFocus(false);
  EXPECT_THAT(OnDisk(), HasSubstr("5,-1,-1,-1,-1,2"));
  EXPECT_THAT(Launch().battleSpellList, ElementsAre(5, -1, -1, -1, -1, 2));
}

TEST_F(DataManagerTest, AMalformedLoadoutGivesSixEmptySlots) {
  Launch();
  for (const char* text : {"", "-1", "1,2,3", "1,2,x,4,5,6", "1,2,,4,5,6", "1,2,3,4,5,99999999999"}) {
    preferences.SetText("spellBattleSlots", text);
    EXPECT_EQ(Launch().battleSpellList, std::vector<int>(6, -1)) << text;
  }
}

TEST_F(DataManagerTest, AnUnreadableSaveStartsAfresh) {
  preferences.SetText("dataSave", "{broken");
  preferences.SetInt("startedMissionIndex", 4);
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

  const Handle<Object> copy = scene.AddChild("Copy");
  copy->Add<DataManager>(settings);
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(DataManager::instance->Level(wall), 2);
  EXPECT_EQ(data.ScienceValue(thrift), 1.2f);

  DataManager::ClearData();
  data.Init();
  EXPECT_EQ(data.Level(wall), -1);
  EXPECT_EQ(data.ScienceValue(thrift), 1);
  EXPECT_EQ(data.achivementDatas.at(7).count, 0);
  EXPECT_TRUE(preferences.Has("dataSave"));
}

}  // namespace
}  // namespace wk
