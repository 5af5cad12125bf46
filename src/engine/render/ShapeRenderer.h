#pragma once

#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Shapes.h"
#include "engine/render/WorldRenderer.h"

namespace wk {

// A filled polygon or ellipse in its object's space, with or without a border: ranges and areas of effect.
class ShapeRenderer : public WorldRenderer {
 public:
  Color fill;
  // In world units, whatever the object's scale.
  std::optional<Stroke> border;
  Blend blend = Blend::normal;

  const std::vector<Vec2>& Outline() const { return outline_; }
  void SetOutline(std::vector<Vec2> outline);
  void SetEllipse(Vec2 halfAxes) { SetOutline(EllipsePoints(halfAxes)); }

  void Draw(DrawList& list, const View& view) override;

 private:
  std::vector<Vec2> outline_;
  // Worked out when it is first drawn.
  std::vector<int> triangles_;
  std::vector<Vec2> worldOutline_;
};

}  // namespace wk
