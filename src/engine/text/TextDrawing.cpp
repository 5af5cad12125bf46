#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace wk {
namespace {

constexpr int kLargestPixelSize = 256;

// The scale to rasterise at: the resting one, or for a text that is scaled far from it one of a few steps, so that
// an animation does not make new glyphs for each of its frames.
float RasterScale(float scale, float restingScale) {
  constexpr float kTolerance = 0.3f;
  const float halfOctaves = std::ceil(2 * std::log2(scale / restingScale) - kTolerance);
  return restingScale * std::exp2(halfOctaves / 2);
}

}  // namespace

void TextLayout::Draw(DrawList& list, const Affine& toScreen, float restingScale, Color color, Color tint) const {
  const float scale = std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
  if (style.size * scale < 2) return;
  const int pixelSize = std::min(RoundToInt(style.size * RasterScale(scale, restingScale)), kLargestPixelSize);

  // At rest, a glyph's rows of pixels lie exactly on the screen's. Snapping sideways too would make the spacing uneven.
  const bool atRest = pixelSize < kLargestPixelSize && SamePosition(toScreen.xAxis, {restingScale, 0}) &&
                      SamePosition(toScreen.yAxis, {0, restingScale});
  const float unitsPerPixel = style.size / pixelSize;
  Affine place = atRest ? Affine{} : Affine{toScreen.xAxis * unitsPerPixel, toScreen.yAxis * unitsPerPixel};
  const auto snapped = [&](Vec2 point) { return atRest ? Vec2{point.x, std::round(point.y)} : point; };
  const Vec2 origin = snapped(toScreen.origin);

  GlyphAtlas& atlas = GlyphAtlas::Get();
  const auto drawAll = [&](float outline, float drop, std::optional<Color> ink) {
    const Vec2 start = origin + snapped(toScreen.Vector({0, -drop * style.size}));
    for (const Glyph& glyph : glyphs) {
      if (glyph.code <= ' ') continue;
      const GlyphAtlas::Picture& picture = atlas.Find(glyph.font, glyph.code, pixelSize, outline * pixelSize);
      if (!picture.texture) continue;
      place.origin = start + snapped(toScreen.Vector(glyph.pen));
      const Color own = (glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color) * tint;
      list.AddQuad(picture.texture, picture.bounds, picture.uv, place, ink ? ink->WithAlpha(ink->a * own.a) : own);
    }
  };
  if (style.shadow > 0) drawAll(style.outline, style.shadow, style.outlineColor);
  if (style.outline > 0) drawAll(style.outline, 0, style.outlineColor);
  drawAll(0, 0, {});
}

}  // namespace wk
