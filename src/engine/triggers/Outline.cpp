/*
 * Describes each area as a simple local shape and one affine that carries it into the world, so
 * that point and ray tests can run in local space. Overlaps picks the method by shape: polygons go
 * edge by edge, because they may be concave; an upright ellipse against an upright box has a short
 * formula; other pairs go to ConvexOverlaps, which knows the areas only through Farthest. Touching
 * counts as overlapping in the convex tests.
 */
#include "engine/triggers/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Curves.h"

namespace wk {
namespace {

constexpr std::array<Vec2, 4> kSquare{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// The normal of `edge` on the side of `towards`.
Vec2 NormalTowards(Vec2 edge, Vec2 towards) {
  const Vec2 normal{-edge.y, edge.x};
  return glm::dot(normal, towards) < 0 ? -normal : normal;
}

}  // namespace

// The half size is folded into the axes: a box of 4 by 2 under an identity transform gets the axes
// (2, 0) and (0, 1). `upright_` reads `kind_` and `toWorld_`, so it must stay declared after them.
PlacedOutline::PlacedOutline(const Outline& outline, const Affine& transform, Vec2 sweep)
    : kind_(outline.kind),
      toWorld_{transform.xAxis * outline.halfSize.x, transform.yAxis * outline.halfSize.y,
               transform.Point(outline.centre)},
      sweep_(sweep),
      points_(outline.points),
      upright_(kind_ != Outline::Kind::polygon && toWorld_.xAxis.y == 0 && toWorld_.yAxis.x == 0 &&
               sweep == Vec2{0, 0}) {}

// Meaningful only when `upright_` holds. The absolute value covers mirrored objects, whose axes
// are negative.
Vec2 PlacedOutline::UprightHalfSize() const { return glm::abs(Vec2{toWorld_.xAxis.x, toWorld_.yAxis.y}); }

std::span<const Vec2> PlacedOutline::Corners() const { return kind_ == Outline::Kind::box ? kSquare : points_; }

Rect PlacedOutline::Bounds() const {
  if (upright_) return Rect::Around(Centre(), UprightHalfSize());
  return {{Farthest({-1, 0}).x, Farthest({0, -1}).y}, {Farthest({1, 0}).x, Farthest({0, 1}).y}};
}

// The direction is taken into local space by dot products with the axes, which ranks local points
// just as the world direction ranks placed ones. With a sweep of (10, 0), the direction (-1, 0)
// yields a point shifted back by 10. For a concave polygon this describes its convex hull.
Vec2 PlacedOutline::Farthest(Vec2 direction) const {
  const Vec2 local{glm::dot(toWorld_.xAxis, direction), glm::dot(toWorld_.yAxis, direction)};
  Vec2 point{0, 0};
  if (kind_ == Outline::Kind::ellipse) {
    if (const float length = glm::length(local); length > 0) point = local / length;
  } else if (kind_ == Outline::Kind::box) {
    point = {std::copysign(1.f, local.x), std::copysign(1.f, local.y)};
  } else if (!points_.empty()) {
    point = std::ranges::max(points_, {}, [local](Vec2 corner) { return glm::dot(corner, local); });
  }
  return toWorld_.Point(point) - (glm::dot(sweep_, direction) < 0 ? sweep_ : Vec2{0, 0});
}

bool PlacedOutline::Contains(Vec2 point) const {
  // Cramer's rule without its division, which an area squashed flat would not survive.
  const Vec2 offset = point - toWorld_.origin;
  const float area = Cross(toWorld_.xAxis, toWorld_.yAxis);
  const Vec2 scaled{Cross(offset, toWorld_.yAxis), Cross(toWorld_.xAxis, offset)};
  // A flat area contains nothing. Without this, points on its line but far beyond its ends would
  // pass as 0 <= 0.
  if (area == 0) return false;
  if (kind_ == Outline::Kind::ellipse) return glm::dot(scaled, scaled) <= area * area;
  if (kind_ == Outline::Kind::box) return std::max(std::abs(scaled.x), std::abs(scaled.y)) <= std::abs(area);

  const Vec2 local = scaled / area;
  bool inside = false;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vec2 a = points_[i], b = points_[(i + 1) % points_.size()];
    // Counts the edges to the right of the point; an odd number means inside. The unequal
    // comparison counts a shared corner once and skips level edges, whose division would be by
    // zero.
    if ((a.y > local.y) != (b.y > local.y) && local.x < a.x + (local.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

bool PlacedOutline::Overlaps(const PlacedOutline& other) const {
  if (kind_ == Outline::Kind::polygon) return PolygonOverlaps(other);
  if (other.kind_ == Outline::Kind::polygon) return other.PolygonOverlaps(*this);
  // A range against an enemy, by far the commonest pair: is the box's nearest point inside the ellipse?
  if (kind_ == Outline::Kind::ellipse && other.kind_ == Outline::Kind::box && upright_ && other.upright_) {
    const Vec2 gap = glm::max(glm::abs(other.Centre() - Centre()) - other.UprightHalfSize(), 0.f) / UprightHalfSize();
    return glm::dot(gap, gap) <= 1;
  }
  return Contains(other.Centre()) || ConvexOverlaps(other);
}

// Gilbert-Johnson-Keerthi: two convex areas meet when a triangle of differences between their points holds the origin.
bool PlacedOutline::ConvexOverlaps(const PlacedOutline& other) const {
  constexpr int kMostRounds = 32;
  const auto difference = [&](Vec2 direction) { return Farthest(direction) - other.Farthest(-direction); };

  // Starts from the centres and looks towards the origin. Circles of radius 1 at (0, 0) and (3, 0)
  // give a = (-3, 0) and b = (-1, 0): even the farthest difference falls short of the origin, so
  // they are apart.
  Vec2 a = Centre() - other.Centre();
  Vec2 b = difference(-a);
  if (glm::dot(b, a) > 0) return false;
  for (int round = 0; round < kMostRounds; ++round) {
    const Vec2 direction = NormalTowards(b - a, -a);
    const Vec2 c = difference(direction);
    if (glm::dot(c, direction) < 0) return false;
    // If the origin lies beyond the side a-c, b is dropped; if beyond b-c, a is dropped. Beyond
    // neither, the triangle holds it.
    if (glm::dot(NormalTowards(a - c, c - b), -c) > 0) {
      b = c;
    } else if (glm::dot(NormalTowards(b - c, c - a), -c) > 0) {
      a = c;
    } else {
      return true;
    }
  }
  // Only areas that graze each other stay undecided for so long.
  return true;
}

// Either an edge meets the other area, or that lies wholly inside.
bool PlacedOutline::PolygonOverlaps(const PlacedOutline& other) const {
  const Outline unitBox = Outline::Box({2, 2});
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vec2 a = toWorld_.Point(points_[i]), b = toWorld_.Point(points_[(i + 1) % points_.size()]);
    // An edge is a box without height: from (0, 0) to (4, 0) it has the half axis (2, 0) around
    // (2, 0). Another polygon is tested with Entry instead, since ConvexOverlaps would fill its
    // hollows.
    const PlacedOutline edge(unitBox, {(b - a) * 0.5f, {0, 0}, (a + b) * 0.5f}, sweep_);
    if (other.kind_ == Outline::Kind::polygon ? other.Entry(a, b).has_value() : edge.ConvexOverlaps(other)) return true;
  }
  // One point of the other area decides. It comes from Farthest because a polygon's Centre may lie
  // outside its points.
  return Contains(other.Farthest({1, 0}));
}

std::optional<float> PlacedOutline::Entry(Vec2 from, Vec2 to) const {
  if (Contains(from)) return 0.f;
  const Affine toLocal = toWorld_.Inverse();
  const Vec2 start = toLocal.Point(from), way = toLocal.Vector(to - from);
  if (way == Vec2{0, 0}) return std::nullopt;

  std::optional<float> first;
  const auto consider = [&first](float t) {
    if (t >= 0 && t <= first.value_or(1)) first = t;
  };
  if (kind_ == Outline::Kind::ellipse) {
    const float speed = glm::dot(way, way), miss = Cross(start, way);
    // The smaller root is the entry, as `from` is known to be outside. A start of (-2, 0) and a
    // way of (4, 0) give (8 - 4) / 16 = 0.25.
    if (miss * miss <= speed) consider((-glm::dot(start, way) - std::sqrt(speed - miss * miss)) / speed);
    return first;
  }
  const std::span<const Vec2> corners = Corners();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[i], edge = corners[(i + 1) % corners.size()] - corner;
    const float slant = Cross(way, edge);
    // A parallel edge is skipped; a path that runs along it meets the neighbouring edges at its
    // corners.
    if (slant == 0) continue;
    const float along = Cross(corner - start, way) / slant;
    if (along >= 0 && along <= 1) consider(Cross(corner - start, edge) / slant);
  }
  return first;
}

}  // namespace wk
