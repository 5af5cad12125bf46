/*
 * Checks the parts that fit the interface to the screen, along with a sprite switch and a frame
 * meter. Each test changes the screen or taps, runs frames so that the components can react, then
 * reads the result.
 */
#include "frame/ScreenFitting.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ToggleSpriteSwap.h"
#include "frame/fpsMeter.h"
#include "support/UiTest.h"

namespace wk {
namespace {

using ScreenFittingTest = UiTest;

TEST_F(ScreenFittingTest, TheSafeAreaIsTakenAgainOnlyOnATurnToTheOtherLandscape) {
  scene.Add<ScreenWatcher>();
  Object& safe = canvas.AddChild("Safe");
  Box::Of(safe).Fill();
  safe.Add<SafeAreaFitter>();
  screen.SetSafeArea(Rect{{120, 40}, {1920, 1080}});
  using enum Orientation;
  // The safe area already starts at 120, but neither portrait nor the first landscape takes it up.
  // Only the turn to landscape_right does, and min.y stays 0 throughout.
  for (const auto& [orientation, left] : {std::pair{portrait, 0}, {landscape_left, 0}, {landscape_right, 120}}) {
    screen.orientation = orientation;
    Frames(1);
    EXPECT_EQ(RectOf(safe).min, Vec2(left, 0));
  }
}

TEST_F(ScreenFittingTest, TheCanvasMatchesATabletsWidthAndAPhonesHeight) {
  canvas.Add<ScreenAdaptation>();
  // With a height of 1000 the switch falls between the ratios 1.610 and 1.611: up to the first the
  // width is matched, from the second the height.
  for (const auto& [width, match] : {std::pair{1333, 0}, {1778, 1}, {1610, 0}, {1611, 1}}) {
    screen.Resize(width, 1000);
    Frames(1);
    EXPECT_EQ(canvas.Require<Canvas>().matchWidthOrHeight, match) << width;
  }
}

TEST_F(ScreenFittingTest, ASwitchTellsOfClicksButNotOfBeingInitialised) {
  Object& object = Place(canvas, {0, 0}, {100, 100});
  object.Add<Button>();
  ToggleSpriteSwap& swap = object.Add<ToggleSpriteSwap>();
  swap.targetImage = object.Add<Image>();
  swap.onSprite = "ui/toggle-on";
  swap.offSprite = "ui/toggle-off";
  Frames(1);
  std::vector<bool> told;
  swap.onValueChanged.Add([&](bool on) { told.push_back(on); });
  // The listener is already added, so a call from Initialize would leave a true in the list ahead
  // of the false from the tap.
  swap.Initialize(true);
  EXPECT_EQ(swap.targetImage->sprite, swap.onSprite);
  Tap({50, 50});
  EXPECT_EQ(swap.targetImage->sprite, swap.offSprite);
  EXPECT_EQ(told, std::vector{false});
}

TEST_F(ScreenFittingTest, TheMeterReadsSixtyAtSixty) {
  Text& text = canvas.AddChild("Fps").Add<Text>();
  scene.AddChild("Meter").Add<fpsMeter>().text = text;
  RunFor(1.1);
  EXPECT_EQ(text.text, "60 FPS");
}

}  // namespace
}  // namespace wk
