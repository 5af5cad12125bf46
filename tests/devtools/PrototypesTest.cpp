/*
 * Opens the scene of interface and motion prototypes and works its tabs by script. Most checks
 * depend on timing: the waits are chosen to land before, during or after an animation or routine.
 * Results are read from visible widgets, the log or the prototype component itself.
 */
#include <gmock/gmock.h>

#include "devtools/ArsenalTest.h"
#include "devtools/MotionPrototypes.h"
#include "engine/animation/Animator.h"
#include "support/GameTest.h"

namespace wk {
namespace {

class PrototypesTest : public GameTest {
 protected:
  void SetUp() override {
    LogIn();
    game.LoadScene("Prototypes");
  }

  // Looks the component up in the current scene on each call, so the scene must be loaded and must
  // contain it.
  template <class Prototype>
  static Prototype& The() {
    return *World::Get().SceneRoot().GetInChildren<Prototype>();
  }
};

TEST_F(PrototypesTest, TheScreensOpenCloseAndReplaceEachOther) {
  Play(
      "tap ChapterIn\nuntil EnergyCost\ntap OpenQuests\nwait 1\ntap Book/Close\nwait 1\n"
      "tap OpenModal\nwait 0.5\ntap Modal/Close\nwait 0.5\ntap ChapterOut");
  EXPECT_FALSE(game.Sees("EnergyCost"));

  Play("tap ResultTab\ntap WinBtn\ntap LoseBtn\nwait 2.5");
  EXPECT_EQ(game.TextOf("TestContainer"), "100 120");

  Play("tap SidePanelTab\ntap Castle\ntap Skill\ntap Waves");
  EXPECT_FALSE(game.Sees("Castle page"));
  // Waves takes the place of the Castle page, while the Skill page opened in between stays.
  EXPECT_TRUE(game.Sees("Waves page") && game.Sees("Skill page"));
}

TEST_F(PrototypesTest, RoutinesWaitForEachOtherAndTheFollowerArrives) {
  Play("tap RoutinesTab\ntap StartCor2\ntap StopCor1\nwait 1.2");
  EXPECT_TRUE(log.Contains("Finish cor2"));
  EXPECT_FALSE(game.Sees("Objective4"));
  game.Wait(2);
  // Checked well after the second routine finished, to show that the stopped one did not merely
  // run late.
  EXPECT_FALSE(log.Contains("Finish cor1"));
  EXPECT_TRUE(game.Sees("Objective4"));

  Play("tap MotionTab\nwait 0.1");
  EXPECT_FALSE(The<TestFollow>().Finished());
  game.Until([] { return The<TestFollow>().Finished(); }, "the follower's last target");
}

TEST_F(PrototypesTest, TheArsenalEasesBackFromTheWeightItReached) {
  // Picks a preview by its place in the container and reads the weight of one of its animator
  // layers.
  const auto weight = [](int preview, int layer) {
    return The<ArsenalTest>().TowerContainer->Child(preview).Require<Animator>().LayerWeight(layer);
  };
  Play("tap ArsenalTab\ntap OnSelect\nwait 0.2");
  const float reached = weight(0, ArsenalTest::kSelectionLayer);
  // After 0.2 seconds the easing is still under way. Deselecting now must lead down from this
  // weight; a jump to full weight first would fail the comparison below.
  EXPECT_TRUE(reached > 0 && reached < 1);
  The<ArsenalTest>().OnDeselect();
  game.Wait(0.1);
  EXPECT_LT(weight(0, ArsenalTest::kSelectionLayer), reached);

  Play("tap OnSelect\nwait 0.6");
  EXPECT_EQ(weight(0, ArsenalTest::kSelectionLayer), 1);
  EXPECT_EQ(weight(0, ArsenalTest::kFadeLayer), 0);
  // The selected preview stays unfaded while another one is faded fully.
  EXPECT_EQ(weight(4, ArsenalTest::kFadeLayer), 1);
}

}  // namespace
}  // namespace wk
