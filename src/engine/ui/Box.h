#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Align.h"

namespace wk {

class Widget;

// As a width or a height: as much as the box's text, picture or row needs.
inline constexpr float kFit = -1e9f;

struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;

  Margins(float all = 0) : Margins(all, all) {}
  Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
  Margins(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Lower() const { return {left, bottom}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// The rectangle of an object below a canvas. The object's own position, rotation and scale apply on top of it, about
// the pivot. An object that is given no box gets one that covers its parent.
class Box final : public Component {
 public:
  // Points of the parent's rectangle. Where they differ, the box stretches between them and `size` adds to that.
  Vec2 anchorMin = Align::centre;
  Vec2 anchorMax = Align::centre;
  Vec2 pivot = Align::centre;
  Vec2 offset{0, 0};
  Vec2 size{kFit, kFit};
  // Bounds on a fitted size.
  Vec2 minSize{0, 0};
  Vec2 maxSize{1e6f, 1e6f};

  // In a row or column: its share of the room that is left over.
  float grow = 0;
  // Keeps to its anchors although its parent is a row, column or grid.
  bool ignoreLayout = false;

  // The object's box, added if it has none.
  static Box& Of(Object& object);

  // Lays the same point of this box, shifted, on that point of the parent.
  void Place(Vec2 anchor, Vec2 shift = {0, 0});
  void Fill(Margins margins = {});

  // As last laid out. The local rectangle has the pivot at its origin.
  Vec2 Size() const { return laidOut_; }
  Rect LocalRect() const { return {-pivot * laidOut_, (1.f - pivot) * laidOut_}; }
  Rect ScreenRect() const { return Owner().Transform().Bounds(LocalRect()); }
  // Its rectangle in the space of any other object.
  Rect RectIn(const Object& other) const;

  // Every canvas is laid out each frame. This is for code that needs the result before then.
  void LayoutNow();

 private:
  friend class Canvas;
  friend class LayoutGroup;
  friend class Ui;

  // Layout settles all widths (axis 0) and then all heights (axis 1), since a text's height follows from its width.
  void LayoutInside();
  void Gather();
  void Measure(int axis);
  void Arrange(int axis);
  void Anchor(Box& child, int axis) const;
  void Assign(int axis, float from, float length);

  // As found by the last Gather.
  std::vector<Box*> children_;
  std::vector<Widget*> widgets_;
  class LayoutGroup* group_ = nullptr;
  class AspectFitter* aspect_ = nullptr;
  bool squeezable_ = false;
  Handle<Component> lastComponent_;
  std::size_t componentCount_ = 0;

  Vec2 wanted_{0, 0};
  Vec2 laidOut_{0, 0};
};

}  // namespace wk
