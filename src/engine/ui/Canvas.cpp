/*
 * Sets the scale from units to pixels and starts the layout of the tree from a box that covers the
 * screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"

namespace wk {

float Canvas::Scale() const {
  const Vec2 ratio = Screen::Get().Size() / kReferenceSize;
  // A weighted geometric mean: ratios of 2 and 1 give 2 at a match of 0, about 1.41 at 0.5 and 1
  // at 1.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

Canvas& Canvas::Root() {
  Canvas* outer = Owner().Parent()->GetInParents<Canvas>();
  return outer ? outer->Root() : *this;
}

void Canvas::Layout() {
  const float scale = Scale();
  Box& box = OwnBox();
  box.laidOut_ = Screen::Get().Size() / scale;
  Owner().layoutPosition = Screen::Get().Size() * box.pivot;
  Owner().localScale = {scale, scale};
  box.LayoutInside();
}

void Canvas::OnEnable() {
  // Inner canvases stay out, as the root's layout reaches them.
  if (&Root() == this) Ui::Get().canvases_.Join(*this, seat_);
}

void Canvas::Affect(UiState& state) const {
  state.sortingOrder = sortingOrder;
  state.clip = Screen::Get().Bounds();
}

}  // namespace wk
