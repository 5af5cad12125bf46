/*
 * Checks how an animator picks clips by flags and triggers, blends them and applies their tracks
 * to a small tree of objects. The clips are parsed from text in the fixture, and time advances by
 * simulated frames. Separate tests cover the curve's shape and the parser's error messages.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/records/Shape.h"
#include "engine/ui/Widget.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

class AnimatorTest : public WorldTest {
 protected:
  // The door is moved before the animator is added, because tracks shift an object from its
  // resting place: x: 50 leads from 100 towards 150.
  AnimatorTest() {
    door.localPosition = {100, 0};
    animator = window.Add<Animator>(clips);
  }

  const ClipSet clips = ClipSet::Parse(R"(
open: {when: enabled, tracks: {root: {alpha: [[0, 0], [1, 1]], ease: linear}}}
shut: {unless: enabled, fade: 1, tracks: {door: {x: 50}}}
knock: {trigger: hit, length: 0.5, next: open, tracks: {door: {active: [[0, 0], [0.5, 1]]}}}
lift: {layer: 1, tracks: {door: {y: 10}}}
)",
                                       "test.yaml");
  Object& window = scene.AddChild("window");
  Object& door = window.AddChild("door");
  Handle<Animator> animator;
};

TEST_F(AnimatorTest, FlagsAndTriggersChooseStatesEvenInAPause) {
  // Game time stands still, so the progress seen below shows that the animator does not follow the
  // time scale.
  Time::scale = 0;
  EXPECT_EQ(window.Require<CanvasGroup>().alpha, 0);
  RunFor(0.5);
  animator->SetFlag("enabled", true);
  Frames(1);
  // Half a second and one frame into a one-second clip gives about 0.52. Setting the flag did not
  // restart the clip.
  EXPECT_NEAR(window.Require<CanvasGroup>().alpha, 0.52f, 0.01f) << "the state it is in goes on";

  animator->SetTrigger("hit");
  Frames(1);
  EXPECT_FALSE(door.ActiveSelf());
  // Longer than knock's 0.5 seconds, so its "next" has already led back to open.
  RunFor(0.6);
  EXPECT_TRUE(door.ActiveSelf());
  EXPECT_EQ(animator->State(), "open");

  animator->SetFlag("enabled", false);
  RunFor(0.5);
  // Halfway through the one-second fade the door is between its resting 100 and the full 150.
  EXPECT_THAT(door.localPosition.x, testing::AllOf(testing::Gt(110), testing::Lt(149)));
  window.SetActive(false);
  window.SetActive(true);
  // Switching the window off and on starts over from open and puts the door back, even though the
  // flag is off.
  EXPECT_EQ(animator->State(), "open");
  EXPECT_NEAR(door.localPosition.x, 100, 1e-3f);
}

TEST_F(AnimatorTest, AFrozenPoseFollowsAValueAndLayersAddByWeight) {
  animator->speed = 0;
  animator->Play("open", 0.25f);
  animator->SetLayerWeight(1, 0.5f);
  RunFor(1);
  EXPECT_FLOAT_EQ(window.Require<CanvasGroup>().alpha, 0.25f);
  // Half the weight of a layer that lifts by 10 gives 5.
  EXPECT_FLOAT_EQ(door.localPosition.y, 5);
}

TEST(ClipSet, ASmoothCurveNeverOvershootsItsKeys) {
  // A steep rise followed by a nearly flat stretch is where an ordinary smooth spline would swing
  // above 10.
  const Curve curve{{{0, 0}, {0.1f, 9}, {0.9f, 10}, {1, 0}}};
  for (float t = 0; t <= 1; t += 0.01f) EXPECT_THAT(curve.At(t, 0), testing::AllOf(testing::Ge(0), testing::Le(10)));
}

TEST(ClipSet, AMistakeNamesItsLine) {
  for (const char* mistake : {"b: {lenght: 1}", "b: {like: c}", "b: {next: c}", "b: {tracks: {arm: {spin: 1}}}",
                              "b: {tracks: {arm: {x: [[0.5, 0], [0.5, 1]]}}}", "b: {length: 0}"}) {
    EXPECT_THAT([&] { ClipSet::Parse(std::string("a: {length: 1}\n") + mistake, "set.yaml"); },
                testing::ThrowsMessage<RecordError>(testing::StartsWith("set.yaml:2:")))
        << mistake;
  }
}

}  // namespace
}  // namespace wk
