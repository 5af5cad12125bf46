// Every notice, and every item that a window of the main menu can describe: more than the tour stops to look at.

#include "battle/flow/WaveGenerator.h"
#include "campaign/AchivementManager.h"
#include "campaign/DailyQuestManager.h"
#include "campaign/DailyRewardManager.h"
#include "campaign/MissionDescription.h"
#include "campaign/RewardGalleryManager.h"
#include "castle/ArsenalManager.h"
#include "castle/BestiaryManager.h"
#include "castle/MagicPanelManager.h"
#include "castle/StorageManager.h"
#include "castle/UpgradeTile.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "playtest/tour/Blemishes.h"
#include "playtest/tour/Tour.h"
#include "state/MissionProgress.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "store/LocalNotificationManager.h"
#include "store/ShopItems.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

// Seconds to settle for screens that come by the dozen, where the default of one second would add
// up.
constexpr double kMoment = 0.02;

// Runs once for each tour device, with the window's size and the language taken from the
// parameter. The tests open windows, press through their items and call ExpectLegible on what
// appears; it reports blemishes without stopping the test, so one run can list several.
class MenuScreensTest : public MenuTest, public testing::WithParamInterface<TourDevice> {
 protected:
  MenuScreensTest()
      : MenuTest({.game = {.width = GetParam().width, .height = GetParam().height}, .language = GetParam().language}) {}

  // Drawing is what finds a missing picture.
  void ExpectLegible(const std::string& screen, double settling = 1) {
    game.Wait(settling);
    game.Draw();
    for (const std::string& blemish : FindBlemishes()) ADD_FAILURE() << screen << ": " << blemish;
  }

  // Presses each button of that kind which the open window has, in view or not.
  template <class Kind>
  void PressEach() {
    int pressed = 0;
    for (const Handle<Kind>& item : menu().Owner().AllInChildren<Kind>()) {
      // The handles were gathered before the first press, so an item may have been removed or
      // hidden by an earlier one.
      if (!item || !item->Owner().ActiveInHierarchy()) continue;
      Button* button = item->Owner().template GetInChildren<Button>();
      if (!button || !button->Usable()) continue;
      // Raised directly and not tapped, which reaches buttons that are scrolled out of view.
      button->onClick.Raise();
      ExpectLegible(item->Owner().Path(), kMoment);
      ++pressed;
    }
    EXPECT_GT(pressed, 1) << typeid(Kind).name();
  }

  void Open(const std::string& window) { Play("tap " + window + "Button\nwait 0.5"); }
  void Close() { Play("tap Close\nwait 1"); }
};

TEST_P(MenuScreensTest, EveryNoticeAndEveryPageOfAFullCastleFits) {
  const Settings& settings = *DataManager::setting;
  for (const BuildScienceSetting* building : settings.buildScienceSettings) {
    for (int level = 0; level < std::ssize(building->buildScienceLevels); ++level) {
      // The level is written straight to the data and stays at the last one after the loop, so the
      // castle is full when its windows open further down.
      data().buildScienceItemDatas[building->itemIndex].level = level;
      LocalNotificationManager::instance->AddOfflineNotification(*building);
      // One call may bring several notices: each is checked and closed, and 0.3 seconds later the
      // loop looks for the next.
      for (game.Wait(0.1); game.Sees("Notification"); game.Wait(0.3)) {
        ExpectLegible(building->id, kMoment);
        LocalNotificationManager::instance->CloseNotification();
      }
    }
  }
  for (const ScienceSetting* science : settings.catalog.All<ScienceSetting>()) {
    // Levels count from zero, so a science with 5 of them is set to 4.
    data().scienceItemDatas[science->itemIndex].level = std::ssize(science->buildScienceLevels) - 1;
  }
  for (const VolumeSetting* volume : settings.volumeSettings) data().volumes[volume->itemIndex] = 12;
  for (const EnemySetting* enemy : settings.enemySettings) Preferences::Get().SetInt(WaveGenerator::MetKey(*enemy), 0);
  Play("do AddResources");

  OpenCastle();
  for (const char* window : {"CityHall", "Academy"}) {
    Open(window);
    PressEach<UpgradeTile>();
    Close();
  }
  Open("Storage");
  PressEach<StorageItem>();
  game.Tap("Tabs/volumes");
  PressEach<StorageItem>();
  Close();
  Open("Magic");
  PressEach<SpellStorageItem>();
  Close();
  Open("Bestiary");
  PressEach<BestiaryCard>();
  Close();
  Open("Arsenal");
  // The id only labels a failure; what moves the window to another tower is the tap on Next.
  for (const TowerSetting* tower : settings.towerSettings) {
    ExpectLegible(tower->id, kMoment);
    Play("tap More\nwait 0.6");
    PressEach<ArsenalSkillSlot>();
    Play("tap Deselect\nwait 0.6\ntap Next\nwait 0.5");
  }
}

