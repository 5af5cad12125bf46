/*
 * Rounding, number text, angles, rectangles and transforms for the rest of the engine, as
 * functions that share no state.
 */
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/common.hpp>

namespace wk {

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  // Clamped while still a double, because casting a value outside int's range is undefined.
  return static_cast<int>(std::clamp(std::nearbyint(value), double{INT_MIN}, double{INT_MAX}));
}

void AddSaturating(int& count, double amount) { count = RoundToInt(count + amount); }

std::string FloatText(float value) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  // Six digits hide the error of a few float operations; four decimals hide what a subtraction magnifies.
  const int wholeDigits = std::abs(value) < 1 ? 0 : static_cast<int>(std::log10(std::abs(value))) + 1;
  // 12345.678 has five whole digits, which leaves one decimal: "12345.7". 12.5 gets four,
  // "12.5000", and is then trimmed to "12.5".
  std::string text = fmt::format("{:.{}f}", value, std::clamp(6 - wholeDigits, 0, 4));
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.00001 rounds to "-0.0000", which the trimming turns into "-0".
  return text == "-0" ? "0" : text;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float AngleOf(Vec2 direction) {
  const float degrees = std::atan2(direction.y, direction.x) / kRadiansPerDegree;
  // atan2 gives -180 to 180, so straight down comes out as -90 and becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Rect Rect::Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

Rect Rect::Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute axes give the furthest reach of any corner: half sizes (2, 1) turned by 90 degrees
  // become (1, 2).
  return Rect::Around(Point(rect.Centre()), glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y);
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Needs the inverted axes from the line above, since the shift has to be undone in the inner
  // space.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace wk
