// Battles played from the first tap to the result, as a player or the bot would.

#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "battle/units/TileObject.h"
#include "engine/core/Random.h"
#include "frame/SceneLoader.h"
#include "playtest/bot/Bot.h"
#include "state/MissionProgress.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

// Steps shared by battles that are played through the screen: building a tower, waiting out a
// scene change and returning after a restart.
class WholeBattleTest : public BattleTest {
 protected:
  void BuildArcherByTaps(float alongRoad) {
    // Counted beforehand to show that the two taps on Build-archer add one tower and not two.
    const std::size_t towers = BuildManager::instance->towerList.size();
    game.Tap(FreeTileNear(OnRoad(alongRoad)).Owner().name);
    game.Tap("Build-archer");
    game.Tap("Build-archer");
    ASSERT_EQ(BuildManager::instance->towerList.size(), towers + 1);
    game.Tap("SidePanelSwitch");
  }
  void UntilLoaded() {
    game.Until([] { return !SceneLoader::instance->Busy(); }, "the next scene");
  }
  // Only what the backend holds survives this.
  void ComeBack() {
    // The pause comes before the restart so that changes still on their way can reach the backend.
    game.Wait(1);
    game.Restart();
    LogIn();
  }
};

TEST_F(WholeBattleTest, TapsWinABattleAndTheBackendKeepsItsFruits) {
  Play("mission 1");
  // A copy taken before the fight; the sums below are measured against it.
  const Resource before = Data().resources;
  for (const float alongRoad : {12.f, 15.f, 18.f}) BuildArcherByTaps(alongRoad);
  Play("tap Fight\ntap Speed\ntap Speed");
  for (const float alongRoad : {21.f, 24.f}) {
    game.Until([] { return Pool().gold >= 70; }, "the gold for a tower", 100);
    BuildArcherByTaps(alongRoad);
  }
  game.Until("Victory!", 200);
  game.Until("Extra");
  const float gold = Pool().gold;
  EXPECT_NEAR(Data().resources.gold, before.gold + gold, 0.1f);

  // The bonus is taken while the counters are still running, and only once.
  Play("tap Extra\ntap Extra\nwait 10");
  // With 100 gold in the pool, the win has already paid 100 and the bonus adds 50. The total is
  // 150, and a second tap that paid again would make it 200.
  EXPECT_NEAR(Data().resources.gold, before.gold + 1.5f * gold, 0.2f);
  EXPECT_NEAR(std::stof(game.TextOf("Spoils")), 1.5f * gold, 1);
  EXPECT_EQ(game.TextOf("waves/Figure"), "5");
  // Taken after the bonus but before Onward, which charges the next mission's energy.
  const Resource balance = Data().resources;
  const int energy = Data().curEnergy, points = Data().companyPoints;
  EXPECT_GT(points, 0);

  game.Tap("Onward");
  UntilLoaded();
  EXPECT_EQ(CurrentMission().id, "mission-02");
  ComeBack();
  EXPECT_EQ(Data().resources, balance);
  EXPECT_EQ(Data().curEnergy, energy - Content().missions[1]->energyPrice);
  // Levels are counted from 0, so 0 means that the first mission is done; after the lost battles
  // below it is still -1.
  EXPECT_EQ(Data().maxCompletedLevel, 0);
  EXPECT_EQ(DifficultyProgress(0), 1);
  EXPECT_EQ(Data().companyPoints, points);
}

TEST_F(WholeBattleTest, TapsLoseABattleAndEachButtonLeadsOn) {
  Play("mission 1");
  const Resource balance = Data().resources;
  const int energy = Data().curEnergy;
  // ToMap has to be last: the first two buttons lead into another battle, which the next round
  // needs, while ToMap leaves for the menu.
  for (const char* button : {"Extra", "Onward", "ToMap"}) {
    Play("tap Fight\ntap FightAnyway\ntap Speed\ntap Speed\nuntil Defeat 200\nuntil ToMap");
    EXPECT_EQ(game.TextOf("LoseReason"), "The monsters have brought the castle down");
    // The ad does not have to appear, so it is closed only when it is seen.
    if (game.Sees("AdCard")) Play("until CloseAd\ntap CloseAd");
    game.Tap(button);
    UntilLoaded();
  }
  EXPECT_TRUE(SceneLoader::InMainMenu());
  EXPECT_EQ(Data().curEnergy, energy - 1) << "one replay was free, and one cost half the price";
  ComeBack();
  EXPECT_EQ(Data().resources, balance);
  EXPECT_EQ(Data().maxCompletedLevel, -1);
}

TEST_F(WholeBattleTest, TheTutorialMissionLeadsToTheMenuByItself) {
  EXPECT_EQ(Play("mission tutorial\nautoplay"), "win\n");
  game.Until("The Castle Stands!");
  // No tap is given here, so the scene has to change by itself within six seconds.
  game.Until(SceneLoader::InMainMenu, "the main menu", 6);
}

TEST_F(WholeBattleTest, TheBotWinsTheFirstMissionsOnANewAccount) {
  for (const char* number : {"1", "2", "3"})
    EXPECT_EQ(Play(std::string("mission ") + number + "\nautoplay"), "win\n") << number;
}

TEST_F(WholeBattleTest, AtDoubleSpeedAndThirtyFramesShotsHitAndEnemiesArrive) {
  // At double speed a frame of 1/30 s moves the battle by about 0.067 s, a long step in which a
  // shot could pass its target.
  game.frameSeconds = 1.0 / 30;
  for (const bool idle : {false, true}) {
    Play("mission 2\ntap Speed\ntap Speed");
    // The two runs prove different things: the playing bot can win only if shots hit, and the idle
    // one can lose only if enemies reach the castle.
    EXPECT_EQ(PlayBattle(game, {.idle = idle}), !idle);
    EXPECT_EQ(Castle::instance->curHealth == 0, idle);
  }
}

TEST(Replay, TheSameSeedGivesTheSameBattle) {
  // Each run gets its own log, folder and game, so nothing carries over but the arguments. The
  // folder is declared before the game and is therefore destroyed after it.
  const auto play = [](std::uint64_t seed, bool looking) {
    const LogCapture log;
    const TemporaryFolder folder;
    Playtest game({.game = {.dataFolder = folder.Path(), .seed = seed}});
    game.StartMission(*DataManager::setting->missions.at(1));
    if (looking) game.Shot(folder.Path() / "shot.png");
    PlayBattle(game);
    // The next random number is part of the result: a run that drew one number more or fewer would
    // differ here even with equal points and gold.
    return std::tuple(MissionManager::instance->curSeconds, GameManager::instance->curMissionPoints,
                      DataManager::instance->resourcesForMission.gold, Random::Rules().Next());
  };
  const auto first = play(7, false);
  // Taking a picture must not disturb the battle, so the run with a shot has to match the one
  // without.
  EXPECT_EQ(play(7, true), first);
  EXPECT_NE(play(8, false), first);
}

}  // namespace
}  // namespace wk
