#pragma once

#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Shapes.h"
#include "engine/render/WorldRenderer.h"

namespace wk {

// A line through points of the world: paths, aiming lines, beams and lightning.
class LineRenderer : public WorldRenderer {
 public:
  std::vector<Vec2> points;
  // False: the points are in the object's own space.
  bool worldSpace = true;
  bool loop = false;
  Stroke stroke;
  Blend blend = Blend::normal;

  void Draw(DrawList& list, const View& view) override;
};

}  // namespace wk
