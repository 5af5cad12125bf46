// The game's whole round, by taps: map, battle, reward, castle, and the next battle after a restart.

#include "battle/units/BuildManager.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "campaign/Chapter.h"
#include "campaign/LevelItem.h"
#include "playtest/Targets.h"
#include "state/MissionProgress.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

class WholeLoopTest : public CastleTest {
 protected:
  void SetUp() override { EnterMenu(); }

  void UntilScene(bool mainMenu) {
    // The right scene is not enough: the loader must have finished too before the next tap.
    game.Until([=] { return SceneLoader::InMainMenu() == mainMenu && !SceneLoader::instance->Busy(); }, "the scene");
  }
  void FightOn(const std::string& flag, const std::string& difficulty) {
    Play("tap Chapter1\nwait 1\ntap " + flag + "\ntap Difficulty\ntap Difficulties/" + difficulty);
    // The label holds the price with its minus sign, hence the sum: 30 energy and "-5" would leave
    // 25. It is read before the tap on Fight, which leaves this window.
    const int energyLeft = data().curEnergy + std::stoi(game.TextOf("Price"));
    game.Tap("Fight");
    UntilScene(false);
    EXPECT_EQ(data().curEnergy, energyLeft);
  }
  void TapFreeTile() {
    // Tiles that cannot be reached on the screen are skipped. The others are tapped in turn until
    // one brings up the build buttons, and that one is left open for the caller.
    for (const Handle<TileObject>& tile : World::Get().SceneRoot().AllInChildren<TileObject>()) {
      if (!ReachFor(tile->Owner().name).point) continue;
      game.Tap(tile->Owner().name);
      game.Wait(0.5);
      if (game.Sees("Build-archer")) return;
    }
    FAIL() << "there is nowhere to build";
  }
  // Counts from 0, while the names on the map count from 1: a win on "Flag1" shows in Flag(0) and
  // opens Flag(1).
  static const LevelItem& Flag(int index) { return *menu().chapters[0]->levelItems.at(index); }
};

TEST_F(WholeLoopTest, AWinPaysForABuildingWhoseTowerFightsAfterARestart) {
  const TowerSetting& mortar = *Building("smithy").towerSetting;
  EXPECT_EQ(Flag(1).state, LevelItem::State::closed);
  FightOn("Flag1", "Easy");
  EXPECT_FALSE(BuildManager::IsOpen(mortar));
  ASSERT_EQ(Play("autoplay"), "win\n");
  Play("until ToMap\nwait 3");
  // The ad may or may not come, so both ways lead on to the map.
  if (game.Sees("AdCard")) Play("until CloseAd\ntap CloseAd");
  game.Tap("ToMap");
  UntilScene(true);
  DismissNotices();
  EXPECT_TRUE(Flag(0).stars[0]->ActiveSelf());
  EXPECT_FALSE(Flag(0).stars[1]->ActiveSelf());
  EXPECT_EQ(Flag(1).state, LevelItem::State::open);

  // What the tutorial, which is off here, gives every new player.
  Give(DataManager::setting->startGameResources);
  OpenCastle();
  Open("CityHall");
  Play("tap smithy\ntap UpButton");
  EXPECT_EQ(game.TextOf("Status"), "Under construction");
  const Resource balance = data().resources;

  game.Quit();
  // The time passes while the game is closed, so the construction must go on without it, and the
  // resources must still be what they were after paying.
  game.Skip(60);
  game.Restart();
  EnterMenu();
  EXPECT_EQ(data().resources, balance);
  EXPECT_EQ(data().Level(Building("smithy")), 0);
  DismissNotices();
  FightOn("Flag2", "Easy");
  EXPECT_EQ(CurrentMission().missionSceneIndex, 1);
  TapFreeTile();
  // It takes two taps on the same button to put up one tower.
  Play("tap Build-mortar\ntap Build-mortar");
  ASSERT_EQ(BuildManager::instance->towerList.size(), 1u);
  // Compares addresses: the tower must use the very setting that the smithy refers to, not an
  // equal one.
  EXPECT_EQ(BuildManager::instance->towerList[0]->setting, &mortar);
}

}  // namespace
}  // namespace wk
