#pragma once

#include <array>
#include <functional>

#include "castle/UpgradeTile.h"
#include "scenes/kit/Kit.h"

// The tiles and arrows of the city hall's and the academy's trees.
namespace wk {

// Records by id: a root, and three chains that run from it to the right.
struct TreePlan {
  std::string root;
  std::array<std::vector<std::string>, 3> chains;
};

// Where tiles stand, counted from the middle of a box that is so many columns wide.
struct TreeGrid {
  int columns;
  float rowHeight;

  float Width() const;
  // Row 0 is the middle one, and 1 is above it.
  Vec2 Place(int column, int row) const;
};

// Gives a new tile its component, for the record with that id.
using TileMaker = std::function<UpgradeTile&(Node tile, const std::string& id)>;

// A box as wide as the tree. Its tiles are named by their ids.
Node AddTree(Node parent, const TreePlan& plan, float rowHeight, const TileMaker& makeTile);

Node AddTreeTile(Node parent, const TreeGrid& grid, Vec2 place);
void FurnishTile(Node node, UpgradeTile& tile, Sprite backdrop, int levelPoints);
// From one tile's place to the edge of another's, behind both.
TreeArrow& AddTreeArrow(Node parent, Vec2 from, Vec2 to);

// BuildingTile or SkillTile, selected by a tap.
template <class Tile>
Tile& MakeTile(Node node, Sprite backdrop, int levelPoints) {
  Tile& tile = node.Add<Tile>();
  FurnishTile(node, tile, backdrop, levelPoints);
  node.OnClick(tile, &Tile::SelectItem);
  return tile;
}

}  // namespace wk
