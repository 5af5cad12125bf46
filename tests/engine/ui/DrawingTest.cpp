/*
 * Renders the world and the UI into a draw list, turns that into a screenshot and judges the
 * picture by its pixels. Most tests reduce the picture to four characters, one for each quarter of
 * a small screen. Each such reading lays out the UI and resets the list first, so a test can
 * change a component and simply look again.
 */
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace wk {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  // LitQuarters counts from the centre of this size, (96, 54), so the two must change together.
  UiDrawingTest() { screen.Resize(192, 108); }

  // For each quarter of the screen, clockwise from the upper right: '#' if anything is lit well inside it.
  std::string LitQuarters() {
    ui.Layout();
    list.Reset(screen.Size());
    // The world's origin falls on the screen's centre, at 64 pixels a unit.
    WorldRenderer::DrawAll(list, Affine::Of(screen.Size() / 2.f, 0, {64, 64}));
    ui.Draw(list);
    const Screenshot shot = Screenshot::Of(list);
    std::string lit;
    for (const auto& [sideX, sideY] : {std::pair{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}) {
      lit += '.';
      // Starting 4 pixels from the centre lines keeps an edge that runs along them from lighting
      // the next quarter.
      for (int x = 4; x < 50; ++x) {
        for (int y = 4; y < 50; ++y) {
          if (shot.At(96 + sideX * x, 54 + sideY * y).r > 0.5f) lit.back() = '#';
        }
      }
    }
    return lit;
  }

  DrawList list;
};

TEST_F(UiDrawingTest, FilledImagesShowTheRightPart) {
  Image& image = canvas.AddChild("Image").Add<Image>();
  image.sprite = "ui/circle";
  using enum Image::Fill;
  // With the quarters in clockwise order, "..##" is the left half and ".##." the lower one. A
  // radial fill starts at the top and runs clockwise, so 0.75 leaves the upper left dark;
  // reversed, 0.2 stays within that quarter.
  const struct {
    Image::Fill fill;
    float amount;
    bool reversed;
    const char* lit;
  } cases[] = {{horizontal, 0.5f, false, "..##"}, {horizontal, 0.5f, true, "##.."}, {vertical, 0.5f, false, ".##."},
               {radial, 0.75f, false, "###."},    {radial, 0.2f, true, "...#"},     {radial, 0, false, "...."}};
  for (const auto& test : cases) {
    image.fill = test.fill;
    image.fillAmount = test.amount;
    image.fillReversed = test.reversed;
    EXPECT_EQ(LitQuarters(), test.lit);
  }
}

// The first glyph of a page lies against its white square.
TEST_F(UiDrawingTest, AGlyphsEdgeShowsNothingOfItsNeighbourOnThePage) {
  const GlyphAtlas::Picture& glyph = GlyphAtlas::Get().Find(Font::bold, U'o', 12, 0);
  list.Reset(screen.Size());
  // The glyph is stretched over the whole screen, so light sampled from beyond its edge would show
  // in the corner, where an "o" is blank.
  list.AddQuad(glyph.texture, screen.Bounds(), glyph.uv, {}, {});
  const Screenshot shot = Screenshot::Of(list);
  EXPECT_LT(shot.At(0, shot.height - 1).r, 0.05f);
}

TEST_F(UiDrawingTest, WorldTextHangsFromItsAlignedPoint) {
  TextRenderer& text = scene.AddChild("Damage").Add<TextRenderer>();
  text.text = "120";
  EXPECT_EQ(LitQuarters(), "####");
  text.style.align = Align::top_left;
  // The text's upper left corner is now at the origin, so all of it falls in the lower right
  // quarter.
  EXPECT_EQ(LitQuarters(), ".#..");
}

TEST_F(UiDrawingTest, TextSharesTheSpritesBatchAndOutlivesAFullAtlas) {
  scene.AddChild("Damage").Add<TextRenderer>().text = "120";
  Image& speck = canvas.AddChild("Speck").Add<Image>();
  speck.sprite = "ui/circle";
  // Black and faint, the speck lights nothing but puts a sprite beside the text in the list.
  speck.color = {0, 0, 0, 0.1f};
  EXPECT_EQ(LitQuarters(), "####");

  Atlas& atlas = Atlas::Shared();
  // Large reservations fill the atlas until its generation changes. The text must then be drawn as
  // before, still in one call with the sprite.
  for (const int generation = atlas.Generation(); atlas.Generation() == generation; list.Reset(screen.Size())) {
    atlas.Reserve(2000, 2000);
  }
  EXPECT_EQ(LitQuarters(), "####");
  EXPECT_EQ(list.DrawCalls(), 1);
}

}  // namespace
}  // namespace wk
