/*
 * Draws one sprite by scaling art pixels to world units, mirrored if asked, with the slicing path
 * taken once a size is set.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace wk {

void SpriteRenderer::Draw(DrawList& list, const View& view) {
  list.blend = blend;
  if (grey) list.saturation = 0;
  if (size) {
    list.AddSliced(sprite, ArtBounds(), view.own * ArtToLocal(), color);
  } else {
    list.AddSprite(sprite, view.own * ArtToLocal(), color);
  }
}

std::optional<Rect> SpriteRenderer::LocalBounds() const { return ArtToLocal().Bounds(ArtBounds()); }

Affine SpriteRenderer::ArtToLocal() const { return Affine::Of({0, 0}, 0, Vec2(flipX ? -1 : 1, 1) / kArtPixelsPerUnit); }

Rect SpriteRenderer::ArtBounds() const {
  const Rect box = sprite.Bounds();
  // An empty box would divide by zero below.
  if (!size || box.Empty()) return box;
  // Two units across a 64-pixel box stretch by 2, so edges at -16 and 48 move to -32 and 96 and
  // the pivot stays at 0.
  const Vec2 stretch = *size * kArtPixelsPerUnit / box.Size();
  return {box.min * stretch, box.max * stretch};
}

}  // namespace wk
