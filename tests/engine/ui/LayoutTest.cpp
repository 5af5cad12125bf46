/*
 * Builds small trees of boxes and compares their rectangles on the screen with sums worked out by
 * hand. Most tests start from a layout group with a gap of 10 and a padding of 20, which the
 * expected numbers rely on. Coordinates start at the lower left, so the first item of a column or
 * grid has the highest y.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace wk {
namespace {

class LayoutTest : public UiTest {
 protected:
  LayoutGroup& Group(LayoutGroup::Kind kind, Vec2 size) {
    LayoutGroup& group = Place(canvas, {0, 0}, size).Add<LayoutGroup>();
    group.kind = kind;
    group.spacing = {10, 10};
    group.padding = 20;
    return group;
  }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndAnimationAddsOnTop) {
  Box& panel = canvas.AddChild("Panel").Add<Box>();
  // The margins run left, top, right, bottom: on 1920 by 1080 the panel's upper right corner is
  // (1890, 1060).
  panel.Fill({10, 20, 30, 40});
  Object& corner = Place(panel.Owner(), {0, 0}, {100, 50});
  Box::Of(corner).Place(Align::top_right, {-10, -10});
  EXPECT_EQ(RectOf(corner), (Rect{{1780, 1000}, {1880, 1050}}));

  // Half the height halves every measure, so the margins become 5, 10, 15 and 20. The shift of
  // -100 moves the corner box 50 pixels, and its scale doubles it about its upper right corner,
  // giving 100 by 50.
  screen.Resize(1200, 540);
  corner.localPosition = {-100, 0};
  corner.localScale = {2, 2};
  EXPECT_EQ(RectOf(panel.Owner()), (Rect{{5, 20}, {1185, 530}}));
  EXPECT_EQ(RectOf(corner), (Rect{{1030, 475}, {1130, 525}}));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsHiddenChildren) {
  Object& row = Group(LayoutGroup::Kind::row, {560, 140}).Owner();
  Object& fixed = Place(row, {0, 0}, {100, 40});
  Place(row, {0, 0}, {999, 40}).SetActive(false);
  Object& small = Place(row, {0, 0}, {kFit, kFit});
  Object& large = Place(row, {0, 0}, {kFit, kFit});
  Box::Of(small).grow = 1;
  Box::Of(large).grow = 3;
  // Of 560, padding takes 40, the fixed child 100 and two gaps 20. The remaining 400 is split 1 to
  // 3 into 100 and 300. The hidden child takes neither room nor a gap. Children without a height
  // fill the inner 100, while the fixed one is centred in it.
  EXPECT_EQ(RectOf(fixed), (Rect{{20, 50}, {120, 90}}));
  EXPECT_EQ(RectOf(small), (Rect{{130, 20}, {230, 120}}));
  EXPECT_EQ(RectOf(large), (Rect{{240, 20}, {540, 120}}));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextInOnePass) {
  Object& column = Group(LayoutGroup::Kind::column, {240, kFit}).Owner();
  Object& row = Place(column, {0, 0}, {kFit, kFit});
  row.Add<LayoutGroup>();
  Place(row, {0, 0}, {100, 10});
  Text& text = Place(row, {0, 0}, {kFit, kFit}).Add<Text>();
  text.style.size = 25;
  text.text = "tower tower tower";
  Object& last = Place(column, {0, 0}, {50, 50});

  // The text's height depends on the width its row leaves it, and the column's height on that
  // text, yet one call must settle both.
  Box::Of(column).LayoutNow();
  EXPECT_EQ(text.Laid().lines, 3);
  EXPECT_FLOAT_EQ(Box::Of(column).Size().y, 20 + 90 + 10 + 50 + 20);
  EXPECT_NEAR(RectOf(last).min.y, 20, 0.01);
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheTop) {
  Object& grid = Group(LayoutGroup::Kind::grid, {360, kFit}).Owner();
  for (int i = 0; i < 4; ++i) Place(grid, {0, 0}, {1, 1});
  // The inner width of 320 holds three cells of 100 with two gaps of 10, whatever size the
  // children ask for. The fourth child starts a second row, below the first.
  EXPECT_EQ(RectOf(grid.Child(2)), (Rect{{240, 130}, {340, 230}}));
  EXPECT_EQ(RectOf(grid.Child(3)), (Rect{{20, 20}, {120, 120}}));
}

TEST_F(LayoutTest, AnAspectFitterFitsOrCovers) {
  Object& picture = canvas.AddChild("Picture");
  picture.Add<Box>();
  AspectFitter& fitter = picture.Add<AspectFitter>();
  Object& inner = picture.AddChild("Inner");
  // A square fitted into 1920 by 1080 has sides of 1080 and 420 left over on each side. Covering
  // takes sides of 1920 and runs 420 past the top and bottom.
  EXPECT_EQ(RectOf(inner), (Rect{{420, 0}, {1500, 1080}}));
  fitter.cover = true;
  EXPECT_EQ(RectOf(inner), (Rect{{0, -420}, {1920, 1500}}));
}

}  // namespace
}  // namespace wk
