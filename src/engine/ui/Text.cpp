/*
 * Keeps the results of measuring and laying out, so that unchanged text is not worked out again.
 * Every getter goes through Current, which drops all results when the text or style differs.
 */
#include "engine/ui/Text.h"

namespace wk {

Text::Known& Text::Current() const {
  // The fields left out here become empty, which is what discards the old results.
  if (known_.text != text || known_.style != style) known_ = {text, style};
  return known_;
}

const TextLayout& Text::Laid() const {
  Known& known = Current();
  if (const Vec2 box = OwnBox().Size(); known.box != box) {
    known.layout = TextLayout::Of(text, style, box);
    known.box = box;
  }
  return known.layout;
}

float Text::PreferredWidth() const {
  Known& known = Current();
  if (!known.width) known.width = TextLayout::Measure(text, style).x;
  return *known.width;
}

float Text::PreferredHeight(float width) const {
  Known& known = Current();
  // Only the latest width is remembered; alternating between two widths measures each time.
  if (!known.wrapped || known.wrapped->x != width) known.wrapped = {width, TextLayout::Measure(text, style, width).y};
  return known.wrapped->y;
}

void Text::Draw(DrawList& list, const UiState& state) {
  Laid().Draw(list, state.toScreen * Affine{.origin = OwnBox().LocalRect().min}, state.canvasScale, color, state.tint);
}

}  // namespace wk
