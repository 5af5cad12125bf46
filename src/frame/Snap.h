#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

// Puts its object on the map's grid while a scene is being laid out.
class Snap : public Component {
 public:
  Vec2 snap{1.25f, 0.625f};

  // Does nothing once the object is in play.
  void SnapPosition();
};

}  // namespace wk
