#pragma once

#include "engine/ui/Box.h"

namespace wk {

// Places the active children of its box in a row, a column or a grid, from the upper left.
// Across a row or column, a child of size kFit is stretched. A row that is too long squeezes its fitted texts.
class LayoutGroup final : public Component {
 public:
  enum class Kind { row, column, grid };

  Kind kind = Kind::row;
  Margins padding;
  Vec2 spacing{0, 0};
  Vec2 align = Align::centre;

  Vec2 cellSize{100, 100};
  // 0 is as many as there is room for.
  int columns = 0;

 private:
  friend class Box;

  int MainAxis() const { return kind == Kind::row ? 0 : 1; }
  int ColumnsFor(float width) const;
  float Measure(const Box& box, int axis) const;
  void Arrange(const Box& box, int axis) const;
  void ArrangeAlong(const Box& box, int axis, float from, float room) const;
  void ArrangeGrid(const Box& box, int axis, float from, float room) const;
};

// Sizes its box to a ratio: the largest that fits in the parent, or the smallest that covers it.
class AspectFitter final : public Component {
 public:
  float ratio = 1;
  bool cover = false;

  Vec2 SizeIn(Vec2 parent) const {
    const bool byWidth = (parent.x < parent.y * ratio) != cover;
    return byWidth ? Vec2{parent.x, parent.x / ratio} : Vec2{parent.y * ratio, parent.y};
  }
};

}  // namespace wk
