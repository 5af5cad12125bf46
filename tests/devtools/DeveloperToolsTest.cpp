/*
 * Drives the developer actions through playtest scripts, where "do" runs an action by name, and
 * checks their effect on player data, the battle and the log. The fixture decides which account
 * the game starts with, since the tester panel depends on it. Other tests cover the tools that
 * write and read localization tables, and the request queue, which is tried on its own with
 * answers the test controls.
 */
#include <gmock/gmock.h>

#include "battle/flow/GameManager.h"
#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/Castle.h"
#include "devtools/LocalizationTools.h"
#include "devtools/Tester.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "frame/LocalizedText.h"
#include "scenes/kit/Kit.h"
#include "state/config/AchivementSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/Settings.h"
#include "state/config/TextTables.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DeveloperToolsTest : public MenuTest {
 protected:
  // The adjustment captures nothing and reads the static identity, so it works while the base
  // class is being built and sees a name changed later. The default "tester" differs from the
  // listed "Tester" by its first letter's case alone, and that is enough to be refused.
  DeveloperToolsTest()
      : MenuTest({.game = {.adjust = [](Deployment& deployment) {
                    deployment.useTestAuthIdent = true;
                    deployment.testAuthIdent = identity;
                    deployment.testerAuthIdentList = {"Tester"};
                  }}}) {}
  // The identity is static and outlives the test, so a changed name would otherwise carry over
  // into the next one.
  ~DeveloperToolsTest() override { identity = "tester"; }

  static inline std::string identity = "tester";
};

TEST_F(DeveloperToolsTest, OnlyAListedAccountGetsThePanel) {
  EXPECT_FALSE(game.Sees("TesterButton"));
  // The new name takes effect with the restart, not in the running game.
  identity = "Tester";
  game.Restart();
  EnterMenu();
  Play("tap TesterButton\nwait 0.5\ntap AddResources\ntap AddMisionResources");
  EXPECT_EQ(data().resources.gem, 10000);
  // Tapped in the menu, the mission grant leaves the gems for missions at zero.
  EXPECT_EQ(data().resourcesForMission.gem, 0);
}

TEST_F(DeveloperToolsTest, GrantsOutlastARestartAndUnlocksDoNot) {
  // Starts from values the actions must visibly change, plus a difficulty of 3 that unlocking the
  // levels must not overwrite.
  data().tutorPackCompleted.clear();
  data().maxCompletedDifficulty[0] = 3;
  data().curEnergy = 1;
  Play(
      "do AddResources\ndo AddFirstVolume\ndo AddCampanyPoints\ndo CompleteTutorial\n"
      "do UnlockAllLevels\ndo UnlockAllBuildings\ndo FullEnergy\nwait 2");
  EXPECT_EQ(data().maxCompletedDifficulty.size(), DataManager::setting->missions.size());
  EXPECT_EQ(data().maxCompletedDifficulty[0], 3);
  EXPECT_TRUE(data().openAllLevels);
  // Level 0 means built and -1 not built, which is what this building returns to after the
  // restart.
  EXPECT_EQ(data().BuildingLevel(21), 0);
  EXPECT_EQ(data().curEnergy, data().maxEnergy);

  game.Restart();
  LogIn();
  EXPECT_EQ(data().resources.drawing, 10000);
  EXPECT_EQ(data().volumes.size(), 1u);
  EXPECT_EQ(data().volumes[1], 1);
  EXPECT_EQ(data().companyPoints, 5000);
  // Completing the tutorial marks every pack but the intro, hence one less than the count.
  EXPECT_EQ(std::ssize(data().tutorPackCompleted), kTutorialPackCount - 1);
  EXPECT_FALSE(data().tutorPackCompleted.contains(static_cast<int>(TutorialPackType::intro)));
  EXPECT_EQ(data().BuildingLevel(21), -1);

  Play("do DeleteAccount");
  // Deleting the account ends the game, so the test waits for that before it starts again with an
  // empty account.
  game.Until([&] { return !game.Running(); }, "the game's end");
  game.Restart();
  LogIn();
  EXPECT_EQ(data().resources.drawing, 0);
}

