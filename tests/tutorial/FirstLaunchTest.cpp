/*
 * Plays through the first launch as a new player would, from the notice to the first castle
 * building, and then the ways in which the opening story can be skipped, interrupted or tapped
 * through. The tests drive the game by scripted taps and by following lessons, and judge it by the
 * player's data: name, coins and finished packs. Restarts in the middle show what is kept between
 * launches and what is told again.
 */
#include "castle/UpgradeTimers.h"
#include "frame/MenuManager.h"
#include "frame/SceneLoader.h"
#include "playtest/bot/Bot.h"
#include "state/MissionProgress.h"
#include "state/config/BuildScienceSetting.h"
#include "support/TutorialTest.h"

namespace wk {
namespace {

class FirstLaunchTest : public TutorialTest {
 protected:
  // As after the tutorial mission.
  void BeginStory() {
    // The ASSERT below leaves only this helper, so a calling test runs on even if no lesson came.
    LogIn();
    game.LoadScene("MainMenu");
    ASSERT_TRUE(AwaitLesson(game));
  }
  static int Gift() { return Content().startGameResources.coins; }
};

using NewPlayerTest = TutorialScreensTest;

TEST_P(NewPlayerTest, IsLedFromTheNoticeToTheFirstBuilding) {
  Play("until Agree\ntap Agree\ntap Play");
  Follow(Pack::build_stratogun);
  Follow(Pack::up_archer);
  Follow(Pack::build_colossus);
  Follow(Pack::intro);
  EXPECT_EQ(Data().allPlayerData.nickName, "Robin");
  EXPECT_EQ(Data().resources.coins, Content().startGameResources.coins);

  Play("wait 3\ntap TakeReward\ntap TakeDaily\nwait 3\ntap TakeReward\ntap DailyReward/Close");
  Follow(Pack::start_mission_1);
  game.Until("FightHolder");
  EXPECT_EQ(CurrentMission().missionSceneIndex, 0);
  ASSERT_TRUE(PlayBattle(game));
  Follow(Pack::win_mission_1);
  Follow(Pack::ads_chest);
  EXPECT_TRUE(UpgradeTimers::instance->buildingTimers.Holds(Kind<BuildScienceSetting>("smithy")));
  EXPECT_TRUE(MenuManager::instance->inChapter);

  // The backend has been told of each.
  game.Wait(1);
  // A copy, since the restart and the new login replace the player's data that it is compared
  // with.
  const auto seen = Data().tutorPackCompleted;
  game.Restart();
  LogIn();
  EXPECT_EQ(Data().tutorPackCompleted, seen);
  // None of these was followed by name above, yet they have to count as seen once the lessons
  // before them are done.
  for (const Pack follower : {Pack::exit_to_menu, Pack::build_smithy, Pack::start_next_mission})
    EXPECT_TRUE(Seen(follower));
}

INSTANTIATE_TEST_SUITE_P(On, NewPlayerTest, NewPlayerTest::Screens());

TEST_F(FirstLaunchTest, SkippingStillBringsTheNameAndTheGift) {
  BeginStory();
  game.Tap("SkipStory");
  std::vector<int> steps;
  // The callback notes the index of every step it is called for, so the comparison with skipIndex
  // covers both which steps remain after skipping and their order.
  FollowTutorial(game, [&] { steps.push_back(Tutorial().curItem); });
  EXPECT_EQ(steps, FindTutorialRecord(Content().catalog, Pack::intro)->skipIndex);
  EXPECT_EQ(Data().allPlayerData.nickName, "Robin");
  EXPECT_EQ(Data().resources.coins, Gift());
}

TEST_F(FirstLaunchTest, AStoryCutShortIsToldAgainAndItsGiftGivenOnce) {
  BeginStory();
  game.Tap("StoryTap");
  EXPECT_FALSE(Seen(Pack::intro));
  // The story is begun three times in all but finished once. The coins are compared exactly, so a
  // gift paid at each start would show.
  for (int start = 0; start < 2; ++start) {
    game.Restart();
    BeginStory();
  }
  FollowTutorial(game);
  EXPECT_EQ(Data().allPlayerData.nickName, "Robin");
  EXPECT_EQ(Data().resources.coins, Gift());

  game.Restart();
  LogIn();
  game.LoadScene("MainMenu");
  EXPECT_FALSE(AwaitLesson(game));
  EXPECT_EQ(Data().resources.coins, Gift());
}

// Play leads on to the story, not into a battle whose lessons are all behind the player.
TEST_F(FirstLaunchTest, AfterTheFirstBattlePlayGoesOnToAStoryCutShort) {
  Play("until Agree\ntap Agree\ntap Play");
  for (const Pack lesson : {Pack::build_stratogun, Pack::up_archer, Pack::build_colossus}) Follow(lesson);
  // One tap starts the story without finishing it, which leaves intro unseen when the game
  // restarts.
  Play("until StoryTap 200\ntap StoryTap");
  game.Restart();
  Play("until Play\ntap Play");
  game.Until([&] { return Runs(Pack::intro); }, "the story", 60);
  EXPECT_TRUE(SceneLoader::InMainMenu());
}

TEST_F(FirstLaunchTest, NothingButItsButtonGetsPastAnOffer) {
  BeginStory();
  EXPECT_FALSE(game.Sees("DailyReward"));
  game.Tap("AutoPlay");
  // With the story playing by itself, neither switching that off and on nor tapping the story may
  // pass the request for a name.
  Play("until GiveName\ntap AutoPlay\ntap AutoPlay\ntap StoryTap\ntap StoryTap\nwait 5");
  // Closing the name window without an answer has to bring the same offer back.
  Play("tap GiveName\ntap \"Modal Nickname Change/Close\"\nuntil GiveName");
  AnswerLesson(game);
  Play("until TakeGift 60\ntap SkipStory\ntap StoryTap\ntap StoryTap\nwait 5\ntap TakeGift");
  EXPECT_EQ(Data().resources.coins, Gift());
}

TEST_F(FirstLaunchTest, TheFirstTapCompletesALineAndTheSecondMovesOn) {
  BeginStory();
  game.Tap("StoryTap");
  const std::string begun = game.TextOf("StoryText");
  // The first tap led to step 1, whose line was still being written when its text was read. This
  // one completes the line, so the index stays at 1 and the text is longer; the third tap moves on
  // to step 2.
  game.Tap("StoryTap");
  EXPECT_EQ(Tutorial().curItem, 1);
  EXPECT_GT(game.TextOf("StoryText").size(), begun.size());
  game.Tap("StoryTap");
  EXPECT_EQ(Tutorial().curItem, 2);
}

}  // namespace
}  // namespace wk
