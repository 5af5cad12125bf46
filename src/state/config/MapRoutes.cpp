/*
 * Finds shortest walks over road tiles by a breadth-first search that links each cell to the one
 * it was reached from, and thins a route to its ends, bends and kept cells.
 */
#include "state/config/MapRoutes.h"

#include <algorithm>
#include <deque>
#include <map>

namespace wk {

RoadWalk TraceRoad(const BattleMap& map, Cell from, Cell to) {
  struct Visit {
    Cell previous;
    int steps;
    bool ambiguous;
  };
  std::map<Cell, Visit> visits{{from, {from, 0, false}}};
  for (std::deque<Cell> queue{from}; !queue.empty(); queue.pop_front()) {
    const Cell cell = queue.front();
    // The castle ends a walk: it can be reached but not passed through.
    if (cell == map.castle) continue;
    const Visit here = visits.at(cell);
    for (const Cell step : kTileSteps) {
      const Cell next = cell + step;
      if (!IsWalked(map.At(next))) continue;
      const auto [visit, first] = visits.try_emplace(next, Visit{cell, here.steps + 1, here.ambiguous});
      if (first) {
        queue.push_back(next);
      } else if (visit->second.steps == here.steps + 1) {
        // A second way in of equal length. Cells further on copy the flag, which is final before
        // this cell leaves the queue.
        visit->second.ambiguous = true;
      }
    }
  }
  if (!visits.contains(to)) return {};

  RoadWalk walk{{to}, visits.at(to).ambiguous};
  while (walk.cells.back() != from) walk.cells.push_back(visits.at(walk.cells.back()).previous);
  std::ranges::reverse(walk.cells);
  return walk;
}

std::vector<Cell> TurnsOf(const std::vector<Cell>& route, const std::vector<Cell>& kept) {
  std::vector<Cell> turns;
  for (std::size_t index = 0; index < route.size(); ++index) {
    const Cell cell = route[index];
    const bool end = index == 0 || index + 1 == route.size();
    // `end` is tested first, so both neighbours exist wherever they are read.
    if (end || cell - route[index - 1] != route[index + 1] - cell || std::ranges::count(kept, cell) > 0) {
      turns.push_back(cell);
    }
  }
  return turns;
}

}  // namespace wk
