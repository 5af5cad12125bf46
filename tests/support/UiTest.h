#pragma once

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "support/WorldTest.h"

namespace wk {

// A world with one canvas, whose units are the screen's pixels, and a finger to touch it with.
class UiTest : public WorldTest {
 protected:
  UiTest() {
    canvas.Add<Canvas>();
    world.onFrameStart.Add([this] {
      ui.Layout();
      input.BeginFrame();
      ui.HandleInput();
    });
  }

  // A child with its lower left corner at `corner` of its parent.
  static Object& Place(Object& parent, Vec2 corner, Vec2 size) {
    Box& box = parent.AddChild("Box").Add<Box>();
    box.Place(Align::bottom_left, corner);
    box.size = size;
    return box.Owner();
  }

  Rect RectOf(Object& object) {
    ui.Layout();
    return Box::Of(object).ScreenRect();
  }

  void Tap(Vec2 point) {
    input.Press(0, point);
    input.Release(0, point);
    Frames(2);
  }

  // Moves in ten frames, and rests for `holdFrames` before letting go.
  void Drag(Vec2 from, Vec2 to, int holdFrames = 30) {
    input.Press(0, from);
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
      input.Move(0, Lerp(from, to, step / 10.f));
      Frames(1);
    }
    Frames(holdFrames);
    input.Release(0, to);
    Frames(1);
  }

  Assets assets;
  Platform platform;
  Screen screen{1920, 1080};
  Input input;
  Ui ui;
  Object& canvas = scene.AddChild("Canvas");
};

}  // namespace wk
