#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class ShapeRenderer;

// Draws a range on the ground. It is shown and hidden by its object.
class ElipsRadius : public Component {
 public:
  // The half-axes of a range of 1: a tile's width and height.
  static constexpr Vec2 kUnitRange{2.5f, 1.25f};

  Handle<ShapeRenderer> shape;

  void SetRadius(float radius);
  float Radius() const { return radius_; }

  // Keeps the dashes of the border marching.
  void Update() override;

 private:
  float radius_ = 0;
};

}  // namespace wk
