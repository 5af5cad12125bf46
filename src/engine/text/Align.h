#pragma once

#include "engine/core/Math.h"

namespace wk {

// Points of a box as fractions of its size, for anchors, pivots and the alignment of text and rows.
struct Align {
  static constexpr Vec2 top_left{0, 1}, top{0.5f, 1}, top_right{1, 1};
  static constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
  static constexpr Vec2 bottom_left{0, 0}, bottom{0.5f, 0}, bottom_right{1, 0};
};

}  // namespace wk
