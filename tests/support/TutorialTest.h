#pragma once

#include "battle/units/Castle.h"
#include "battle/units/TileObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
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
  // A step can be tapped only where its highlight is, so that must be on the screen, on its target and not under the
  // text.
  static void CheckOverlay() {
    const TutorialManager& tutorial = Tutorial();
    SCOPED_TRACE(tutorial.Step().text1_key);
    const Rect screen{{0, 0}, Screen::Get().Size()}, text = tutorial.textBoxRect->ScreenRect();
    const bool speaks = tutorial.textBoxRect->Live();
    EXPECT_TRUE(!speaks || (screen.Contains(text.min) && screen.Contains(text.max)));
    if (!tutorial.selectRect->Live()) return;

    const Rect highlight = tutorial.selectRect->ScreenRect();
    EXPECT_TRUE(screen.Contains(highlight.min + 1.f) && screen.Contains(highlight.max - 1.f)) << "wholly in sight";
    EXPECT_FALSE(speaks && highlight.Overlaps(text));
    if (tutorial.Step().TargetType() == ActionObjectType::button_canvas) {
      EXPECT_LT(Distance(highlight.Centre(), tutorial.buttonRect->ScreenRect().Centre()), 8);
    } else {
      EXPECT_TRUE(highlight.Contains(Camera::main->WorldToScreen(TargetInWorld().Owner().Position())));
    }
  }

  static const Component& TargetInWorld() {
    const TutorialManager& tutorial = Tutorial();
    switch (tutorial.Step().TargetType()) {
      case ActionObjectType::tower_slot: return *tutorial.buildingSlot;
      case ActionObjectType::tower: return *tutorial.tower;
      case ActionObjectType::castle: return *tutorial.castle;
      default: return *tutorial.buttonRect;
    }
  }
};

// The same on each shape of screen, and in both languages.
class TutorialScreensTest : public TutorialTest, public testing::WithParamInterface<std::tuple<int, int, std::string>> {
 public:
  static auto Screens() {
    return testing::Values(ParamType{1280, 720, "en"}, ParamType{1024, 768, "ru"}, ParamType{2340, 1080, "ru"},
                           ParamType{720, 1280, "en"}, ParamType{1080, 1920, "ru"});
  }

 protected:
  TutorialScreensTest()
      : TutorialTest({.game = {.width = std::get<0>(GetParam()), .height = std::get<1>(GetParam())},
                      .language = std::get<2>(GetParam())}) {}
};

}  // namespace wk
