/*
 * Checks how a height becomes a sorting order, and that Snap moves an object only before play.
 */
#include "frame/SortOrder.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Snap.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using Placement = WorldTest;

TEST_F(Placement, HigherObjectsSortFurtherBackAndOnlyMovingOnesFollow) {
  const auto stand = [&](float y, bool moving, float offset) -> SpriteRenderer& {
    Object& object = scene.AddChild("tree");
    object.localPosition = {0, y};
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
    object.Add<SortOrder>(moving, offset);
    return renderer;
  };
  SpriteRenderer &still = stand(2.25f, false, 0), &moving = stand(2.25f, true, 0.5f);
  // The order is -10 * (y + offset), with halves going to the even number: 2.25 gives -22.5 and so
  // -22, while 2.25 + 0.5 gives -27.5 and so -28.
  EXPECT_EQ(still.sortingOrder, -22);
  EXPECT_EQ(moving.sortingOrder, -28);

  still.Owner().localPosition.y = moving.Owner().localPosition.y = -1.5f;
  RunFor(0.1);
  EXPECT_EQ(still.sortingOrder, -22);
  EXPECT_EQ(moving.sortingOrder, 10);
}

TEST_F(Placement, SnapsToTheGridOnlyBeforePlay) {
  // The callback sets the object up before play begins, so snapping works here. The same call
  // further down leaves the position alone.
  Object& rock = scene.AddChild("rock", [](Object& object) {
    object.localPosition = {3.125f, -0.7f};
    object.Add<Snap>().SnapPosition();
  });
  EXPECT_EQ(rock.Position(), Vec2(2.5f, -0.625f));

  rock.localPosition = {1, 1};
  rock.Require<Snap>().SnapPosition();
  EXPECT_EQ(rock.Position(), Vec2(1, 1));
}

}  // namespace
}  // namespace wk
