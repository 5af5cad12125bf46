/*
 * Checks the rules by which the tutorial manager starts, holds and gives up a pack, rather than
 * the content of any one lesson. Most battle tests begin with Specialise or Strand, which bring a
 * tower to its first skill and so call up a lesson that stops time. What follows is judged by the
 * time scale, the running pack, the finished packs and the log, since a lesson that ends badly
 * could leave the battle frozen or the screen blocked.
 */
#include "battle/flow/CameraScroller.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "frame/MenuManager.h"
#include "state/TimerManager.h"
#include "support/TutorialTest.h"
#include "tutorial/TutorialActionElement.h"

namespace wk {
namespace {

class TutorialManagerTest : public TutorialTest {
 protected:
  // A running battle, held by a lesson.
  Tower& Specialise() {
    // The pack is forgotten before the tower gains experience, because reaching the cost of the
    // first skill slot is what calls the lesson up. A time scale of 0 then shows that the lesson
    // holds the battle.
    BeginWithoutWaves();
    Forget(Pack::set_tower_specialization);
    Tower& tower = PlaceTower("archer", OnRoad(5));
    tower.AddExperience(tower.setting->skillSlotCost[0]);
    EXPECT_TRUE(AwaitLesson(game));
    EXPECT_EQ(Time::scale, 0);
    return tower;
  }