TEST_F(DeveloperToolsTest, ActionsRunWhereTheyBelongAndSayWhatIsWrong) {
  // One case for each kind of mistake: an unknown action, an action outside its scene, an unknown
  // level and a surplus argument.
  const std::pair<const char*, const char*> mistakes[] = {{"do Nothing", "no such action"},
                                                          {"do Win", "needs a battle"},
                                                          {"do LoadLevel lost", "no 'lost'"},
                                                          {"do FullEnergy 5", "expected: FullEnergy"}};
  for (const auto& mistake : mistakes) {
    // The call is wrapped in a lambda because the matcher has to make it itself to catch the
    // exception.
    EXPECT_THAT([&] { Play(mistake.first); }, ThrowsMessage<PlaytestError>(HasSubstr(mistake.second)));
  }

  const std::pair<const char*, const char*> notices[] = {
      {"do TestMarket", "market is open"}, {"do TestBallista", "Ballista"}, {"do TestAcademy 1", "reading room"}};
  for (const auto& [action, news] : notices) {
    Play(action + std::string("\nuntil Notification"));
    EXPECT_THAT(game.TextOf("News"), HasSubstr(news));
    // Each notice is dismissed first; one left open would satisfy the next wait with the old text.
    Play("tap Dismiss\nwait 0.5");
  }
  Play("do ForceShowTutorialPack 13\ntap NextStep");

  const AchivementSetting& achievement = *DataManager::setting->achivementSetting.front();
  Play("do AddPointsToAchivement " + achievement.id + " 10000");
  EXPECT_TRUE(game.Sees("AchievementsButton/Badge"));
  Play("do ResetAchivement " + achievement.id);
  EXPECT_FALSE(game.Sees("AchievementsButton/Badge"));
  // Without an argument LoadLevel opens the test scene, as the check below shows.
  Play("do ClearSeria\ndo GiveTestReward\ntap TakeReward\ndo LoadLevel\nwait 5");
  EXPECT_EQ(SceneLoader::curSceneName(), "test");
  Play("do LoadLevel mission-12\nwait 5");
  // Mission ids count from one and the list from zero, so mission-12 is at index 11.
  EXPECT_EQ(data().curChapter, DataManager::setting->missions[11]->missionChapter);

  const float wood = data().resourcesForMission.wood;
  // Mods are cleared before rain is added, so the count of one below does not depend on what the
  // mission brought along.
  Play("do AddMisionResources\ndo ClearMods\ndo AddMyMod rain\ndo SlowTime");
  EXPECT_EQ(data().resourcesForMission.wood, wood + 10000);
  EXPECT_EQ(GlobalEffectManager::instance->gameModDict.size(), 1u);
  EXPECT_EQ(Time::scale, 0.3f);
  Play("do ClearMods\ndo NormalTime\ndo DoDamage_1\ndo DoDamage_10");
  EXPECT_TRUE(GlobalEffectManager::instance->gameModDict.empty());
  EXPECT_EQ(Time::scale, 1);
  // The two hits add up: 1 + 10 = 11.
  EXPECT_EQ(Castle::instance->curHealth, Castle::instance->maxHealth - 11);
  Play("do Win");
  EXPECT_EQ(GameManager::instance->gameState, GameState::win);
  // The battle above is already won, so losing needs a fresh one.
  Play("do LoadLevel\nwait 5\ndo Lose");
  EXPECT_EQ(GameManager::instance->gameState, GameState::lose);
}

TEST_F(DeveloperToolsTest, TheTrialsShowAndLogWhatTheyTry) {
  World::Get().SceneRoot().AddChild("Here").localPosition = {1, 1};
  // The offsets from Here are 300 and 400, which gives a distance of exactly 500.
  World::Get().SceneRoot().AddChild("There").localPosition = {301, 401};
  // The queue shows one window at a time: Settings is awaited only after Storage has been closed.
  Play("do GetDistance Here There\ndo DoAddRequest\ndo TestQueue\nuntil Storage\ntap Storage/Close\nuntil Settings");
  EXPECT_THAT(log.Lines(), testing::Contains("500"));
  EXPECT_TRUE(log.Contains("StartCor "));
}

TEST_F(DeveloperToolsTest, TheGeneratorWritesEachRussianTextOnceAndTheReaderStopsAtAFault) {
  const Node draft = AddCanvas(World::Get().SceneRoot(), "Draft");
  for (const char* text : {"Да, сэр", "ВПЕРЁД", "Yes", "две\r\nстроки", "две\r\nстроки"}) AddLabel(draft, text);
  // Repeats the first label's text, so both must end up with the same key.
  const Node twin = AddLabel(draft, "Да, сэр");
  const std::string file = folder.Path() / "New.csv";
  Play("do GenerateLocalization Draft New " + folder.Path().string() + "\ndo AddLocalizeTextComponents Draft New");
  // Six labels give two rows. The Latin text and the one in capitals are left out, repeats share a
  // row, and the line break inside a text is dropped, which joins its two words.
  EXPECT_EQ(ReadFileIfPresent(file), "Key,ru,en\n0,\"Да, сэр\"\n1,\"двестроки\"");
  EXPECT_EQ(twin.Get<LocalizedText>().Key, "0");
  // Just two labels receive the component. The text under key 1 lost its line break and no longer
  // equals the labels it came from.
  EXPECT_EQ(draft->AllInChildren<LocalizedText>().size(), 2u);
  Play("do RemoveLocalizeTextComponents Draft");
  EXPECT_TRUE(draft->AllInChildren<LocalizedText>().empty());

  EXPECT_THAT([&] { Play("do LocalizationTest " + file); }, ThrowsMessage<PlaytestError>(HasSubstr("New.csv:2")));
  // The row with the key "-" names the section that the lookup below asks for, and [Newline] in a
  // text becomes a real line break.
  WriteFileAtomically(file, "Key,ru,en\n-,New,\n0,\"Да, сэр\",\"Yes[Newline]sir\"");
  Play("do LocalizationTest " + file);
  EXPECT_EQ(LocalizationTest::dictionary.Text("New", "en", "0"), "Yes\nsir");
}

// Takes a pointer so that the outcome is read when the request runs, not when it is queued; the
// test can then turn a failing request into a succeeding one.
Routine Answer(Tester* queue, bool* succeeds) {
  queue->curResult = *succeeds;
  co_return;
}

TEST_F(DeveloperToolsTest, TheQueueDoesNotMovePastAFailedRequest) {
  Tester& queue = World::Get().SceneRoot().AddChild("Queue").Add<Tester>();
  bool first = false, second = true;
  // The loop variable is captured by value, since it is gone by the time the queue calls the
  // lambda.
  for (bool* succeeds : {&first, &second}) queue.AddRequest([&queue, succeeds] { return Answer(&queue, succeeds); });
  game.Wait(0.2);
  // The second request would succeed, yet it waits behind the failed first. Once the first can
  // succeed it is tried again, and both leave the queue.
  EXPECT_EQ(queue.requestList.size(), 2u);
  first = true;
  game.Wait(0.2);
  EXPECT_TRUE(queue.requestList.empty());
}

}  // namespace
}  // namespace wk
