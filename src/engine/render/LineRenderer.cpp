/*
 * Draws its points as one stroked line, under whichever of the view's transforms `worldSpace`
 * picks.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace wk {

void LineRenderer::Draw(DrawList& list, const View& view) {
  list.blend = blend;
  DrawLine(list, points, loop, stroke, worldSpace ? view.world : view.own);
}

}  // namespace wk
