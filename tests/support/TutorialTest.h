#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/Ui.h"
#include "playtest/Pupil.h"
#include "support/BattleTest.h"
#include "tutorial/TutorialManager.h"

namespace wk {

// The whole game, for a player who has yet to see some of the tutorial. A step that finds no target fails the test.
class TutorialTest : public BattleTest {
 protected:
  using Pack = TutorialPackType;

  explicit TutorialTest(Playtest::Options options = {}) : BattleTest(std::move(options)) {}
  void TearDown() override {
    for (const std::string& line : log.Lines())
      EXPECT_TRUE(targetMayLack || !line.starts_with("The tutorial found no")) << line;
  }

  static TutorialManager& Tutorial() { return *TutorialManager::instance; }
  static bool Runs(Pack pack) { return Tutorial().curPack == static_cast<int>(pack); }
  static bool Seen(Pack pack) { return TutorialManager::IsCompleted(pack); }
  static void Forget(Pack pack) { Data().tutorPackCompleted.erase(static_cast<int>(pack)); }

  // Loads a scene for a player who has seen all packs but one, and has had today's gift.
  void Enter(const std::string& scene, Pack unseen) {
    LogIn();
    game.SkipTutorial();
    Forget(unseen);
    Data().dailyRewardReceived = true;
    game.LoadScene(scene);
  }

  // The pack must be running or about to. It is played to its end, with those that follow it.
  void Follow(Pack pack) {
    game.Until([&] { return Runs(pack); }, "the pack", 200);
    FollowTutorial(game, [this] { CheckOverlay(); });
    EXPECT_TRUE(Seen(pack));
  }

  bool targetMayLack = false;

 private:
  void CheckOverlay() {
    const TutorialManager& tutorial = Tutorial();
    if (!tutorial.selectRect->Live()) return;
    SCOPED_TRACE(tutorial.Step().text1_key);
    const Rect highlight = tutorial.selectRect->ScreenRect();
    EXPECT_FALSE(tutorial.textBoxRect->Live() && highlight.Overlaps(tutorial.textBoxRect->ScreenRect()));
    if (tutorial.Step().TargetType() != ActionObjectType::button_canvas) return;
    EXPECT_LT(Distance(highlight.Centre(), tutorial.buttonRect->ScreenRect().Centre()), 8);
  }
};

}  // namespace wk
