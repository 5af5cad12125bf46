/*
 * Starts missions from the map and checks what that costs and what can stand in the way. The first
 * Fight opens the chapter, where flag and difficulty are chosen, and the second one pays and loads
 * the battle. Lack of energy or of a building opens a window instead and leaves the energy alone.
 * The tests set prices, progress and energy in the data beforehand and compare the energy
 * afterwards.
 */
#include "engine/storage/Preferences.h"
#include "frame/SingletoneCanvasManager.h"
#include "playtest/Targets.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/GlobalEffectSetting.h"
#include "state/config/TowerSetting.h"
#include "support/CampaignTest.h"

namespace wk {
namespace {

class MissionStartTest : public CampaignTest {
 protected:
  void Choose(const std::string& difficulty) {
    game.Tap("Difficulty");
    game.Tap("Difficulties/" + difficulty);
  }
  void UntilBattle() {
    // Leaving the menu is not enough, since the loader may still be busy after the scene has
    // changed.
    game.Until([] { return !SceneLoader::InMainMenu() && !SceneLoader::instance->Busy(); }, "the battle");
  }
};

TEST_F(MissionStartTest, TheSecondPressPaysOnceForTheChosenDifficulty) {
  missions[0].energyPrice = 6;
  // Opens difficulties above Easy on the first mission. The flag starts on the hardest open one,
  // where the base price of 6 has become 10, and Normal brings it down to 8.
  data().maxCompletedDifficulty[0] = 2;
  Win(1);
  const int energy = data().curEnergy;
  game.Tap("Fight");
  game.Tap("Flag1");
  EXPECT_EQ(game.TextOf("Price"), "-10");
  Choose("Normal");
  EXPECT_EQ(game.TextOf("Price"), "-8");
  EXPECT_EQ(game.TextOf("Difficulty"), "Normal");
  EXPECT_EQ(data().curEnergy, energy);

  game.Tap("Fight");
  // Asks for the start again while the first is under way; paying twice would take 16 instead of
  // 8.
  menu().LoadLevel();
  UntilBattle();
  EXPECT_EQ(data().curEnergy, energy - 8);
  EXPECT_EQ(data().curDifficulty, 1);
}

TEST_F(MissionStartTest, NothingCanBeTappedOnceTheMissionIsPaidFor) {
  game.Tap("Fight");
  game.Tap("Fight");
  // An empty point means that no spot of the button can be reached.
  EXPECT_FALSE(ReachFor("ProfileButton").point);
}

TEST_F(MissionStartTest, ALockedDifficultyCanNeitherBeChosenNorCarriedOverFromAnotherFlag) {
  missions[1].diffCoinReward = {7, 8, 9};
  data().maxCompletedDifficulty[0] = 3;
  Win(1);
  game.Tap("Fight");
  game.Tap("Flag1");
  EXPECT_EQ(data().curDifficulty, 2);
  game.Tap("BackButton");
  // Opens on the next mission, where just Easy is open, so the difficulty of 2 left by the first
  // flag has to fall back to 0.
  game.Tap("Fight");
  game.Wait(0.7);
  EXPECT_EQ(game.TextOf("Difficulty"), "Easy +7");
  Choose("Normal");
  EXPECT_EQ(data().curDifficulty, 0);
}

TEST_F(MissionStartTest, TooLittleEnergyOpensItsWindowAndCostsNothing) {
  missions[0].energyPrice = 10;
  data().curEnergy = 9;
  // With no potion to drink, the window offers energy for sale. With potions in store, further
  // down, the other window opens for the same lack.
  data().resources.energyPotion = 0;
  Play("tap Fight\ntap Fight\nuntil \"Energy Buy\"\nwait 0.5");
  EXPECT_EQ(game.TextOf("EnergyLeft"), "9/100");
  Play("tap \"Energy Buy/Close\"\nwait 0.5");
  data().resources.energyPotion = 3;
  Play("tap Fight\nuntil \"Energy Restore\"");
  EXPECT_EQ(game.TextOf("Potions"), "1/3");
  EXPECT_EQ(game.TextOf("UsePotion/Label"), "To the Storage") << "where the potion is used";
  // Gives a late payment or scene change time to show before the checks.
  game.Wait(1);
  EXPECT_EQ(data().curEnergy, 9);
  EXPECT_TRUE(SceneLoader::InMainMenu());
}

TEST_F(MissionStartTest, AMissingBuildingLeadsToTheCityHallAndCostsNothing) {
  missions[0].targets.clear();
  for (const char* id : {"archer", "mortar", "frost"}) {
    missions[0].targets.push_back({.targetType = TargetSetting::TargetType::build,
                                   .buildTarget = {.count = 1, .setting = &settings.catalog.At<TowerSetting>(id)}});
  }
  const int energy = data().curEnergy;
  Play("tap Fight\ntap Fight\nuntil \"Build Alert\"");
  // The alert leaves the name of the building in the preferences, from where the city hall can
  // tell which one to open.
  EXPECT_EQ(Preferences::Get().Text("cityHallOpen"), settings.catalog.At<BuildScienceSetting>("smithy").itemName);
  Play("tap ToCityHall\nuntil CityHall");
  EXPECT_EQ(data().curEnergy, energy);
}

TEST_F(MissionStartTest, TheCardTellsOfItsEnemiesAndWeather) {
  missions[0].globalModSetting = {&settings.catalog.At<GlobalEffectSetting>("rain")};
  // The tap at 640 20 falls beside the details and closes them.
  Play("tap Fight\ntap WeatherBlock\nuntil WeatherDetails\ntap 640 20\nwait 0.1");
  EXPECT_FALSE(game.Sees("WeatherDetails"));
  Play("tap EnemyIcon\nuntil MobDetails");
  EXPECT_EQ(game.TextOf("MobDetails/Basis"), "Before difficulty, weather and surges");
}

TEST_F(MissionStartTest, TheFreeStartTakesTheRememberedMissionAndBeginsItsCooldown) {
  data().maxCompletedDifficulty[0] = 1;
  data().curEnergy = 0;
  // The map would open on the second mission after this win, so Flag1 is tapped to make the first
  // one the mission that the free start has to remember.
  Win(1);
  Play("tap Fight\ntap Flag1\ntap Fight\ntap PlayForAd");
  UntilBattle();
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(data().curDifficulty, 1);
  EXPECT_EQ(data().curEnergy, 0);
  // A lower bound, because the cooldown has already been running while the battle loaded.
  EXPECT_GT(TimerManager::instance->SecondsLeft(TimerManager::kMissionForAds), 3500);
}

TEST_F(MissionStartTest, InABattleOnePotionIsDrunkOnTheSpotEvenOnADoubleTap) {
  Play("tap Fight\ntap Fight");
  UntilBattle();
  ResourceManager::instance->AddResources({.energyPotion = 2});
  SingletoneCanvasManager::instance->ShowNoEnergy(missions[0], 0);
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("UsePotion/Label"), "Drink");
  // The point is found once and used twice, as the second tap must land where the button was even
  // if the window has changed by then.
  const Vec2 drink = FlipY(ReachFor("UsePotion").point.value());
  game.Tap(drink);
  game.Tap(drink);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("Energy Restored/FullEnergy"), "100/100");
  // The backdrop still stands behind the new window, so the second tap has not closed it, and one
  // of the two potions is left.
  EXPECT_TRUE(SingletoneCanvasManager::instance->tint->ActiveSelf());
  EXPECT_EQ(data().curEnergy, 100);
  EXPECT_EQ(data().resources.energyPotion, 1);
}

}  // namespace
}  // namespace wk
