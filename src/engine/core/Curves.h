#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace wk {

// Above 0 when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// From 0 to 1 as `t` is, starting and ending at rest.
constexpr float SmoothStep(float t) { return t * t * (3 - 2 * t); }

// Appends the bend that leaves `in` towards `corner` and arrives at `out`, with both of its ends.
inline void AppendBend(std::vector<Vec2>& path, Vec2 in, Vec2 corner, Vec2 out, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    path.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
  }
}

}  // namespace wk