TEST_P(MenuScreensTest, EveryPageOfTheRewardsAndTheShopFits) {
  Play("do UnlockAllBuildings\ndo AddResources");
  Open("Quests");
  PressEach<QuestTabItem>();
  Close();
  Open("Achievements");
  PressEach<AchivementTab>();
  Close();
  Open("Shop");
  PressEach<ShopTabButton>();
  for (const char* page : {"ExchangeTab", "ChestsTab", "PremiumChest/Odds"}) {
    game.Tap(page);
    ExpectLegible(page);
  }
}

TEST_P(MenuScreensTest, EveryRewardFitsWhileItWaitsAndOnceItIsTaken) {
  // Checks a reward in three states: ready to take, shown after the tap, and gone after
  // TakeReward. The middle wait is 4 seconds, so that the reward has time to appear in full.
  const auto take = [this](const std::string& button) {
    ExpectLegible(button, 0.5);
    game.Tap(button);
    ExpectLegible("the reward of " + button, 4);
    game.Tap("TakeReward");
    ExpectLegible("after " + button, 0.5);
  };

  // The last day of the bundle, not yet received, so that TakeDaily can be tapped.
  data().dailyRewardDay = DailyRewardManager::kBundleDays;
  data().dailyRewardReceived = false;
  Open("DailyReward");
  take("TakeDaily");
  Close();

  // A count equal to the number of missions means that all are done, which makes the chests ready
  // to take.
  for (const auto kind : DailyQuestManager::kKinds)
    QuestProgress(kind).maxCompletedQuest = std::ssize(QuestPack(kind).missions);
  Open("Quests");
  for (const char* tab : {"DayTab", "WeekTab", "MonthTab"}) {
    game.Tap(tab);
    take("TakeChest");
  }
  Close();

  for (const AchivementSetting* achievement : DataManager::setting->achivementSetting) {
    AchivementManager::AddPointsToAchivement(*achievement, 250000);
  }
  Open("Achievements");
  take("Claim");
  PressEach<AchivementTab>();
  Close();

  // The last reward's threshold is reached, and Init runs again so that the gallery takes up the
  // new points before its window opens.
  data().rewardGalleryPoints = DataManager::setting->rewardDatas.back().experienceTrashold;
  RewardGalleryManager::instance->Init();
  Open("Gallery");
  take("TakeAll");
}

// These three have the most enemies for a card that is still to be won.
TEST_P(MenuScreensTest, TheRewardsStillToBeWonAreInViewWithoutScrolling) {
  for (const int mission : {13, 14, 25}) {
    SCOPED_TRACE(mission);
    // Completed levels count from zero: for mission 13 the last one done is 11, so the mission on
    // offer has index 12.
    data().maxCompletedLevel = mission - 2;
    for (int won = 0; won < mission - 1; ++won) data().maxCompletedDifficulty[won] = 1;
    ReloadMenu();
    Play("tap Fight\nwait 1");
    ASSERT_EQ(data().curMissionSetting->missionSceneIndex, mission - 1);
    int shown = 0;
    for (const Handle<IconItem>& icon : MissionDescription::instance->mission_rewardItems) {
      if (!icon->Owner().ActiveInHierarchy()) continue;
      ++shown;
      // An icon cut by the scroll area has a visible rectangle smaller than its own.
      const std::optional<Rect> seen = Ui::Get().VisibleRect(icon->Owner());
      EXPECT_TRUE(seen && *seen == Box::Of(icon->Owner()).ScreenRect()) << "reward icon " << shown;
    }
    // Without this the loop would pass when no icon is shown at all.
    EXPECT_GT(shown, 0);
    Play("tap BackButton\nwait 1.5");
  }
}

INSTANTIATE_TEST_SUITE_P(On, MenuScreensTest, testing::ValuesIn(kTourDevices));

}  // namespace
}  // namespace wk
