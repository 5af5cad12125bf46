#pragma once

#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <string>

namespace wk {

// x runs right and y runs up, in the world, on the canvas and on the screen alike.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

// The nearest integer, halves to the even one; saturates, and gives 0 for NaN.
int RoundToInt(double value);
// Adds to a count, rounding the sum as above: a count stops at either end of int.
void AddSaturating(int& count, double amount);

// The shortest plain decimal: no exponent, no trailing zeros and none of a float's noise digits.
std::string FloatText(float value);

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Blends from `from` to `to`; t is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// A step of at most `maxStep` that lands exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline bool SamePosition(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

// Angles are degrees, counter-clockwise from the x axis. AngleOf gives 0..360.
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float degrees);

// An upright rectangle.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 centre, Vec2 halfSize) { return {centre - halfSize, centre + halfSize}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// A scale, a rotation and a shift in one: where a point of an object's own space ends up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  // The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  // A transform squashed flat has no inverse; every point then maps to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
};

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

}  // namespace wk
