/*
 * Reads small maps and checks the routes, the ground and the messages for faulty input. Every map
 * comes from one grid, used whole with different spawners or with a single piece of text changed.
 * A cell is a column and a row; since every other row is shifted by one blank, neighbours in a row
 * are two columns apart.
 */
#include "state/config/BattleMap.h"

#include <gmock/gmock.h>

#include "engine/records/Shape.h"

namespace wk {
namespace {

// The road forks at (1, 3) and joins again at (5, 3); both branches are equally long.
const std::string kFork = R"(grid: |
  . . . . . . .
   . A . . . . .
  1 # # . . . .
   # . # . F . .
  . B # # . . .
   . # . # . . .
  i . . . C . .
   U . o . @ . .
)";
// Both branches need a spawner, because a road tile that no route passes is a fault in itself.
const std::string kBothWays = "spawners:\n  - {via: [A]}\n  - {via: [B]}\n";

// Changes the first match alone. If there is none, replace throws std::out_of_range, so no case
// can go on with an unchanged map.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(BattleMap, TracesRoutesAndReadsWhatStandsBesideThem) {
  const BattleMap map = ReadMap({"fork.yaml", kFork + R"(spawners:
  - via: [A]
    fly: [F]
  - via: [B]
    teleports: [{from: B, to: C, element: ice}]
towers: {U: belltower}
mineBonus: {iron: 2.5}
)"});
  using Route = std::vector<Cell>;
  ASSERT_EQ(map.spawners.size(), 2);
  // A route lists its corners, not its tiles: from (1, 3) the road runs straight through (2, 2) to
  // (3, 1), then straight down to the castle.
  EXPECT_EQ(map.spawners[0].ground, (Route{{0, 2}, {1, 3}, {3, 1}, {9, 7}}));
  // The flight leaves the road for F and is back on it at (6, 4), three steps before the castle.
  EXPECT_EQ(map.spawners[0].fly, (Route{{0, 2}, {9, 3}, {6, 4}, {9, 7}})) << "it ends along the road";
  // C at (8, 6) lies on a straight stretch and would be no corner; it is listed because the
  // teleport ends there.
  EXPECT_EQ(map.spawners[1].ground, (Route{{0, 2}, {3, 5}, {5, 3}, {8, 6}, {9, 7}})) << "the exit is a waypoint";
  EXPECT_EQ(map.spawners[1].fly, map.spawners[1].ground);

  EXPECT_EQ(map.At({9, 3}), Ground::open);
  EXPECT_EQ(map.At(map.towers.at(0).cell), Ground::build);
  const auto iron = std::ranges::find(map.tiles, DepositType::iron, &MapTile::deposit);
  EXPECT_EQ(iron->cell, (Cell{0, 6}));
  EXPECT_EQ(iron->mineBonus, 2.5f);
}

TEST(BattleMap, NamesTheLineOfEachMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {kFork, "m.yaml:4: two roads from '1' to '@' are equally short"},
      {kFork + "spawners: [{via: [A]}]", "m.yaml:6: tile 2 of the row: no spawner's route passes here"},
      {kFork + "spawners: [{via: [Q]}]", "m.yaml:10: the grid has no 'Q'"},
      {kFork + "spawners: [{via: [A, B]}]", "m.yaml:10: the route turns back at 'A'"},
      {kFork + "spawners: [{via: [A], teleports: [{from: A, to: B, element: ice}]}]", "m.yaml:10: a teleport's end"},
      {Replaced(kFork, "i . . . C", "i . . . .") + kBothWays, "m.yaml:11: no road joins 'A' and '@'"},
      {Replaced(Replaced(kFork, "o . @", "o @ ."), "U", ".") + kBothWays, "m.yaml:11: the last 3 steps"},
      {Replaced(kFork, "o . @", ". o @") + kBothWays, "m.yaml:9: tile 4 of the row: the castle covers"},
      {Replaced(kFork, ". . . . . . .", ". ^ . . . . .") + kBothWays, "m.yaml:3: tile 2 of the row: the face of"},
      {kFork + "spawners: [{via: [A], teleports: [{from: 1, to: A, element: ice}]}, {via: [B]}]",
       "m.yaml:10: only one"},
      {Replaced(kFork, "A", "?"), "m.yaml:3: tile 2 of the row: '?' is no kind of tile"},
      {Replaced(kFork, "B", "A"), "m.yaml:6: tile 2 of the row: a second 'A'"},
      {Replaced(kFork, "   U", "  U"), "m.yaml:9: tile 1 of the row: tiles stand one blank apart"},
      {Replaced(kFork, "F . .", "F ."), "m.yaml:5: this row has 6 tiles and the first 7"},
  };
  for (const auto& [text, message] : cases) {
    const ContentFile file{"m.yaml", text};
    EXPECT_THAT([&] { ReadMap(file); }, testing::ThrowsMessage<RecordError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace wk
