/*
 * Rebuild marks each rectangle in the columns and rows it reaches, and StripsOf gives both it and
 * the queries the same mapping from coordinates to strips.
 */
#include "engine/triggers/StripGrid.h"

#include <algorithm>
#include <glm/common.hpp>

namespace wk {

void StripGrid::Rebuild(std::span<const Rect> rects) {
  words_ = (rects.size() + 63) / 64;
  bits_.assign(words_ * 2 * kStrips, 0);
  if (rects.empty()) return;

  extent_ = rects.front();
  for (const Rect& rect : rects) extent_ = {glm::min(extent_.min, rect.min), glm::max(extent_.max, rect.max)};
  // The minimum of one unit avoids dividing by zero when all rectangles lie on one line or point.
  stripsPerUnit_ = float{kStrips} / glm::max(extent_.Size(), Vec2{1, 1});

  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (const int axis : {0, 1}) {
      const Span strips = StripsOf(rects[i], axis);
      for (int strip = strips.first; strip <= strips.last; ++strip) {
        // Rectangle 70 in strip 3 sets bit 6 of element 64 + 3, as the strips of one word lie
        // together.
        bits_[i / 64 * 2 * kStrips + strip] |= std::uint64_t{1} << i % 64;
      }
    }
  }
}

StripGrid::Span StripGrid::StripsOf(const Rect& rect, int axis) const {
  const auto stripAt = [&](Vec2 point) {
    const float strip = (point[axis] - extent_.min[axis]) * stripsPerUnit_[axis];
    // In this order the two limits also turn NaN into the first strip.
    return axis * kStrips + static_cast<int>(std::min(std::max(0.f, strip), kStrips - 1.f));
  };
  return {stripAt(rect.min), stripAt(rect.max)};
}

}  // namespace wk
