/*
 * Places named triggers in a world, moves or removes them, and compares the enters and exits
 * reported by the next frame. Reports gather in one list, in the order the events fire, and are
 * emptied at each reading. Point, circle and ray queries are asked directly, without running a
 * frame. Overlap of outlines is checked against a slower method on random placements.
 */
#include "engine/triggers/Triggers.h"

#include <gmock/gmock.h>

#include "support/WorldTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggersTest : public WorldTest {
 protected:
  // The tag serves as the layer too. A trigger with an empty watch list reports nothing, so
  // enemies add no entries of their own.
  Object& Place(std::string name, Vec2 position, Outline outline, std::string tag, std::string watches = {}) {
    return scene.AddChild(std::move(name), [&](Object& object) {
      object.localPosition = position;
      Trigger& trigger = object.Add<Trigger>(outline);
      trigger.layer = trigger.tag = tag;
      trigger.watches = watches;
      trigger.onEnter.Add([this](Trigger& other) { reports.push_back("+" + other.Owner().name); });
      trigger.onExit.Add([this](Trigger& other) { reports.push_back("-" + other.Owner().name); });
    });
  }
  Object& Enemy(std::string name, Vec2 position) { return Place(name, position, Outline::Box({1, 1}), "enemy"); }
  std::vector<std::string> AfterAFrame() {
    Frames(1);
    // Taking the list leaves an empty one, so the next call sees only newer events.
    return std::exchange(reports, {});
  }

  Triggers triggers;
  std::vector<std::string> reports;
};

TEST_F(TriggersTest, EveryEnterGetsOneExitHoweverTheContactEnds) {
  // Scaled by two, the ellipse reaches 4 across and 2 up. Enemy "a" is 1 wide, so at 4.4 its left
  // edge is at 3.9, inside, and at 4.6 it is at 4.1, outside.
  Object& tower = Place("tower", {0, 0}, Outline::Ellipse({2, 1}), "", "enemy");
  tower.localScale = {2, 2};
  Object& a = Enemy("a", {4.4f, 0});
  Object& b = Enemy("b", {0, 1});
  Object& c = Enemy("c", {-1, 0});
  // Its nearest corner, (3.4, 1.5), is within the ellipse's bounding box but outside the curve:
  // 0.72 + 0.56 is more than 1.
  Enemy("in the box's corner only", {3.9f, 2});
  Place("other tag", {0, 0}, Outline::Circle(1), "castle");
  EXPECT_THAT(AfterAFrame(), ElementsAre("+a", "+b", "+c"));
  EXPECT_THAT(AfterAFrame(), IsEmpty());

  a.localPosition.x = 4.6f;
  b.SetActive(false);
  b.SetActive(true);
  c.Destroy();
  // Switching "b" off reports its exit at once, ahead of the frame's own findings. Its return
  // counts as a new enter, and the destroyed "c" leaves last.
  EXPECT_THAT(AfterAFrame(), ElementsAre("-b", "-a", "+b", "-c"));
  tower.Destroy();
  EXPECT_THAT(AfterAFrame(), ElementsAre("-b"));
}

TEST_F(TriggersTest, AFastProjectileHitsWhatItLeapsOverAndOnlyUntilItIsSpent) {
  Enemy("a", {5, 0});
  Enemy("b", {7, 0});
  Object& arrow = Place("arrow", {0, 0}, Outline::Circle(0.1f), "", "enemy");
  arrow.Require<Trigger>().fast = true;
  // This handler is added after the reporting one, so "+a" is noted before the arrow goes
  // inactive. The sweep from 0 to 20 also crosses "b", but the spent arrow must not report it.
  arrow.Require<Trigger>().onEnter.Add([&] { arrow.SetActive(false); });
  arrow.localPosition.x = 20;
  EXPECT_THAT(AfterAFrame(), ElementsAre("+a", "-a"));
}

TEST_F(TriggersTest, QueriesRespectLayersAndConcaveOutlines) {
  // The outline is a bar 1 high with an upright from x = 3 to 4, so (2, 2) lies in the empty
  // notch. A circle of radius 1 at x = 1.5 is 1.5 away from both arms; at 2.1 it is 0.9 from the
  // upright.
  Object& hook = Place("hook", {0, 0}, Outline::Polygon({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {0, 1}}), "tile");
  Place("range", {10, 0}, Outline::Ellipse({4, 2}), "range");
  EXPECT_EQ(triggers.At({3.5f, 3}, "tile"), hook.Get<Trigger>());
  EXPECT_EQ(triggers.At({2, 2}, "tile"), nullptr);
  EXPECT_EQ(triggers.At({3.5f, 3}, "range"), nullptr);
  EXPECT_EQ(triggers.InCircle({1.5f, 2.5f}, 1), nullptr);
  EXPECT_EQ(triggers.InCircle({2.1f, 2.5f}, 1), hook.Get<Trigger>());
  // The direction's length does not matter, only the distance given: 5 down from y = 9 ends at 4,
  // short of the ellipse's top at 2.
  EXPECT_LT(Distance(triggers.Ray({10, 9}, {0, -3}, 150, "range").value(), {10, 2}), 1e-3f);
  EXPECT_LT(Distance(triggers.Ray({0, 2}, {1, 0}, 150, "tile").value(), {3, 2}), 1e-3f);
  EXPECT_FALSE(triggers.Ray({10, 9}, {0, -1}, 5, "range"));
}

// Two convex areas overlap exactly when one holds a point of the other's edge.
TEST(Outline, OverlapAgreesWithSamplingTheEdges) {
  RandomSource random(7);
  const auto anywhere = [&] {
    return Affine::Of(random.InsideUnitCircle() * 4.f, random.Range(0, 2) * random.Range(0.f, 360.f),
                      {random.Range(0.3f, 3.f), random.Range(0.3f, 3.f)});
  };
  const Outline circle = Outline::Circle(1), square = Outline::Box({2, 2});
  const auto edgeEnters = [](const Outline& outline, const Affine& place, const PlacedOutline& other) {
    for (float angle = 0; angle < 360; angle += 0.25f) {
      Vec2 point = DirectionOf(angle);
      // Dividing by the larger coordinate moves a point of the unit circle onto the edge of the 2
      // by 2 square, so 45 degrees gives the corner (1, 1).
      if (outline.kind == Outline::Kind::box) point /= std::max(std::abs(point.x), std::abs(point.y));
      if (other.Contains(place.Point(point))) return true;
    }
    return false;
  };
  for (int i = 0; i < 1000; ++i) {
    // The two remainders bring up all four pairings of circle and square.
    const Outline &first = i % 2 ? circle : square, &second = i % 3 ? circle : square;
    const Affine here = anywhere(), there = anywhere();
    const PlacedOutline a(first, here), b(second, there);
    // Both directions are needed: when one area lies wholly inside the other, only the inner one's
    // edge enters.
    ASSERT_EQ(a.Overlaps(b), edgeEnters(first, here, b) || edgeEnters(second, there, a)) << i;
  }
}

}  // namespace
}  // namespace wk
