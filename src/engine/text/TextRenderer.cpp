#include "engine/text/TextRenderer.h"

#include "engine/render/Sprite.h"

namespace wk {

void TextRenderer::Draw(DrawList& list, const View& view) {
  if (laidText_ != text || laidStyle_ != style) {
    laidText_ = text;
    laidStyle_ = style;
    TextStyle loose = style;
    loose.wrap = false;
    loose.minSize = 0;
    layout_ = TextLayout::Of(text, loose, {0, 0});
  }
  // The camera zooms freely, so no scale is the resting one.
  layout_.Draw(list, view.own * Affine::Of({0, 0}, 0, Vec2(1 / kArtPixelsPerUnit)), 1, color);
}

}  // namespace wk
