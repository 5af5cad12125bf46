// A step can be tapped only where its highlight is, so it must be on its target and on the screen, whatever the shape.

#include "battle/units/TileObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "support/TutorialTest.h"

namespace wk {
namespace {

using Size = std::pair<int, int>;

class HighlightTest : public TutorialTest, public testing::WithParamInterface<Size> {
 protected:
  // The size goes in through the base constructor, so the game has it from the start and no test
  // has to resize a running screen.
  HighlightTest()
      : TutorialTest({.game = {.width = GetParam().first, .height = GetParam().second}, .language = "ru"}) {}

  // Follows the pack to its end and checks the layout in the callback. Two opposite corners are
  // enough to place the text box wholly on the screen, while the highlight needs only its centre
  // there and may reach over the edge.
  void Watch(Pack pack) {
    FollowTutorial(game, [] {
      const TutorialManager& tutorial = Tutorial();
      SCOPED_TRACE(tutorial.Step().text1_key);
      const Rect screen{{0, 0}, Screen::Get().Size()}, text = tutorial.textBoxRect->ScreenRect();
      EXPECT_TRUE(screen.Contains(text.min) && screen.Contains(text.max));

      const Rect highlight = tutorial.selectRect->ScreenRect();
      EXPECT_TRUE(screen.Contains(highlight.Centre()));
      EXPECT_FALSE(highlight.Overlaps(text));
      EXPECT_TRUE(highlight.Contains(TargetOnScreen()));
    });
    EXPECT_TRUE(Seen(pack));
  }

  // Works out the target's place from the button or the object itself and not from the highlight,
  // so that the two can disagree. A building slot goes before buttonRect when a step in the world
  // has one.
  static Vec2 TargetOnScreen() {
    const TutorialManager& tutorial = Tutorial();
    if (tutorial.Step().TargetType() == ActionObjectType::button_canvas) {
      return tutorial.buttonRect->ScreenRect().Centre();
    }
    const Object& target = tutorial.buildingSlot ? tutorial.buildingSlot->Owner() : tutorial.buttonRect->Owner();
    return Camera::main->WorldToScreen(target.Position());
  }
};

TEST_P(HighlightTest, SitsOnItsTargetInABattleAndInTheCastle) {
  LogIn();
  ChooseMission(*Content().startTutorialMission, 0);
  Enter(Content().startTutorialMission->sceneName, Pack::build_stratogun);
  Watch(Pack::build_stratogun);

  // The smithy's lesson does not start until its price is at hand, so the resources come before
  // the castle is entered.
  ResourceManager::instance->AddResources(Content().startGameResources);
  Enter("MainMenu", Pack::build_smithy);
  Watch(Pack::build_smithy);
}

INSTANTIATE_TEST_SUITE_P(On, HighlightTest, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}));

}  // namespace
}  // namespace wk
