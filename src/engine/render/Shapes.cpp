/*
 * Turns outlines and strokes into triangles whose colour fades to clear across their edges.
 * DrawLine moves points to the screen as stations that carry their distance along the line, and a
 * Pen paints them whole, dash by dash or as copies of a sprite. DrawPolygon puts a ring of
 * vertices on either side of the outline and joins the two with a soft band. The buffers are
 * shared without a lock, so two of these calls must not overlap.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Curves.h"
#include "engine/render/DrawList.h"

namespace wk {
namespace {

// Edges fade out over one pixel, half of it inside and half outside.
constexpr float kHalfFeather = 0.5f;
// In pixels; points closer than this have no direction between them.
constexpr float kShortestStep = 0.01f;

// A point of a line on the screen, and how far along the line it is.
struct Station {
  Vec2 position;
  float distance;
};

// Reused between calls, so that drawing allocates nothing.
std::vector<Station> stations, dashStations;
std::vector<Vertex> vertices;
std::vector<int> indices;

// Shoelace sum, positive when the outline runs counter-clockwise with y up. The square (0,0),
// (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2 and gives 1.
float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  for (std::size_t at = 0; at < outline.size(); ++at) twice += Cross(outline[at], outline[(at + 1) % outline.size()]);
  return twice / 2;
}

Vec2 LeftOf(Vec2 from, Vec2 to) {
  const float length = Distance(from, to);
  // The zero vector makes Mitre use the corner's other edge alone.
  return length < kShortestStep ? Vec2(0) : Vec2(from.y - to.y, to.x - from.x) / length;
}

// The step that takes a corner one unit to the left of both its edges; sharp corners are blunted.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  const Vec2 in = LeftOf(before, corner), out = LeftOf(corner, after);
  // At a right angle the dot is 0 and the step 1.41 long, which is one unit from both edges. The
  // floor of 0.5 takes over when the line turns by more than 120 degrees, where the true step
  // would grow without limit.
  return (in + out) / std::max(0.5f, 1 + glm::dot(in, out));
}

void AddBand(int a, int b, int nextA, int nextB) { indices.insert(indices.end(), {a, b, nextB, a, nextB, nextA}); }

// Paints the pieces of one line.
struct Pen {
  DrawList& list;
  const Stroke& stroke;
  float scale;
  float length;

  float WidthAt(float distance) const { return Lerp(stroke.startWidth, stroke.endWidth, distance / length) * scale; }
  Color ColorAt(float distance) const { return Lerp(stroke.startColor, stroke.endColor, distance / length); }

  // When `closed`, the last station repeats the first.
  void Paint(std::span<const Station> run, bool closed) const {
    if (stroke.sprite) return Stamp(run);
    vertices.clear();
    indices.clear();
    const int last = static_cast<int>(run.size()) - 1;
    for (int at = 0; at <= last; ++at) {
      // At an open end the neighbour is the station itself, so the end is cut square. A closed run
      // looks past the repeated station, which gives both ends the same mitre and hides the joint.
      const Station& before = run[at > 0 ? at - 1 : closed ? last - 1 : 0];
      const Station& after = run[at < last ? at + 1 : closed ? 1 : last];
      const Vec2 centre = run[at].position, left = Mitre(before.position, centre, after.position);
      const float width = WidthAt(run[at].distance);
      // A width of 4 gives a core of 1.5 and a rim of 2.5 to each side. Below one pixel the shape
      // stays the same and the alpha drops instead: a width of 0.25 keeps a quarter of it.
      const float core = std::max(0.f, width / 2 - kHalfFeather), rim = core + 2 * kHalfFeather;
      Color color = ColorAt(run[at].distance);
      color.a *= Clamp01(width);
      const Color clear = color.WithAlpha(0);
      vertices.insert(vertices.end(), {{centre + left * rim, {}, clear},
                                       {centre + left * core, {}, color},
                                       {centre - left * core, {}, color},
                                       {centre - left * rim, {}, clear}});
      for (int corner = at * 4; at < last && corner < at * 4 + 3; ++corner) {
        AddBand(corner, corner + 1, corner + 4, corner + 5);
      }
    }
    list.AddTriangles(nullptr, vertices, indices);
  }

  void Stamp(std::span<const Station> run) const {
    const Vec2 shape = stroke.sprite.Size();
    // A missing sprite has no height, which the division below could not take.
    for (std::size_t at = 0; at + 1 < run.size() && shape.y > 0; ++at) {
      const Station &from = run[at], &to = run[at + 1];
      const float span = to.distance - from.distance;
      const float natural = std::max(1.f, WidthAt(from.distance + span / 2) * shape.x / shape.y);
      // Each segment holds whole copies: 100 pixels at a natural length of 30 get 3 copies of
      // 33.3.
      const int copies = std::max(1, RoundToInt(span / natural));
      const Affine along = Affine::Of(from.position, AngleOf(to.position - from.position), {1, 1});
      for (int copy = 0; copy < copies; ++copy) {
        const float start = span * copy / copies, end = span * (copy + 1) / copies;
        const float middle = from.distance + (start + end) / 2, half = WidthAt(middle) / 2;
        list.AddStretched(stroke.sprite, {{start, -half}, {end, half}}, along, ColorAt(middle));
      }
    }
  }

  void PaintDashes(std::span<const Station> line, bool closed) const {
    float period = std::max(1.f, (stroke.dash + stroke.gap) * scale);
    // A loop gets a whole number of dashes, so that it has no seam.
    if (closed) period = length / std::max(1, RoundToInt(length / period));
    const float dash = period * stroke.dash / (stroke.dash + stroke.gap);
    // Starts at least one period early when the offset is not negative, so that a dash already
    // under way at distance 0 is drawn. On a loop its other half comes out at the end of the line.
    for (float start = std::fmod(stroke.dashOffset * scale, period) - period; start < length; start += period) {
      dashStations.clear();
      for (std::size_t at = 0; at + 1 < line.size() && line[at].distance < start + dash; ++at) {
        const Station &from = line[at], &to = line[at + 1];
        const float first = std::max(start, from.distance), last = std::min(start + dash, to.distance);
        if (last - first < kShortestStep) continue;
        const auto station = [&](float distance) {
          const float share = (distance - from.distance) / (to.distance - from.distance);
          // Distances stay those of the whole line, so widths and colours run on from dash to
          // dash.
          return Station{Lerp(from.position, to.position, share), distance};
        };
        if (dashStations.empty()) dashStations.push_back(station(first));
        dashStations.push_back(station(last));
      }
      if (!dashStations.empty()) Paint(dashStations, false);
    }
  }
};

}  // namespace

void DrawLine(DrawList& list, std::span<const Vec2> points, bool loop, const Stroke& stroke, const Affine& toScreen) {
  if (points.size() < 2) return;
  stations.assign(1, {toScreen.Point(points.front()), 0});
  // `loop` adds one round, in which the remainder brings back the first point.
  for (std::size_t at = 1; at < points.size() + loop; ++at) {
    const Vec2 position = toScreen.Point(points[at % points.size()]);
    const float step = Distance(stations.back().position, position);
    if (step >= kShortestStep) stations.push_back({position, stations.back().distance + step});
  }
  // Past this check the length is above 0, as the Pen's divisions by it need.
  if (stations.size() < 2) return;

  // Widths have one scale even if the axes differ: stretched by 2 and 8, they give the square root
  // of 16, which is 4.
  const Pen pen{list, stroke, std::sqrt(std::abs(Cross(toScreen.xAxis, toScreen.yAxis))), stations.back().distance};
  if (stroke.dash > 0 && stroke.gap > 0) {
    pen.PaintDashes(stations, loop);
  } else {
    pen.Paint(stations, loop);
  }
}

void DrawPolygon(DrawList& list, std::span<const Vec2> outline, std::span<const int> triangles, Color color,
                 const Affine& toScreen) {
  if (triangles.empty() || color.a <= 0) return;
  const int count = static_cast<int>(outline.size());
  // Mitre steps to the left, which is inside when the outline runs counter-clockwise. A mirroring
  // transform turns it the other way round on the screen, so the sign of the determinant counts
  // too.
  const float inwards = SignedArea(outline) * Cross(toScreen.xAxis, toScreen.yAxis) > 0 ? kHalfFeather : -kHalfFeather;
  const auto point = [&](int at) { return toScreen.Point(outline[(at + count) % count]); };

  vertices.resize(outline.size() * 2);
  // These indices fit unchanged because the inner ring takes the first `count` vertices in the
  // outline's order.
  indices.assign(triangles.begin(), triangles.end());
  for (int at = 0; at < count; ++at) {
    const Vec2 step = Mitre(point(at - 1), point(at), point(at + 1)) * inwards;
    vertices[at] = {point(at) + step, {}, color};
    vertices[count + at] = {point(at) - step, {}, color.WithAlpha(0)};
    const int next = (at + 1) % count;
    AddBand(at, count + at, next, count + next);
  }
  list.AddTriangles(nullptr, vertices, indices);
}

// Cuts off one ear after another: a convex corner whose triangle holds no other point.
std::vector<int> Triangulate(std::span<const Vec2> outline) {
  std::vector<int> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  if (SignedArea(outline) < 0) std::ranges::reverse(left);

  // `misses` counts the corners refused since the last cut. A full round of them ends the loop, so
  // an outline with no ear left yields the triangles found so far instead of hanging.
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const int before = left[(at + left.size() - 1) % left.size()], corner = left[at];
    const int after = left[(at + 1) % left.size()];
    const Vec2 a = outline[before], b = outline[corner], c = outline[after];
    const auto inside = [&](int other) {
      const Vec2 p = outline[other];
      // Points that coincide with a corner are passed over, or a repeated point would block its
      // own ear.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    const float turn = Cross(b - a, c - b);
    // A straight corner, with a turn of 0, is cut without the test and adds a triangle of no area.
    if (turn < 0 || (turn > 0 && std::ranges::any_of(left, inside))) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {before, corner, after});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    misses = 0;
  }
  return triangles;
}

std::vector<Vec2> EllipsePoints(Vec2 halfAxes, int count) {
  std::vector<Vec2> points;
  for (int at = 0; at < count; ++at) points.push_back(DirectionOf(360.f * at / count) * halfAxes);
  return points;
}

}  // namespace wk
