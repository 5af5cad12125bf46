/*
 * Lays out an upgrade tree as a root with three chains running to the right, and furnishes its
 * tiles. AddTree works out the grid from the longest chain, places each tile and has the caller's
 * function give it a component; through MakeTile that function comes back here to FurnishTile.
 * Arrows then link each tile to the one before it. Places are counted from the middle of the
 * tree's box, with y growing upwards.
 */
#include "scenes/castle/UpgradeTree.h"

#include "engine/animation/Animator.h"

namespace wk {
namespace {

// Leaves 296 - 228 = 68 between two tiles for the arrow.
constexpr float kColumnWidth = 296;
constexpr float kTileWidth = 228;
// Below a tile, for its level points.
constexpr float kPointsRoom = 38;

// Without a disc the icon nearly fills the mark, 52 of 56; on a disc it shrinks to 36 so that the
// rim shows. It starts hidden.
Node AddMark(Node tile, Sprite icon, Sprite disc = {}) {
  const Node mark = AddImage(tile, disc).Named("Mark").Size(56).CentredAt(Align::top_right, {-12, -16}).Hidden();
  AddIcon(mark, icon).Fill(disc ? 10 : 2);
  return mark;
}

void AddLevelPoints(Node node, UpgradeTile& tile, int count) {
  const Node pips = AddPips(node, count).CentredAt(Align::bottom, {0, -12});
  // Second among the children, so the points are drawn behind the parts of the tile that follow.
  pips->SetSiblingIndex(1);
  for (const auto& pip : pips->Children()) {
    const Node marker = AddImage(*pip, "ui/pip-working").Named("Pulse").Fill();
    marker.Add<Animator>("pulse");
    // The pip and its pulsing marker go in as a pair, in the order of the levels, and the marker
    // starts hidden.
    tile.levelPoints.push_back({Node(*pip), marker.Hidden()});
  }
  tile.LevelsContainer = pips;
  tile.LevelEmpty = "ui/pip-empty";
  tile.LevelBuilt = "ui/pip-full";
  tile.LevelBuiltAll = "ui/pip-complete";
}

void AddTorch(Node tree, Vec2 place) {
  const Node torch = AddImage(tree, "ui/wall-torch").Named("Torch").At(Align::centre, place + Vec2{-76, 0});
  AddGlow(torch, 260, Color::Hex(0xFF9A40, 0.3f)).At(Align::centre, {0, 30}).Add<Animator>("pulse");
}

}  // namespace

float TreeGrid::Width() const { return columns * kColumnWidth + 10; }

Vec2 TreeGrid::Place(int column, int row) const {
  // Centres the columns on 0: with 8 of them, column 0 is at -3.5 * 296 = -1036 and column 7 at
  // 1036. The 10 lifts the tiles a little, as their level points hang below them.
  return {(column - (columns - 1) / 2.f) * kColumnWidth, row * rowHeight + 10};
}

Node AddTreeTile(Node parent, const TreeGrid& grid, Vec2 place) {
  return AddTile(parent).Size(kTileWidth, grid.rowHeight - kPointsRoom).At(Align::centre, place);
}

void FurnishTile(Node node, UpgradeTile& tile, Sprite backdrop, int levelPoints) {
  node["Back"].Get<Image>().sprite = backdrop;
  tile.Background = node["Rim"];
  tile.Icon = node["Icon"];
  tile.plate = node["Plate"];
  tile.Name = node["Label"];
  tile.Selection = node["Selection"];
  // Sits on the picture alone, so the frame, the plate and the marks keep their own colours.
  tile.lockedLook = node["Picture"].Add<GreyLook>();
  AddLevelPoints(node, tile, levelPoints);
  // Position in this list picks the look, so the order must be kept. The marks share one corner,
  // which means only one should show at a time; the fourth look has none.
  tile.looks = {{
      {"ui/card-frame-selected", "ui/plate-gold", Palette::completed,
       AddMark(node, "icons/check", "ui/button-round-wood")},
      {"ui/card-frame", "ui/plate", Palette::main, AddMark(node, "icons/time", "ui/button-round-blue")},
      {"ui/card-frame", "ui/plate", Palette::main, AddMark(node, "icons/up", "ui/button-round-green")},
      {"ui/card-frame", "ui/plate", Palette::main, {}},
      {"ui/card-frame-locked", "ui/plate-locked", Palette::locked, AddMark(node, "icons/lock")},
  }};
  tile.alertIcon = AddBadge(node, "!").CentredAt(Align::top_left, {12, -14}).Hidden();
}

TreeArrow& AddTreeArrow(Node parent, Vec2 from, Vec2 to) {
  // Starts at the middle of the first tile and ends 4 short of the second one's left edge.
  std::vector<Vec2> points = {from, to - Vec2{kTileWidth / 2 + 4, 0}};
  // Between different rows the line turns a corner, first up or down and then right: from (-1036,
  // 10) to a tile at (-740, 228) it passes (-1036, 228) and ends at x = -858.
  if (from.y != to.y) points.insert(points.begin() + 1, {from.x, to.y});
  const Node node = AddArrow(parent, std::move(points));
  // Puts the arrow behind the tiles, which hides the part that starts under the first one.
  node->SetSiblingIndex(0);
  TreeArrow& arrow = node.Add<TreeArrow>();
  arrow.line = node;
  arrow.ArrowTip = node["Tip"];
  arrow.open = {"ui/link", "ui/link-head"};
  arrow.closed = {"ui/link-dim", "ui/link-head-dim"};
  return arrow;
}

Node AddTree(Node parent, const TreePlan& plan, float rowHeight, const TileMaker& makeTile) {
  // Only the length is needed, and one column is added for the root. There are three chains in the
  // array, so max has something to compare even if they are empty.
  const auto longest = std::ranges::max(plan.chains, {}, &std::vector<std::string>::size);
  const TreeGrid grid{static_cast<int>(longest.size()) + 1, rowHeight};
  const Node tree = AddBox(parent, "Tree").Width(grid.Width());
  const auto addTile = [&](const std::string& id, Vec2 place) -> UpgradeTile& {
    return makeTile(AddTreeTile(tree, grid, place).Named(id), id);
  };

  for (const int row : {1, -1}) AddTorch(tree, grid.Place(0, row));
  addTile(plan.root, grid.Place(0, 0));
  // The chains take rows 1, 0 and -1, from top to bottom, so the second one runs straight on from
  // the root.
  int row = 1;
  for (const std::vector<std::string>& chain : plan.chains) {
    Vec2 from = grid.Place(0, 0);
    int column = 1;
    for (const std::string& id : chain) {
      const Vec2 place = grid.Place(column++, row);
      // A tile in a chain gets one arrow, from the tile before it or from the root if it is the
      // first. Moving "from" on afterwards is what links the chain up.
      addTile(id, place).arrows = {AddTreeArrow(tree, from, place)};
      from = place;
    }
    --row;
  }
  return tree;
}

}  // namespace wk