  // A tower that the camera may not follow: the lesson gives it up as a lost one, and lets the battle go on.
  void Strand(bool afterShowing) {
    targetMayLack = true;
    const auto beyond = [] {
      const CameraScroller& scroller = *CameraScroller::instance;
      // Three times as far from the centre as the scroller's limit, so no permitted camera
      // position comes near it.
      return scroller.center + scroller.maxDistance * 3.f;
    };
    if (afterShowing) {
      Specialise().Owner().SetPosition(beyond());
    } else {
      BeginWithoutWaves();
      Forget(Pack::set_tower_specialization);
      Tower& tower = PlaceTower("archer", OnRoad(5));
      tower.Owner().SetPosition(beyond());
      tower.AddExperience(tower.setting->skillSlotCost[0]);
    }
    game.Wait(5);
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_FALSE(Tutorial().blockPanel->ActiveSelf());
    EXPECT_TRUE(log.Contains("The tutorial cannot show 'specialization_tower'"));
    EXPECT_EQ(Time::scale, 1);
  }
};

TEST_F(TutorialManagerTest, RefusesWhatIsNotDue) {
  Enter("MainMenu", Pack::market);
  const auto starts = [](Pack pack) {
    Tutorial().ShowTutorialPack(pack);
    return Runs(pack);
  };
  // These are made unseen so that each is refused for its own reason and not for being finished.
  // The rain pack is left out on purpose, as being finished is its reason.
  for (const Pack pack : {Pack::spells, Pack::reward_gallery, Pack::ads_chest}) Forget(pack);
  EXPECT_FALSE(starts(Pack::spells));
  EXPECT_FALSE(starts(Pack::rain)) << "finished";
  EXPECT_FALSE(starts(Pack::reward_gallery)) << "comes after another";
  Data().dontShowTutorial = true;
  EXPECT_FALSE(starts(Pack::market));
  Data().dontShowTutorial = false;

  Play("tap MailButton\nwait 1");
  EXPECT_FALSE(starts(Pack::market));
  EXPECT_TRUE(log.Contains("Can not show tutorial, panels open"));
  Play("tap Mail/Close\nwait 1");
  // The same pack that was refused twice now starts, which shows that a refusal does not use it
  // up.
  EXPECT_TRUE(starts(Pack::market));
  EXPECT_FALSE(starts(Pack::ads_chest)) << "another runs";
}

TEST_F(TutorialManagerTest, AStepGivesBackOnlyTheTimeThatItTook) {
  Specialise();
  FollowTutorial(game);
  EXPECT_EQ(Time::scale, 1);

  // Here time stands still before the pack begins. The pack must put back the 0 that it found and
  // not simply set the scale to 1.
  Battle().SetGameState(GameState::pause);
  Tutorial().ForceShowTutorialPack(Pack::market);
  FollowTutorial(game);
  EXPECT_EQ(Time::scale, 0);
}

TEST_F(TutorialManagerTest, ABattlePausedDuringAStepStaysPaused) {
  Specialise();
  game.Skip(5);
  FollowTutorial(game);
  // The lesson's own hold is over by now, so the 0 that remains belongs to the pause.
  EXPECT_EQ(Time::scale, 0);
}

TEST_F(TutorialManagerTest, TheControlsDoNothingWhileNoPackRuns) {
  Enter("MainMenu", Pack::market);
  TutorialManager& tutorial = Tutorial();
  // All five share one signature, so they can be called through one kind of member pointer. The
  // wait gives any delayed effect time to show, and -1 is the index while no pack runs.
  for (const auto control :
       {&TutorialManager::CloseTutorialPanel, &TutorialManager::SkipTutorial, &TutorialManager::DoAction,
        &TutorialManager::SwitchAutoPlay, &TutorialManager::GiveStartReward}) {
    (tutorial.*control)();
    game.Wait(1.5);
    EXPECT_EQ(tutorial.curItem, -1);
  }
}

TEST_F(TutorialManagerTest, ATowerIsMarkedOnceHoweverOftenItKills) {
  Tower& tower = Specialise();
  // One more point after the slot's cost is reached: the tower still qualifies, but must not be
  // given a second mark.
  tower.AddExperience(1);
  EXPECT_EQ(tower.Owner().AllInChildren<TutorialActionElement>().size(), 1u);
  Follow(Pack::set_tower_specialization);
  EXPECT_EQ(tower.skillSlot.size(), 1u);
}

TEST_F(TutorialManagerTest, TheEndOfTheBattleTakesItsLessonAway) {
  Specialise();
  const Vec2 closeUp = Camera::main->Owner().Position();
  Battle().SetGameState(GameState::win);
  EXPECT_NE(Camera::main->Owner().Position(), closeUp);
  EXPECT_FALSE(AwaitLesson(game));
  // A lesson cut off by the end of the battle is not counted as finished.
  EXPECT_FALSE(Seen(Pack::set_tower_specialization));
}

TEST_F(TutorialManagerTest, AStepWithoutItsTargetLetsThePlayerGo) {
  targetMayLack = true;
  // The main menu has nothing for this pack's step to point at.
  Enter("MainMenu", Pack::rain);
  Tutorial().ShowTutorialPack(Pack::rain);
  EXPECT_FALSE(AwaitLesson(game));
  EXPECT_FALSE(Seen(Pack::rain));
  // Opening the mail proves that taps get through again.
  Play("tap MailButton\nuntil Mail/Close");
}

TEST_F(TutorialManagerTest, ATargetThatCannotBeShownLetsThePlayerGo) { Strand(false); }

TEST_F(TutorialManagerTest, ATargetCarriedOutOfSightLetsThePlayerGo) { Strand(true); }

TEST_F(TutorialManagerTest, ASceneChangeTakesTheLessonOnScreenAway) {
  Play("until Agree\ntap Agree\ntap Play");
  game.Until([] { return Runs(Pack::build_stratogun); }, "the first lesson", 200);
  ASSERT_TRUE(AwaitLesson(game));
  const std::string lesson = game.TextOf("TutorialPanel/LessonText");
  Play("do LoadLevel\nwait 3");
  // The proving ground may introduce its own buildings meanwhile.
  EXPECT_FALSE(Runs(Pack::build_stratogun));
  // Another lesson may rightly be on the panel by now, so an open panel is wrong only if it still
  // shows the old text.
  EXPECT_FALSE(game.Sees("TutorialPanel") && game.TextOf("TutorialPanel/LessonText") == lesson);
  Tutorial().CloseTutorialPanel();
  EXPECT_FALSE(Runs(Pack::build_stratogun));
  EXPECT_FALSE(Seen(Pack::build_stratogun));
}

}  // namespace
}  // namespace wk
