/*
 * Fills a polygon from triangles kept between draws, then strokes its border from points moved
 * into world space.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace wk {

void ShapeRenderer::SetOutline(std::vector<Vec2> outline) {
  outline_ = std::move(outline);
  // Indices made for the old outline could point past the end of the new one.
  triangles_.clear();
}

void ShapeRenderer::Draw(DrawList& list, const View& view) {
  if (triangles_.empty()) triangles_ = Triangulate(outline_);
  list.blend = blend;
  DrawPolygon(list, outline_, triangles_, fill, view.own);
  if (!border) return;

  // DrawLine scales widths by its transform, so passing view.own would let the object's scale
  // thicken the border.
  const Affine toWorld = Owner().Transform();
  worldOutline_.clear();
  for (const Vec2 point : outline_) worldOutline_.push_back(toWorld.Point(point));
  DrawLine(list, worldOutline_, true, *border, view.world);
}

}  // namespace wk
