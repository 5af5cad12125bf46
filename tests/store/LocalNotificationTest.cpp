#include "castle/ArsenalManager.h"
#include "frame/MenuManager.h"
#include "state/config/TowerSetting.h"
#include "store/LocalNotificationManager.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

class LocalNotificationTest : public CastleTest {
 protected:
  void Finish(const std::string& id, int level) {
    SetLevel(Building(id), level);
    LocalNotificationManager::instance->AddOfflineNotification(Building(id));
    game.Wait(0.5);
  }
};

TEST_F(LocalNotificationTest, ABuildingFinishedWhileTheGameWasClosedIsAnnouncedOnceAndLeadsToItsTower) {
  Give({.gold = 1000, .wood = 200, .stone = 200});
  ASSERT_TRUE(StartUpgrade(Building("smithy")));
  game.Wait(0.5);
  game.Quit();
  game.Skip(3600);
  // A run that never reaches the menu must not lose the news.
  game.Restart();
  LogIn();
  game.Restart();
  EnterMenu();

  game.Until("Notification");
  EXPECT_TRUE(game.TextOf("News").starts_with("A new tower is yours:"));
  game.Tap("Follow");
  game.Wait(1.5);
  EXPECT_EQ(ArsenalManager::instance->curTowerIndex, Building("smithy").towerSetting->towerIndex);

  game.Restart();
  EnterMenu();
  game.Wait(1);
  EXPECT_FALSE(game.Sees("Notification"));
}

TEST_F(LocalNotificationTest, ItLeadsToTheNewTowerFromAnOpenArsenalToo) {
  Open("Arsenal");
  Finish("smithy", 0);
  Play("tap Follow\nwait 1.5");
  EXPECT_EQ(ArsenalManager::instance->curTowerIndex, Building("smithy").towerSetting->towerIndex);
  Play("tap More\nuntil Deselect 1");
}

TEST_F(LocalNotificationTest, ALaterNoticeWaitsUntilTheEarlierIsRead) {
  Finish("market", 3);
  Finish("wall", 1);
  Finish("academy", 1);
  EXPECT_EQ(game.TextOf("News"), "The market now trades in crystals!");
  EXPECT_TRUE(game.Sees("Follow"));

  Play("tap Dismiss\nwait 1");
  EXPECT_TRUE(game.TextOf("News").starts_with("The walls stand stronger!"));
  EXPECT_FALSE(game.Sees("Follow"));

  Play("tap Dismiss\nwait 1\ntap Follow\nuntil Academy/ToSkills");
}

// The academy waits for the storage to close, and a window opened meanwhile takes its place: the notice's turn to the
// volumes then has no academy to turn.
TEST_F(LocalNotificationTest, AWindowOpenedWhileTheAcademyWaitsTakesItsPlace) {
  Open("Storage");
  Finish("academy", 1);
  Play("tap Follow\nwait 0.1");
  MenuManager::instance->OpenNormalPanel("StoryManager");
  game.Wait(1);
  const auto shown = [](const char* window) {
    return MenuManager::instance->Owner().Find(window)->ActiveInHierarchy();
  };
  EXPECT_TRUE(shown("StoryManager") && !shown("Academy"));
}

// The menu that it leads into is gone by then: the notice only closes.
TEST_F(LocalNotificationTest, ANoticeStillOpenWhenABattleBeginsLeadsNowhere) {
  Finish("market", 3);
  Play("mission 3\ntap Follow\nwait 1");
  EXPECT_FALSE(game.Sees("Notification"));
}

}  // namespace
}  // namespace wk
