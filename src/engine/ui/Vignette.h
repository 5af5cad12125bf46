#pragma once

#include "engine/ui/Widget.h"

namespace wk {

// Shades its box towards the corners. It is a mesh, since a picture of this size is dear on a software renderer.
class Vignette final : public Graphic {
 public:
  // At the corners; `color` multiplies it.
  Color shade{0, 0, 0, 1};

  void Draw(DrawList& list, const UiState& state) override;
};

}  // namespace wk
