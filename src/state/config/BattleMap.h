#pragma once

#include <array>
#include <compare>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "state/config/ContentFiles.h"
#include "state/config/EnemySetting.h"
#include "state/config/Resource.h"

namespace wk {

// Half of a tile's diamond, in world units.
inline constexpr Vec2 kTileHalfSize{1.25f, 0.625f};

// A tile, by where its character stands in the map's grid. Column and row are both even or both odd, so the tiles that
// share an edge with it are its diagonal neighbours.
struct Cell {
  int column = 0;
  int row = 0;

  Vec2 Position() const { return Vec2(column, -row) * kTileHalfSize; }
  static Cell Under(Vec2 position);

  Cell operator+(Cell other) const { return {column + other.column, row + other.row}; }
  Cell operator-(Cell other) const { return {column - other.column, row - other.row}; }
  auto operator<=>(const Cell&) const = default;
};

inline constexpr std::array<Cell, 4> kTileSteps{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

enum class Ground {
  open,
  road,
  bridge,
  portal,
  castle,
  build,
  liquid,
  cliff,
  stream,  // Liquid on top of a cliff.
  woods,
  tree,
  rock,
  landmark,
  second_landmark
};

constexpr bool IsWalked(Ground ground) { return ground >= Ground::road && ground <= Ground::castle; }

struct MapTile {
  Cell cell;
  Ground ground = Ground::open;
  DepositType deposit = DepositType::none;
  float mineBonus = 0;
};

struct MapTeleport {
  Cell from;
  Cell to;
  Element element = Element::none;
  MoveType moveType = MoveType::walk;
};

struct MapSpawner {
  // Waypoints from the portal to the castle: the turns, and the teleports' exits.
  std::vector<Cell> ground;
  std::vector<Cell> fly;
  std::vector<MapTeleport> teleports;
  int line = 0;
};

struct StandingTower {
  Cell cell;
  std::string tower;  // A TowerSetting's id.
  int line = 0;
};

// One mission's battlefield, read and checked. docs/maps.md explains the file.
struct BattleMap {
  std::string file;
  int tilesInRow = 0;
  int rows = 0;
  std::vector<MapTile> tiles;  // Row by row.
  Cell castle;
  std::vector<MapSpawner> spawners;
  std::vector<StandingTower> towers;
  // Another number scatters the scenery anew.
  int seed = 0;

  bool Contains(Cell cell) const;
  MapTile& Tile(Cell cell) { return tiles.at(cell.row * tilesInRow + cell.column / 2); }
  // The land goes on beyond the grid: liquid and cliffs as they leave it, and woods elsewhere.
  Ground At(Cell cell) const;
};

// Both throw RecordError, as "file:line: what is wrong". LoadMap reads maps/<name>.yaml from the running Assets.
BattleMap ReadMap(const ContentFile& file);
BattleMap LoadMap(const std::string& name);

}  // namespace wk
