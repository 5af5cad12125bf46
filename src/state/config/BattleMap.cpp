/*
 * Finds the tile under a world position and tells the ground of cells inside and beyond the grid.
 */
#include "state/config/BattleMap.h"

#include <algorithm>

namespace wk {

Cell Cell::Under(Vec2 position) {
  const Vec2 grid = position / kTileHalfSize;
  // Rounding along the diagonals keeps column and row both even or both odd. Position (2.5, 0)
  // gives 1 and 1, thus column 2, row 0.
  const int downRight = RoundToInt((grid.x - grid.y) / 2);
  const int upRight = RoundToInt((grid.x + grid.y) / 2);
  return {downRight + upRight, downRight - upRight};
}

bool BattleMap::Contains(Cell cell) const {
  return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < tilesInRow * 2;
}

Ground BattleMap::At(Cell cell) const {
  // Stepping back two rows at a time keeps to the same column.
  int row = cell.row;
  // Row -1 becomes 1 and row -2 becomes 0, which keeps the parity.
  if (row < 0) row &= 1;
  if (row >= rows) row = rows - 2 + ((row - rows) & 1);
  const Ground nearest = tiles[row * tilesInRow + std::clamp(cell.column / 2, 0, tilesInRow - 1)].ground;
  const bool goesOn = nearest == Ground::liquid || nearest == Ground::cliff || nearest == Ground::stream;
  return goesOn || Contains(cell) ? nearest : Ground::woods;
}

}  // namespace wk
