/*
 * Bakes small SVG drawings into assets, draws them through a DrawList and checks single pixels of
 * the resulting Screenshot. The fixture bakes the common drawings and resets the list to the size
 * of the screen; a test that draws several pictures resets the list again before each. The
 * coordinates of the list and the screenshot have y running upward, against that of SVG. Some
 * tests also count draw calls or triangles, to see what was batched or skipped.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rig.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BakedContent.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

constexpr Color kBlack{0, 0, 0}, kWhite{1, 1, 1}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Looks, color, fmt::format("looks like {} {} {}", color.r, color.g, color.b)) {
  *result_listener << fmt::format("is {} {} {}", arg.r, arg.g, arg.b);
  // The largest difference of the three channels decides; 0.03 is between 7 and 8 steps of 255,
  // which leaves room for rounding.
  return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.03f;
}

// From SVG source to the pixels of a 128-pixel screen.
class Drawing : public WorldTest {
 protected:
  Drawing() {
    content.Draw("white", "viewBox='-16 -16 32 32'", "<rect x='-16' y='-16' width='32' height='32' fill='#fff'/>");
    content.Draw("flag", "viewBox='-10 -40 50 60'",
                 "<rect y='-20' width='20' height='10' fill='red'/><rect y='-10' width='20' height='10' fill='blue'/>");
    content.Draw("frame", "viewBox='0 0 24 24' data-slice='8 8 8 8'",
                 "<path d='M0 0h24v24H0z' fill='red'/><path d='M6 6h12v12H6z' fill='blue'/>");
    content.Draw("disc", "viewBox='-20 -20 40 40'", "<circle r='17' fill='#fff'/>");
    content.Draw("far/tree", "viewBox='0 0 8 12'", "<circle r='4'/>");
    content.Draw("imp", "viewBox='-20 -40 40 40' data-rig='biped'",
                 "<g id='glow' data-pivot='10 -30' data-parent='body' data-alpha='0' display='none' data-blend='add'>"
                 "<rect x='10' y='-40' width='10' height='10' fill='#0f0'/></g>"
                 "<g id='body'><rect x='-20' y='-40' width='40' height='40' fill='red'/></g>"
                 "<g id='hit' data-pivot='0 -20'/>");
    // The members already exist when this body runs, so assets was given its folder before the
    // drawings were baked into it.
    EXPECT_THAT(content.Bake(), testing::IsEmpty());
    list.Reset(screen.Size());
  }

  static Affine At(Vec2 position) { return Affine::Of(position, 0, {1, 1}); }

  BakedContent content;
  // Declared after content, whose folder it needs on construction.
  Assets assets{content.folders.build / "assets"};
  Screen screen{128, 128};
  DrawList list;
};

TEST_F(Drawing, SpritesStandUprightOnTheirPivotsAndSlicesKeepTheirBorders) {
  // The SVG origin, measured from the left and bottom edges of the view box: 0 - -10 = 10 and 20 -
  // 0 = 20.
  EXPECT_EQ(Sprite("flag").Pivot(), Vec2(10, 20));
  list.AddSprite("flag", At({10, 100}));
  // The blue begins 6 pixels from the edge, within the border of 8 that is not stretched. Were the
  // whole picture stretched to 120, it would begin at 30, and the pixel at 8 would be red.
  list.AddSliced("frame", {{0, 0}, {120, 60}}, {});
  const Vec2 leftHalf[] = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
  list.AddCutOut("white", leftHalf, {{80, 80}, {120, 120}}, {}, kGreen);
  EXPECT_EQ(list.DrawCalls(), 1);

  const Screenshot shot = Screenshot::Of(list);
  const std::tuple<int, int, Color> expected[] = {
      {12, 102, kBlue}, {28, 118, kRed},  {8, 102, kBlack}, {12, 122, kBlack}, {0, 0, kRed},     {4, 30, kRed},
      {8, 30, kBlue},   {111, 51, kBlue}, {119, 59, kRed},  {98, 90, kGreen},  {102, 90, kBlack}};
  for (const auto& [x, y, color] : expected) EXPECT_THAT(shot.At(x, y), Looks(color)) << x << ", " << y;
}

TEST_F(Drawing, EdgesLeaveNoFringeAndNoSeamAtAnyScale) {
  for (const float scale : {0.2f, 0.45f, 1.3f}) {
    list.Reset(screen.Size());
    // The tiles stand edge to edge at widths that are mostly fractions of a pixel; 30 of them span
    // the screen even at the smallest scale, with 192 pixels.
    for (int tile = 0; tile < 30; ++tile) list.AddSprite("white", Affine::Of({tile * 32 * scale, 9}, 0, Vec2(scale)));
    list.AddRect({{0, 20}, {128, 128}}, {}, kWhite);
    // White on white, so that any dark edge of the turned disc shows.
    list.AddSprite("disc", Affine::Of({64, 80}, 30, Vec2(scale)));
    const Screenshot shot = Screenshot::Of(list);
    for (int x = 0; x < 128; ++x) {
      ASSERT_THAT(shot.At(x, 9), Looks(kWhite)) << "a seam at " << x << ", scale " << scale;
      ASSERT_THAT(shot.At(x, 80), Looks(kWhite)) << "a fringe at " << x << ", scale " << scale;
    }
  }
}

TEST_F(Drawing, BlendsClipsGreysBlursAndGrades) {
  list.AddRect({{0, 0}, {64, 128}}, {}, kRed);
  list.Blur({{0, 100}, {128, 128}});
  list.blend = Blend::additive;
  list.PushClip({{0, 0}, {20, 20}});
  // Clips intersect: what is left runs from 10 to 20 across and from 0 to 20 up. Green added to
  // the red there gives yellow, and the pixels at 5 and 25 stay red.
  list.PushClip({{10, 0}, {90, 90}});
  list.AddRect(screen.Bounds(), {}, kGreen);
  list.PopClip();
  list.PopClip();
  list.blend = Blend::normal;
  // Applies to what is added from here on: the yellow keeps its colour, while the green turns to a
  // grey of its brightness, 0.59.
  list.saturation = 0;
  list.AddRect({{100, 0}, {128, 20}}, {}, kGreen);

  Screenshot shot = Screenshot::Of(list);
  EXPECT_THAT(shot.At(15, 10), Looks(Color{1, 1, 0}));
  EXPECT_THAT(shot.At(5, 10), Looks(kRed));
  EXPECT_THAT(shot.At(25, 10), Looks(kRed));
  EXPECT_THAT(shot.At(110, 10), Looks(Color{0.59f, 0.59f, 0.59f}));
  // Just right of the red's edge at 64, so any red here was spread by the blur; the pixel at 90
  // lies outside the blurred strip.
  EXPECT_GT(shot.At(65, 110).r, 0.1f);
  EXPECT_THAT(shot.At(65, 90), Looks(kBlack));

  list.Reset(screen.Size());
  list.background = {0.5f, 0.5f, 0.5f};
  list.Grade({1.5f, 1, 0.5f}, kBlack);
  shot = Screenshot::Of(list);
  // The background times the tint: 0.5 * 1.5, 0.5 * 1 and 0.5 * 0.5. Towards the corners the grade
  // fades to the second colour.
  EXPECT_THAT(shot.At(64, 64), Looks(Color{0.75f, 0.5f, 0.25f}));
  EXPECT_THAT(shot.At(0, 0), Looks(kBlack));
}

TEST_F(Drawing, WhatLiesUnderAFullBlurKeepsItsPlaceAndWhatLiesOverItStaysSharp) {
  const Rect whole{{0, 0}, {800, 600}};
  list.Reset(whole.max);
  list.PushClip({{400, 300}, whole.max});
  list.AddRect(whole, {}, kRed);
  list.PopClip();
  for (int stacked = 0; stacked < 2; ++stacked) list.Blur(whole);
  list.AddRect({{101, 101}, {102, 102}}, {}, kGreen);

  const Screenshot shot = Screenshot::Of(list);
  EXPECT_THAT(shot.At(600, 450), Looks(kRed));
  EXPECT_THAT(shot.At(300, 450), Looks(kBlack));
  // The middle of the blurred edge stays where the sharp one was, at about half red, even after
  // two blurs.
  EXPECT_NEAR(shot.At(400, 450).r, 0.5f, 0.1f);
  EXPECT_THAT(shot.At(101, 101), Looks(kGreen));
  EXPECT_THAT(shot.At(100, 101), Looks(kBlack));
}

TEST_F(Drawing, ARigIsCutIntoPartsThatTurnOnTheirJoints) {
  const Rig& rig = *Rig::Find("imp");
  const Rig::Part& glow = rig.parts.at(0);
  EXPECT_EQ(rig.clipSet, "biped");
  // The parent comes later in the source than the part that names it, so it has to be found by
  // name across the whole rig.
  EXPECT_EQ(glow.parent, rig.IndexOf("body"));
  EXPECT_EQ(glow.pivot, Vec2(10, 30));
  EXPECT_EQ(glow.alpha, 0);
  EXPECT_EQ(glow.blend, Blend::additive);
  // A group without shapes remains as a part, with its pivot but no sprite.
  EXPECT_FALSE(rig.parts.at(2).sprite);

  list.AddSprite(glow.sprite, At({50, 50}));
  const Screenshot shot = Screenshot::Of(list);
  // The square begins at its own pivot, so it fills 50 to 60 from the point where it is placed,
  // and nothing lies before that.
  EXPECT_THAT(shot.At(55, 55), Looks(kGreen));
  EXPECT_THAT(shot.At(45, 45), Looks(kBlack));
}

TEST_F(Drawing, AMissingSpriteIsOneFaultAndAppearsWithItsBundle) {
  const Sprite tree = "far/tree";
  // Asking whether a sprite exists logs nothing; drawing it does, once for both attempts.
  EXPECT_FALSE(tree.Exists());
  EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
  list.AddSprite(tree, {});
  list.AddSprite(tree, {});
  EXPECT_EQ(list.TriangleCount(), 0);
  EXPECT_EQ(log.TakeFaults().size(), 1u);

  assets.Mount("extra", Bundle::FromFile(content.folders.build / "bundles/extra"));
  // The same Sprite value finds its picture after the mount, with no need to make it anew.
  EXPECT_EQ(tree.Size(), Vec2(8, 12));
  list.AddSprite(tree, {});
  EXPECT_EQ(list.TriangleCount(), 2);
}

TEST_F(Drawing, TheCameraSortsByLayerOrderAndAgeAndSkipsWhatItCannotSee) {
  Camera& camera = scene.AddChild("camera").Add<Camera>();
  camera.Owner().localPosition = {10, 0};
  camera.orthographicSize = 1;
  // The size is half the height of the view: on a square screen, the lower right corner lies 1
  // right of and 1 below the camera at 10, 0.
  EXPECT_EQ(camera.ScreenToWorld({128, 0}), Vec2(11, -1));

  const auto place = [&](Color color, float x) -> SpriteRenderer& {
    SpriteRenderer& renderer = scene.AddChild("square").Add<SpriteRenderer>("white");
    renderer.Owner().localPosition = {x, 0};
    renderer.color = color;
    return renderer;
  };
  const auto middle = [&] {
    list.Reset(screen.Size());
    Camera::DrawMain(list);
    return Screenshot::Of(list).At(64, 64);
  };
  SpriteRenderer &red = place(kRed, 10), &green = place(kGreen, 10);
  place(kBlue, 0);
  // Switching a renderer off and on does not make it younger, so green, placed later, stays on
  // top.
  red.SetEnabled(false);
  red.SetEnabled(true);
  EXPECT_THAT(middle(), Looks(kGreen));
  // Two triangles for each of the two squares in view; the blue one at 0 is skipped.
  EXPECT_EQ(list.TriangleCount(), 4);
  red.sortingOrder = 1;
  EXPECT_THAT(middle(), Looks(kRed));
  green.sortingLayer = 1;
  EXPECT_THAT(middle(), Looks(kGreen));
  green.Owner().SetActive(false);
  EXPECT_THAT(middle(), Looks(kRed));
}

TEST_F(Drawing, FillsConcaveShapesAndDashesLines) {
  const Vec2 cup[] = {{10, 10}, {10, 60}, {30, 60}, {30, 30}, {70, 30}, {70, 60}, {90, 60}, {90, 10}, {50, 10}};
  // Half transparent, so that triangles that overlap would show as a brighter patch.
  DrawPolygon(list, cup, Triangulate(cup), kRed.WithAlpha(0.5f), {});
  // The repeated point makes a segment of no length, which must not upset the dashes: 20 on and 20
  // off, counted from the start.
  const Vec2 line[] = {{0, 100}, {50, 100}, {50, 100}, {128, 100}};
  Stroke stroke = Stroke::Even(6, kGreen);
  stroke.dash = stroke.gap = 20;
  DrawLine(list, line, false, stroke, {});

  const Screenshot shot = Screenshot::Of(list);
  for (int x = 12; x < 88; ++x) ASSERT_THAT(shot.At(x, 20), Looks(kRed * 0.5f)) << x;
  EXPECT_THAT(shot.At(50, 45), Looks(kBlack));
  for (int x = 5; x < 128; x += 10) EXPECT_THAT(shot.At(x, 101), Looks(x % 40 < 20 ? kGreen : kBlack)) << x;
  // The line is 6 wide and so reaches 3 to either side of 100.
  EXPECT_THAT(shot.At(5, 104), Looks(kBlack));
}

TEST_F(Drawing, AFullAtlasStartsAfreshWithWhatIsStillDrawn) {
  constexpr int kSheets = 24;
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    // Neighbouring sheets differ by 10 of 255 in red, about 0.039, more than Looks() forgives, so
    // a stale sheet in place of the new one would fail.
    content.Draw(fmt::format("sheet-{}", sheet), "viewBox='0 0 680 680' data-scale='1'",
                 fmt::format("<rect width='680' height='680' fill='rgb({},0,0)'/>", sheet * 10));
  }
  content.Bake();
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    list.Reset(screen.Size());
    list.AddSprite(fmt::format("sheet-{}", sheet), At({0, 128}));
    // Drawn in every round, so it has to be present again after the atlas has started afresh.
    list.AddSprite("flag", At({10, 10}));
    const Screenshot shot = Screenshot::Of(list);
    ASSERT_THAT(shot.At(100, 100), Looks(Color{sheet * 10 / 255.f, 0, 0}));
    ASSERT_THAT(shot.At(15, 15), Looks(kBlue));
  }
  EXPECT_EQ(list.DrawCalls(), 1);
}

}  // namespace
}  // namespace wk
