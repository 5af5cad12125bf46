#pragma once

#include <vector>

#include "state/config/BattleMap.h"

namespace wk {

// A map's tiles melted into smooth shapes: what the ground is painted from and the scenery is placed by.
// Distances are measured on the ground, which the screen shows squashed to half its height.
class Terrain {
 public:
  static constexpr float kRoadHalfWidth = 0.86f;
  static constexpr float kCliffHeight = 1.05f;

  struct Sample {
    float road = 0;       // Distance to the middle of the road.
    float clearance = 0;  // Distance to the edge of whatever must stay in sight; negative inside it.
    float liquid = 0;     // Above 0 in the liquid; near its edge, about the distance to that.
    float cliff = 0;      // The same for the top of a cliff.
    float depth = 0;      // From 0 on dry land to 1 far from any shore.
    float woods = 0;      // From 0 in the open to 1 in the thick of them.
  };

  Terrain(const BattleMap& map, const Rect& area);

  const Rect& Area() const { return area_; }
  Sample At(Vec2 point) const;

 private:
  Rect area_;
  int columns_;
  int rows_;
  std::vector<Sample> samples_;
};

}  // namespace wk
