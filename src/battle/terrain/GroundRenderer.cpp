/*
 * Paints the terrain into one texture on the first draw, in strips that may run in parallel, and
 * afterwards only maps that texture onto the visible part of the world.
 */
#include "battle/terrain/GroundRenderer.h"

#include <algorithm>
#include <future>

#include "battle/terrain/GroundPainter.h"
#include "battle/units/BattleLayers.h"
#include "engine/render/DrawList.h"

namespace wk {
namespace {

// Large maps are seen from further away, and are painted more coarsely.
constexpr int kWidestPicture = 3072;
constexpr int kStrips = 8;

}  // namespace

GroundRenderer::GroundRenderer(Terrain terrain, BiomeSetting biome, const Rect& area)
    : terrain_(std::move(terrain)), biome_(std::move(biome)), area_(area) {
  sortingLayer = SortingLayer::ground;
}

void GroundRenderer::Paint() {
  // The division drops any remainder so that the strips are equally wide: 1001 pixels become 8
  // strips of 125, and `pixelSize` then spreads those 1000 across the whole area.
  const int stripWidth = std::min(kWidestPicture, RoundToInt(area_.Size().x * kArtPixelsPerUnit)) / kStrips;
  const float pixelSize = area_.Size().x / (stripWidth * kStrips);
  const int height = RoundToInt(area_.Size().y / pixelSize);

  const GroundPainter painter(terrain_, biome_);
  // The tasks hold a pointer to `painter`. Declared after it, these futures are destroyed first,
  // and a future from std::async waits for its task, so none outlives the painter.
  std::vector<std::future<std::vector<std::uint8_t>>> strips;
  for (int strip = 0; strip < kStrips; ++strip) {
    const Vec2 topLeft{area_.min.x + strip * stripWidth * pixelSize, area_.max.y};
    strips.push_back(std::async(&GroundPainter::Paint, &painter, topLeft, pixelSize, stripWidth, height));
  }
  picture_ = std::make_unique<Texture>(stripWidth * kStrips, height);
  for (int strip = 0; strip < kStrips; ++strip) {
    picture_->UpdatePremultiplied({strip * stripWidth, 0, stripWidth, height}, strips[strip].get());
  }
}

void GroundRenderer::Draw(DrawList& list, const View& view) {
  if (!picture_) Paint();
  const Rect seen = view.world.Inverse().Bounds(list.Clip());
  const Rect whole = picture_->Uv({0, 0, picture_->Width(), picture_->Height()});
  const auto uv = [&](Vec2 point) { return whole.min + whole.Size() * (point - area_.min) / area_.Size(); };
  list.AddQuad(picture_.get(), seen, {uv(seen.min), uv(seen.max)}, view.world);
}

}  // namespace wk
