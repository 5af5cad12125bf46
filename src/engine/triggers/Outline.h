#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

// A trigger's area in its object's own space.
struct Outline {
  enum class Kind { ellipse, box, polygon };

  static Outline Ellipse(Vec2 halfAxes, Vec2 centre = {0, 0}) { return {Kind::ellipse, centre, halfAxes}; }
  static Outline Circle(float radius, Vec2 centre = {0, 0}) { return Ellipse({radius, radius}, centre); }
  static Outline Box(Vec2 size, Vec2 centre = {0, 0}) { return {Kind::box, centre, size * 0.5f}; }
  // It need not be convex.
  static Outline Polygon(std::vector<Vec2> points) { return {Kind::polygon, {0, 0}, {1, 1}, std::move(points)}; }

  Kind kind = Kind::box;
  Vec2 centre{0, 0};
  Vec2 halfSize{0.5f, 0.5f};
  std::vector<Vec2> points;
};

// An outline where it stands in the world, with exact tests. It must not outlive the outline.
class PlacedOutline {
 public:
  // A `sweep` smears the area back along the way that it has just come.
  PlacedOutline(const Outline& outline, const Affine& transform, Vec2 sweep = {0, 0});

  Rect Bounds() const;
  Vec2 Centre() const { return toWorld_.origin; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const PlacedOutline& other) const;
  // The fraction of the way from `from` to `to` at which the area begins; 0 from inside.
  std::optional<float> Entry(Vec2 from, Vec2 to) const;

 private:
  std::span<const Vec2> Corners() const;
  Vec2 UprightHalfSize() const;
  Vec2 Farthest(Vec2 direction) const;
  bool ConvexOverlaps(const PlacedOutline& other) const;
  bool PolygonOverlaps(const PlacedOutline& other) const;

  Outline::Kind kind_;
  // From the unit circle, the square of -1..1, or the polygon's own points.
  Affine toWorld_;
  Vec2 sweep_;
  std::span<const Vec2> points_;
  // An ellipse or a box that is neither turned nor swept.
  bool upright_;
};

}  // namespace wk
