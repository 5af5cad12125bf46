#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

// Rectangles on the tutorial's overlay, and the search for a place among them.

namespace wk::placing {

// Of the highlight, around its target.
inline constexpr float kFrameWidth = 24;
// Between the speaker, the text or the hand and what they leave in sight, or the screen's edge.
inline constexpr float kGap = 12;

inline Rect StandingAt(Vec2 foot, Vec2 size) { return {foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)}; }

inline Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

inline bool Within(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

inline bool ClearOf(const Rect& rect, const std::vector<Rect>& others) {
  return std::ranges::none_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
}

// Of the candidates that fit, the one nearest to `wanted`.
template <class Fits>
std::optional<Vec2> NearestClear(const std::vector<Vec2>& candidates, Vec2 wanted, const Fits& fits) {
  std::optional<Vec2> best;
  for (const Vec2 candidate : candidates) {
    if (fits(candidate) && (!best || Distance(candidate, wanted) < Distance(*best, wanted))) best = candidate;
  }
  return best;
}

}  // namespace wk::placing
