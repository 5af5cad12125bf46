/*
 * Checks the life of a battle from its start resources to its result: what a win, a loss or a
 * surrender pays, what the buttons afterwards charge, and which mission comes next. Most tests
 * edit the fixture's mission, call Begin, and then Finish, which forces a result without playing
 * it out. Balances are read after Begin and before Finish, so the differences show what the result
 * alone has paid. The account's data outlives a battle, and tests with several rounds build on the
 * progress of the earlier ones.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/MissionProgress.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameManagerTest : public BattleTest {
 protected:
  // Starts the battle, forces the given result and waits for the ToMap button, by which time the
  // rewards are settled. An ad, if one shows, is closed so that it does not cover the buttons.
  void Finish(GameState result) {
    Fight();
    Battle().SetGameState(result);
    game.Until("ToMap");
    if (game.Sees("AdCard")) Play("until CloseAd\ntap CloseAd");
  }
  void UntilNextBattle() {
    // Must be called while the old battle still exists: the wait is for this handle to go false,
    // and a handle to the new battle never would.
    const Handle<GameManager> before = GameManager::instance;
    game.Until([&] { return !before && !SceneLoader::instance->Busy(); }, "the next battle");
  }
};

TEST_F(GameManagerTest, StartsPausedAndRunsAtTheChosenSpeedUntilTheFocusGoes) {
  Begin();
  EXPECT_EQ(Time::scale, 0);
  // Before the start this only changes the chosen speed, from x1 to x1.5; the clock stays still
  // until Fight.
  Battle().SetTimeScaleSpeed();
  EXPECT_EQ(Time::scale, 0);
  EXPECT_FALSE(Battle().missionStarted);

  Fight();
  EXPECT_EQ(Time::scale, 1.5f);
  for (const float speed : {2.f, 1.f}) {
    Battle().SetTimeScaleSpeed();
    EXPECT_EQ(Time::scale, speed);
  }

  game.Wait(0.5);
  World::Get().NotifyFocus(false);
  World::Get().NotifyFocus(true);
  // Losing the focus pauses the battle, and getting it back does not resume it.
  EXPECT_EQ(Battle().gameState, GameState::pause);
  Fight();
  EXPECT_FALSE(Runner().waitWaveCoroutine) << "resuming must not start the mission again";
}

TEST_F(GameManagerTest, StartResourcesFollowChapterResearchAndModifiers) {
  game.UntilReady();
  const Resource& base = Content().startMissionResources;
  mission.missionChapter = 2;
  Begin();
  // Chapter 2 adds 10.5 gold and 1.5 gems to the base amounts.
  EXPECT_FLOAT_EQ(Pool().gold, 3 * 3.5f + base.gold);
  EXPECT_FLOAT_EQ(Pool().gem, 3 * 0.5f + base.gem);
  // The start pool is not counted among the runner's own mission resources.
  EXPECT_EQ(Runner().missionResources, Resource());

  const ScienceSetting& science = *Content().scienceStartResources.at(0);
  // Without an effect on gold the sum below would prove nothing.
  ASSERT_TRUE(Covers(science.scienceEffects.at(0).resourceType, ResourceType::gold));
  Data().scienceItemDatas[science.itemIndex].level = 0;
  mission.missionMods = true;
  mission.startResMod = 2;
  Begin();
  // Research multiplies only the base, and the mission's modifier then doubles the whole sum. With
  // a base of 100 and a level value of 1.2 that is 2 * (17.5 + 120) = 275.
  EXPECT_FLOAT_EQ(Pool().gold, 2 * (5 * 3.5f + science.buildScienceLevels[0].value * base.gold));
}

TEST_F(GameManagerTest, AFinalStateIsFinal) {
  Begin();
  Finish(GameState::win);
  const Resource balance = Data().resources;
  for (const GameState state : {GameState::pause, GameState::game, GameState::lose, GameState::end, GameState::win}) {
    Battle().SetGameState(state);
    EXPECT_EQ(Battle().gameState, GameState::win);
  }
  // Long enough for a second payout to show, had one of the calls above set it off.
  game.Wait(4);
  EXPECT_EQ(Data().resources, balance);
}

TEST_F(GameManagerTest, EachDifficultyPaysItsCoinsOnceAndOnlyTheFirstWinItsReward) {
  mission.diffCoinReward = {5, 10, 15};
  // Only iron can be drawn and its range is 7 to 7, so the random reward is fixed.
  RewardSetting drawn{.rewardSetupType = RewardSetting::RewardSetupType::auto_};
  drawn.resourcesChance.iron = 1;
  drawn.resourceRandomCount.iron = {7, 7};
  // The 99 coins must not arrive: the coins of a win come from diffCoinReward, so the first win
  // pays 5.
  mission.missionReward = {{.resource = {.coins = 99, .drawing = 2}}, drawn};

  struct Win {
    int difficulty, coins, drawings, iron, progress;
  };
  // The second win at difficulty 0 pays nothing. Difficulty 2 is played while progress is 1, so it
  // skips a step and neither pays nor advances; difficulty 1 then pays its 10 coins and moves
  // progress to 2.
  for (const Win win : {Win{0, 5, 2, 7, 1}, Win{0, 0, 0, 0, 1}, Win{2, 0, 0, 0, 1}, Win{1, 10, 0, 0, 2}}) {
    Begin(win.difficulty);
    const Resource before = Data().resources, start = Pool();
    const int points = Data().companyPoints;
    Battle().curMissionPoints = 12.5f;
    Finish(GameState::win);
    EXPECT_EQ(Data().resources.coins - before.coins, win.coins);
    EXPECT_EQ(Data().resources.drawing - before.drawing, win.drawings);
    // A win also moves the pool into the balance, so the iron held at the start comes on top of
    // the reward.
    EXPECT_FLOAT_EQ(Data().resources.iron - before.iron, start.iron + win.iron);
    // The points are cut to a whole number: 12.5 gives 12.
    EXPECT_EQ(Data().companyPoints - points, 12);
    EXPECT_EQ(DifficultyProgress(0), win.progress);
  }
}

TEST_F(GameManagerTest, OnlyACampaignWinKeepsThePool) {
  for (const GameState result : {GameState::lose, GameState::end, GameState::win}) {
    // Only the win is played with modifiers, which makes it a win outside the campaign. It must
    // keep as little as the loss and the surrender, and it earns no gallery points either, where
    // those two earn 37.
    mission.missionMods = result == GameState::win;
    Begin();
    const Resource balance = Data().resources;
    const int gallery = Data().rewardGalleryPoints;
    Battle().curMissionPoints = 37;
    Finish(result);
    EXPECT_EQ(Data().resources, balance);
    EXPECT_EQ(Data().rewardGalleryPoints - gallery, mission.missionMods ? 0 : 37);
    EXPECT_EQ(Data().companyPoints, 0);
    EXPECT_EQ(Data().maxCompletedLevel, -1);
  }
}

TEST_F(GameManagerTest, AFaultAfterTheBalanceIsPostedCostsTheWinNothingElse) {
  Begin();
  Fight();
  const float gold = Data().resources.gold;
  Data().curCompanyLeagueIndex = 99;  // there is no such league, so the experience cannot be counted
  Battle().SetGameState(GameState::win);
  // The fault surfaces while frames are run, not in SetGameState itself.
  EXPECT_THROW(game.Wait(4), PlaytestError);
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("Managers")));
  game.Until("ToMap");
  // The pool was paid in before the fault, and the progress must be kept too, although the
  // experience failed.
  EXPECT_FLOAT_EQ(Data().resources.gold, gold + Pool().gold);
  EXPECT_EQ(Data().maxCompletedLevel, 0);
  EXPECT_EQ(DifficultyProgress(0), 1) << "a replay would pay the first win's reward again";
}

TEST_F(GameManagerTest, TheButtonsChargeThePriceThatTheyShow) {
  Begin();
  DifficultyProgress(0) = 2;
  Finish(GameState::lose);
  // Half the price, rounded up. Progress 2 adds 4 to the mission's price, so a price of 5 gives (5
  // + 4 + 1) / 2 = 5, where plain division of 9 would give 4.
  const int replay = (mission.energyPrice + 4 + 1) / 2;
  EXPECT_EQ(game.TextOf("Onward/Price"), "-" + std::to_string(replay));
  // One short of the price: the restart is refused, no scene loads and no energy is taken.
  Data().curEnergy = replay - 1;
  Battle().RestartScene();
  EXPECT_FALSE(SceneLoader::instance->Busy());
  EXPECT_EQ(Data().curEnergy, replay - 1);

  Data().curEnergy = replay;
  Battle().RestartScene();
  EXPECT_EQ(Data().curEnergy, 0);
  SingletoneCanvasManager::instance->ClosePanel();
  UntilNextBattle();

  // Set before Finish, so that the result window already shows the next mission at its raised
  // price.
  DifficultyProgress(1) = 3;
  Finish(GameState::win);
  const MissionSetting& next = *Content().missions.at(1);
  // Exactly enough, so the charge has to leave 0.
  Data().curEnergy = next.energyPrice + 6;
  EXPECT_EQ(game.TextOf("Onward/Price"), "-" + std::to_string(next.energyPrice + 6));
  game.Tap("Onward");
  UntilNextBattle();
  EXPECT_EQ(&CurrentMission(), &next);
  EXPECT_EQ(Data().curDifficulty, 2);
  EXPECT_EQ(Data().curEnergy, 0);
}

TEST_F(GameManagerTest, TheLastMissionOffersNoNextAndTheTutorialReplaysAtItsOwnPrice) {
  mission = *Content().missions.back();
  Begin();
  Finish(GameState::win);
  EXPECT_FALSE(game.Sees("Onward"));

  mission = *Content().startTutorialMission;
  mission.energyPrice = 5;
  Begin();
  Finish(GameState::lose);
  // Half of 5 rounded up is 3, with nothing added for difficulty.
  EXPECT_EQ(game.TextOf("Onward/Price"), "-3");
}

TEST_F(GameManagerTest, AQuestWinAdvancesItsPackAndPaysNothing) {
  LogIn();
  mission.missionType = MissionSetting::MissionType::week_quest;
  mission.missionSceneIndex = 1100;
  MissionSetting second = mission;
  // A price of its own, so the label below can only be that of the second quest.
  second.energyPrice = 7;
  Settings settings = Content();
  // The list is filled up to the current index: index 2 needs three packs, or the lookup would run
  // past the end.
  settings.weekQuestPackSettings.assign(Data().curWeekQuestPackIndex + 1, {.missions = {&mission, &second}});
  DataManager::setting = &settings;
  Begin();
  const Resource balance = Data().resources;
  const int energy = Data().curEnergy;
  Finish(GameState::win);
  EXPECT_EQ(game.TextOf("Onward/Price"), "-7");
  game.Tap("Onward");
  UntilNextBattle();
  EXPECT_EQ(&CurrentMission(), &second);
  Finish(GameState::win);
  EXPECT_FALSE(game.Sees("Onward"));
  EXPECT_EQ(SingletoneCanvasManager::instance->bookPanelToOpenInMainMenu, "Quests");
  EXPECT_EQ(Data().weekQuestsData.maxCompletedQuest, 2);
  EXPECT_EQ(Data().dailyQuestsData.maxCompletedQuest, 0);
  // Only the second quest was entered through Onward, so only its 7 is charged.
  EXPECT_EQ(Data().curEnergy, energy - 7);
  EXPECT_EQ(Data().resources, balance);
  // The game still points to settings and second, which are locals, so it has to end before they
  // do.
  game.Quit();
}

TEST_F(GameManagerTest, TheNextMissionWaitsForTheBuildingThatItsObjectiveNeeds) {
  Begin();
  Finish(GameState::win);
  const TowerSetting& archer = Kind<TowerSetting>("archer");
  // Null means that no building is missing.
  EXPECT_EQ(GameManager::CheckMissionBuildings(1), nullptr);
  // Level -1 takes the archer's research away; level 0 is already the first level.
  Data().buildScienceItemDatas[archer.buildScienceSetting->itemIndex].level = -1;
  EXPECT_EQ(GameManager::CheckMissionBuildings(1), &archer);
  const int energy = Data().curEnergy;
  game.Tap("Onward");
  // A panel opens in place of the next mission, and no energy is charged.
  EXPECT_FALSE(SingletoneCanvasManager::instance->PanelsIsClosed());
  EXPECT_FALSE(SceneLoader::instance->Busy());
  EXPECT_EQ(Data().curEnergy, energy);
}

TEST_F(GameManagerTest, ABattleLeftHalfWayIsOfferedAgainForNoEnergy) {
  Begin();
  // The battle is dropped here without any result, which is what leaves it open to be resumed.
  game.Restart();
  LogIn();
  Data().dailyRewardReceived = true;
  game.LoadScene(SceneLoader::kMainMenu);
  // Read in the menu, after the battle was paid for, so an unchanged value shows that resuming is
  // free.
  const int energy = Data().curEnergy;
  game.Until("ResumeMissionModal");
  game.Tap("Resume");
  game.Until([] { return GameManager::instance && !SceneLoader::instance->Busy(); }, "the battle");
  EXPECT_EQ(CurrentMission().id, mission.id);
  EXPECT_EQ(Data().curEnergy, energy);

  // Loads the menu anew each time and gives it three seconds, so that a false answer is not merely
  // an offer still to come.
  const auto menuOffersIt = [this] {
    game.LoadScene(SceneLoader::kMainMenu);
    game.Wait(3);
    return game.Sees("ResumeMissionModal");
  };
  ASSERT_TRUE(menuOffersIt());
  // Either answer loses something, so Escape gives neither.
  Play("key escape\nwait 1");
  EXPECT_TRUE(game.Sees("ResumeMissionModal"));
  game.Tap("Decline");
  EXPECT_FALSE(menuOffersIt());

  Begin();
  Finish(GameState::lose);
  EXPECT_FALSE(menuOffersIt());
  // The tutorial, the test mission and a daily quest are also left half way, but they are not
  // offered again.
  for (const MissionSetting* outside :
       {Content().startTutorialMission, Content().testMission, Content().dailyQuestPackSettings[0].missions[0]}) {
    game.StartMission(*outside);
    EXPECT_FALSE(menuOffersIt()) << outside->id;
  }
}

}  // namespace
}  // namespace wk
