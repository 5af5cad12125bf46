#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace wk {

// Shows nothing, but keeps a hidden window's large picture loaded, so that opening the window does not stall a frame.
class Preload final : public Graphic {
 public:
  explicit Preload(Sprite sprite) : sprite_(sprite) {}

  void Draw(DrawList& list, const UiState& state) override { list.Prepare(sprite_, glm::length(state.toScreen.xAxis)); }

 private:
  Sprite sprite_;
};

}  // namespace wk
