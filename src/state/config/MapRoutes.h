#pragma once

#include <vector>

#include "state/config/BattleMap.h"

namespace wk {

// The shortest walk along the road between two tiles.
struct RoadWalk {
  std::vector<Cell> cells;  // With both ends; empty when the road does not join them.
  bool ambiguous = false;   // Another walk is just as short.
};

RoadWalk TraceRoad(const BattleMap& map, Cell from, Cell to);

// A route's ends, its turns, and those of `kept` that lie on it.
std::vector<Cell> TurnsOf(const std::vector<Cell>& route, const std::vector<Cell>& kept);

}  // namespace wk
