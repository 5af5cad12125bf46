#pragma once

#include <string>

#include "engine/render/WorldRenderer.h"
#include "engine/text/TextLayout.h"

namespace wk {

// Unwrapped text in the world, sized in art pixels. The style's alignment says which point of it lies on the object.
class TextRenderer : public WorldRenderer {
 public:
  std::string text;
  TextStyle style;
  Color color;

  void Draw(DrawList& list, const View& view) override;

 private:
  std::string laidText_;
  TextStyle laidStyle_;
  TextLayout layout_;
};

}  // namespace wk
