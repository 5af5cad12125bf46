#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class LineRenderer;

// A flickering, jagged line along the whole way that something has flown.
struct Bolt {
  float step;                               // between its kinks
  float jitter;                             // how far they stray
  std::vector<Handle<LineRenderer>> lines;  // drawn over each other, the wider ones first
  std::vector<Vec2> way;

  void Begin(Vec2 origin);
  // Extends it to `tip` and shakes it.
  void Flicker(Vec2 tip, float opacity);
};

}  // namespace wk
