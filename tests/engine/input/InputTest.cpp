/*
 * Feeds raw presses and moves to an Input and checks what each BeginFrame() then shows of them.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace wk {

TEST(Input, GesturesFedWithinOneFrameShowEveryPhase) {
  Input input;
  input.Press(0, {10, 10});
  input.Move(0, {15, 10});
  input.Move(0, {30, 10});
  input.Release(0, {30, 10});
  input.Press(0, {5, 5});
  input.Release(0, {5, 5});

  using enum TouchPhase;
  // The moves to 15 and 30 merge into one of 20, but a change of phase takes a frame of its own,
  // so the second tap waits until the first gesture has ended.
  const std::pair<TouchPhase, float> expected[] = {{began, 0}, {moved, 20}, {ended, 0}, {began, 0}, {ended, 0}};
  for (const auto& [phase, deltaX] : expected) {
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.FirstTouch()->phase, phase);
    EXPECT_EQ(input.FirstTouch()->delta.x, deltaX);
  }
  input.BeginFrame();
  EXPECT_EQ(input.FirstTouch(), nullptr);
}

TEST(Input, HoveringMovesThePointerAndKeysLastOneFrame) {
  Input input;
  input.Move(Input::kMouse, {7, 8});
  input.PressKey(Key::escape);
  input.BeginFrame();
  // No button is down, so the move makes no touch.
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_EQ(input.Pointer(), Vec2(7, 8));
  EXPECT_TRUE(input.Pressed(Key::escape));
  input.BeginFrame();
  EXPECT_FALSE(input.Pressed(Key::escape));
}

}  // namespace wk
