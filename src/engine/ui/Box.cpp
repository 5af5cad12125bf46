/*
 * Lays out a tree of boxes from a canvas down. LayoutInside gathers the tree, then measures
 * children before parents and arranges parents before children, first for widths and then for
 * heights. Measure leaves the length a box asks for in wanted_, and Anchor and Assign turn it into
 * a final length and position. A child with an AspectFitter leaves this order, as its size depends
 * on both sides of its parent.
 */
#include "engine/ui/Box.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace wk {

Box& Box::Of(Object& object) {
  Box* box = object.Get<Box>();
  return box ? *box : object.Add<Box>();
}

void Box::Place(Vec2 anchor, Vec2 shift) {
  anchorMin = anchorMax = pivot = anchor;
  offset = shift;
}

void Box::Fill(Margins margins) {
  anchorMin = Align::bottom_left;
  anchorMax = Align::top_right;
  // The size is what the box lacks against its parent, and the offset makes up for the pivot's
  // share of that: margins of 10 left and 30 right at pivot 0.5 give -40 and -10. Set the pivot
  // before this call.
  size = -margins.Total();
  offset = margins.Lower() + size * pivot;
}

Rect Box::RectIn(const Object& other) const {
  return (other.Transform().Inverse() * Owner().Transform()).Bounds(LocalRect());
}

void Box::LayoutNow() {
  if (Canvas* canvas = Owner().GetInParents<Canvas>()) canvas->Root().Layout();
}

void Box::LayoutInside() {
  Gather();
  for (const int axis : {0, 1}) {
    Measure(axis);
    Arrange(axis);
  }
}

void Box::Gather() {
  const auto& components = Owner().Components();
  // The casts are repeated only when the number of components or the last one has changed. The
  // children are gathered anew each time.
  if (componentCount_ != components.size() || lastComponent_ != components.back().get()) {
    componentCount_ = components.size();
    lastComponent_ = components.back().get();
    widgets_.clear();
    for (const auto& component : components) {
      if (auto* widget = dynamic_cast<Widget*>(component.get())) widgets_.push_back(widget);
    }
    group_ = Owner().Get<LayoutGroup>();
    aspect_ = Owner().Get<AspectFitter>();
    squeezable_ = group_ || Owner().Get<Text>();
  }

  children_.clear();
  for (const auto& child : Owner().Children()) {
    if (!child->ActiveSelf()) continue;
    Box* box = child->Get<Box>();
    if (!box) {
      box = &child->Add<Box>();
      box->Fill();
      box->ignoreLayout = true;
    }
    children_.push_back(box);
    box->Gather();
  }
}

void Box::Measure(int axis) {
  for (Box* child : children_) child->Measure(axis);
  wanted_[axis] = size[axis];
  if (size[axis] != kFit) return;

  float content = 0;
  if (group_) {
    content = group_->Measure(*this, axis);
  } else {
    for (const Widget* widget : widgets_) {
      content = std::max(content, axis == 0 ? widget->PreferredWidth() : widget->PreferredHeight(laidOut_.x));
    }
  }
  // The minimum wins where the two bounds conflict.
  wanted_[axis] = std::max(std::min(content, maxSize[axis]), minSize[axis]);
}

void Box::Arrange(int axis) {
  if (group_) group_->Arrange(*this, axis);
  for (Box* child : children_) {
    if (child->aspect_) {
      // Both sides of this box are known only on the second axis. The child then gets its two
      // lengths at once and a full layout of its own.
      if (axis == 0) continue;
      const Vec2 fitted = child->aspect_->SizeIn(laidOut_);
      for (const int side : {0, 1}) {
        child->Assign(side, LocalRect().min[side] + (laidOut_[side] - fitted[side]) * child->pivot[side], fitted[side]);
      }
      child->LayoutInside();
      continue;
    }
    if (!group_ || child->ignoreLayout) Anchor(*child, axis);
    child->Arrange(axis);
  }
}

void Box::Anchor(Box& child, int axis) const {
  const float span = (child.anchorMax[axis] - child.anchorMin[axis]) * laidOut_[axis];
  // A fitted size between differing anchors adds nothing to the span. With a size of 20, anchors
  // at 0.25 and 0.75 of a parent 400 wide give 200 + 20.
  const bool stretchedOnly = child.size[axis] == kFit && child.anchorMax[axis] != child.anchorMin[axis];
  const float extra = stretchedOnly ? 0 : child.wanted_[axis];
  const float from = LocalRect().min[axis] + child.anchorMin[axis] * laidOut_[axis] - extra * child.pivot[axis];
  child.Assign(axis, from, span + extra);
}

void Box::Assign(int axis, float from, float length) {
  laidOut_[axis] = std::max(length, 0.f);
  Owner().layoutPosition[axis] = from + length * pivot[axis] + offset[axis];
}

}  // namespace wk
