/*
 * Melts the map's tiles into a grid of samples once, in the constructor, so that a later query
 * only blends four stored neighbours. For each grid point, nearby tiles are weighted into liquid,
 * cliff, depth and woods. The distance to the rounded routes then gives road and clearance, and
 * plots around important tiles lower clearance and push liquid back. Remote woods are added last
 * because they depend on the finished clearance.
 */
#include "battle/terrain/Terrain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/terrain/Noise.h"
#include "engine/core/Curves.h"

namespace wk {
namespace {

// Twice as dense vertically, which makes the steps equal on the ground: a quarter of a unit both
// ways.
constexpr Vec2 kSamplesPerUnit{4, 8};
constexpr float kWoodsKeepAway = 4.2f;
constexpr float kFar = 14;

// Undoes the screen's squash.
Vec2 OnGround(Vec2 point) { return {point.x, point.y * 2}; }

struct Segment {
  Vec2 from, to;

  float SquaredDistance(Vec2 point) const {
    const Vec2 along = to - from;
    const Vec2 gap = point - Lerp(from, to, glm::dot(point - from, along) / glm::dot(along, along));
    return glm::dot(gap, gap);
  }
};

// The routes with their corners rounded, but not so far that a walker at the corner would leave the road.
std::vector<Segment> RoadSegments(const BattleMap& map) {
  constexpr float kRounding = 0.85f;
  constexpr int kCornerSteps = 4;
  std::vector<Segment> segments;
  for (const MapSpawner& spawner : map.spawners) {
    const auto point = [&](std::size_t index) { return OnGround(spawner.ground[index].Position()); };
    std::vector<Vec2> path{point(0)};
    for (std::size_t index = 1; index + 1 < spawner.ground.size(); ++index) {
      // Each corner gives way to a bend that starts and ends up to 0.85 ground units from it; the
      // route's first and last points stay exact.
      const Vec2 corner = point(index);
      const Vec2 in = MoveTowards(corner, point(index - 1), kRounding);
      const Vec2 out = MoveTowards(corner, point(index + 1), kRounding);
      AppendBend(path, in, corner, out, kCornerSteps);
    }
    path.push_back(point(spawner.ground.size() - 1));
    for (std::size_t index = 1; index < path.size(); ++index) segments.push_back({path[index - 1], path[index]});
  }
  return segments;
}

// Ground that is kept dry, level and free of scenery.
struct Plot {
  Vec2 centre;
  float radius;
  // Road tiles only hold back liquid; clearance from the road comes from the rounded segments
  // instead.
  bool road;
};

std::vector<Plot> PlotsOf(const BattleMap& map) {
  std::vector<Plot> plots;
  for (const MapTile& tile : map.tiles) {
    const auto add = [&](float radius) {
      plots.push_back({OnGround(tile.cell.Position()), radius, tile.ground == Ground::road});
    };
    if (tile.ground == Ground::road) add(0.9f);
    if (tile.ground == Ground::build) add(1.1f);
    if (tile.ground == Ground::landmark || tile.ground == Ground::second_landmark) add(1.5f);
    if (tile.ground == Ground::portal) add(1.9f);
    if (tile.ground == Ground::castle) add(2.7f);
  }
  return plots;
}

// Each kind's share of the tiles around the point, the nearest counting most.
Terrain::Sample BlendTiles(const BattleMap& map, Vec2 point) {
  constexpr float kNearReach = 2.05f;
  constexpr float kWideReach = 3.3f;
  constexpr float kShareToDistance = 2;
  Terrain::Sample sum;
  float nearTotal = 0;
  float wideTotal = 0;
  const Cell centre = Cell::Under(point);
  for (int down = -2; down <= 2; ++down) {
    for (int up = -2; up <= 2; ++up) {
      // Steps along the grid's diagonals: `down` of 1 gives {1, 1}, `up` of 1 gives {1, -1}.
      const Cell cell = centre + Cell{down + up, down - up};
      // Reaching further up and down smooths the zigzag that upright edges have in the grid.
      const Vec2 gap = OnGround(cell.Position() - point) * Vec2(1, 0.76f);
      const auto weight = [&](float reach) {
        const float falloff = std::max(0.f, 1 - glm::dot(gap, gap) / (reach * reach));
        return falloff * falloff;
      };
      const float near = weight(kNearReach);
      const float wide = weight(kWideReach);
      const Ground ground = map.At(cell);
      // A stream counts here and as cliff below, which lets liquid run across a plateau and pour
      // over its edge.
      if (ground == Ground::liquid || ground == Ground::stream || ground == Ground::bridge) {
        sum.liquid += near;
        sum.depth += wide;
      }
      if (ground == Ground::cliff || ground == Ground::stream) sum.cliff += near;
      if (ground == Ground::woods) sum.woods += wide;
      nearTotal += near;
      wideTotal += wide;
    }
  }
  // Shifts the shares so that 0 marks the shore and the lip: a liquid share of 0.7 becomes 0.5,
  // and no liquid at all -0.9. Road and clearance stay 0 for the constructor to fill.
  return {.liquid = (sum.liquid / nearTotal - 0.45f) * kShareToDistance,
          .cliff = (sum.cliff / nearTotal - 0.5f) * kShareToDistance,
          .depth = sum.depth / wideTotal,
          .woods = sum.woods / wideTotal};
}

}  // namespace

// The two extra columns and rows carry the grid past the far border despite truncation: 10.1 units
// give 42 columns, the last at 10.25.
Terrain::Terrain(const BattleMap& map, const Rect& area)
    : area_(area),
      columns_(static_cast<int>(area.Size().x * kSamplesPerUnit.x) + 2),
      rows_(static_cast<int>(area.Size().y * kSamplesPerUnit.y) + 2) {
  const std::vector<Segment> road = RoadSegments(map);
  const std::vector<Plot> plots = PlotsOf(map);
  samples_.reserve(columns_ * rows_);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Vec2 point = area.min + Vec2(column, row) / kSamplesPerUnit;
      const Vec2 onGround = OnGround(point);
      // Bends shores and cliffs away from the tile grid's regular lines. Roads and plots use the
      // unshifted point, so they stay with the routes.
      const Vec2 wander{Noise(onGround * 0.3f) * 0.4f, Noise(onGround * 0.3f + 9.f) * 0.2f};
      Sample sample = BlendTiles(map, point + wander);

      float nearest = kFar * kFar;
      for (const Segment& segment : road) nearest = std::min(nearest, segment.SquaredDistance(onGround));
      sample.road = std::sqrt(nearest);
      sample.clearance = sample.road - kRoadHalfWidth;
      for (const Plot& plot : plots) {
        const float outside = Distance(onGround, plot.centre) - plot.radius;
        if (!plot.road) sample.clearance = std::min(sample.clearance, outside);
        // Inside a plot and up to 0.1 beyond it, this keeps liquid from rising above 0, whatever
        // the tiles around say.
        sample.liquid = std::min(sample.liquid, outside - 0.1f);
      }
      // Woods close in wherever nothing is going on.
      const float remote = Clamp01((sample.clearance + Noise(onGround * 0.16f) * 1.8f - kWoodsKeepAway) / 3);
      sample.woods = std::max(sample.woods, remote * Clamp01(1 - sample.depth * 3) * Clamp01(-sample.cliff));
      samples_.push_back(sample);
    }
  }
}

Terrain::Sample Terrain::At(Vec2 point) const {
  const Vec2 at = (point - area_.min) * kSamplesPerUnit;
  // Stops one short of the last column, since the blend also reads the next; with the clamped
  // fractions, a point outside gets the value at the border.
  const int column = std::clamp(static_cast<int>(at.x), 0, columns_ - 2);
  const int row = std::clamp(static_cast<int>(at.y), 0, rows_ - 2);
  const float right = Clamp01(at.x - column);
  const float up = Clamp01(at.y - row);
  const Sample* lower = &samples_[row * columns_ + column];
  const Sample* upper = lower + columns_;
  const auto blend = [&](float Sample::*field) {
    return (lower[0].*field * (1 - right) + lower[1].*field * right) * (1 - up) +
           (upper[0].*field * (1 - right) + upper[1].*field * right) * up;
  };
  // Matched by position, so these must follow the order of the fields in `Sample`.
  return {blend(&Sample::road),  blend(&Sample::clearance), blend(&Sample::liquid),
          blend(&Sample::cliff), blend(&Sample::depth),     blend(&Sample::woods)};
}

}  // namespace wk
