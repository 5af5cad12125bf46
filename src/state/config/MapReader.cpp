/*
 * Turns a map's YAML text into a BattleMap. The grid is read first and gives every digit, capital
 * letter and the castle a cell in `places_`, through which towers, spawners and teleports are then
 * located. Each spawner's route is traced along the roads, and the tiles that it passes are
 * collected. The closing checks compare tiles and teleports with that collection, so they have to
 * wait for the last spawner. A broken rule throws RecordError with the file and line.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/records/Yaml.h"
#include "state/config/BattleMap.h"
#include "state/config/MapRoutes.h"
#include "state/config/Schema.h"

namespace wk {
namespace {

// A map as it is written: places go by their character in the grid.
struct WrittenTeleport {
  std::string from;
  std::string to;
  Element element = Element::none;
  MoveType moveType = MoveType::walk;
};

struct WrittenSpawner {
  std::string portal = "1";
  std::vector<std::string> via;
  // Unset, fliers follow the ground route. An empty list is different: they fly from the portal
  // straight to the last stretch.
  std::optional<std::vector<std::string>> fly;
  std::vector<WrittenTeleport> teleports;
};

struct WrittenMap {
  std::string grid;
  std::vector<WrittenSpawner> spawners;
  std::map<std::string, std::string> towers;
  std::map<DepositType, float> mineBonus;
  int seed = 0;
};

WK_RECORD(WrittenTeleport, from, to, element, moveType)
WK_RECORD(WrittenSpawner, portal, via, fly, teleports)
WK_RECORD(WrittenMap, grid, spawners, towers, mineBonus, seed)

// In the order of Ground; a portal is any digit.
constexpr std::string_view kGroundSigns = ".#=1@o~^|*!%&$";
// In the order of DepositType.
constexpr std::string_view kDepositSigns = "gwsiucj";
// Enemies count their distance to the castle in tiles, which comes out whole only along a tile axis.
constexpr int kStraightApproach = 3;

bool Holds(const auto& list, const auto& value) { return std::ranges::find(list, value) != list.end(); }

class MapReader {
 public:
  explicit MapReader(const ContentFile& file) : document_(ParseYaml(file.text, file.name)) {
    map_.file = file.name;
    ReadYaml(document_, file.name, written_);
  }

  // Gives the map away, so a reader serves once. Towers come before the clearing of air points,
  // which would otherwise take a tower's letter for one, and the clearing comes before the routes
  // are traced.
  BattleMap Read() && {
    map_.seed = written_.seed;
    ReadGrid();
    PlaceTowers();
    if (written_.spawners.empty()) AddSpawnerForEachPortal();
    ClearGroundUnderAirPoints();
    for (std::size_t index = 0; index < written_.spawners.size(); ++index) AddSpawner(index);
    for (const MapTile& tile : map_.tiles) CheckTile(tile);
    for (const MapSpawner& spawner : map_.spawners) CheckTeleportsAreOwn(spawner);
    return std::move(map_);
  }

 private:
  int LineOf(std::string_view key) const {
    const Document* entry = document_.Find(key);
    return entry ? entry->line : 1;
  }
  int LineOf(Cell cell) const { return LineOf("grid") + 1 + cell.row; }

  [[noreturn]] void Fail(int line, std::string_view what) const {
    throw RecordError(fmt::format("{}:{}: {}", map_.file, line, what));
  }
  [[noreturn]] void Fail(Cell cell, std::string_view what) const {
    // Columns count characters, two to a tile, so columns 6 and 7 both belong to tile 4 of their
    // row.
    Fail(LineOf(cell), fmt::format("tile {} of the row: {}", cell.column / 2 + 1, what));
  }

  Cell Place(const std::string& name, int line) const {
    const auto found = places_.find(name);
    if (found == places_.end()) Fail(line, fmt::format("the grid has no '{}'", name));
    return found->second;
  }

  void ReadGrid() {
    std::istringstream text(written_.grid);
    // ReadRow takes `map_.rows` as the number of the row in hand, so it goes up only afterwards.
    for (std::string row; std::getline(text, row); ++map_.rows) ReadRow(row);
    if (map_.rows < 2) Fail(LineOf("grid"), "the grid needs two rows or more");
    map_.castle = Place("@", LineOf("grid"));
  }

  void ReadRow(std::string_view row) {
    int count = 0;
    for (int column = 0; column < std::ssize(row); ++column) {
      if (row[column] == ' ') continue;
      // Tiles are staggered: even rows use columns 0, 2, 4 and odd rows 1, 3, 5. The column is
      // also the character's offset in the text, so the third tile of row 1 must stand at 2 * 2 +
      // 1 = 5.
      const Cell cell{count++ * 2 + map_.rows % 2, map_.rows};
      if (cell.column != column) Fail(cell, "tiles stand one blank apart, and every second row starts with a blank");
      map_.tiles.push_back(ReadTile(row[column], cell));
    }
    if (map_.rows == 0) map_.tilesInRow = count;
    // The first row sets the width for all others. A blank line within the grid counts 0 tiles and
    // fails too.
    if (count != map_.tilesInRow || count == 0) {
      Fail(LineOf(Cell{0, map_.rows}), fmt::format("this row has {} tiles and the first {}", count, map_.tilesInRow));
    }
  }

  MapTile ReadTile(char sign, Cell cell) {
    const bool portal = sign >= '1' && sign <= '9';
    const bool point = sign >= 'A' && sign <= 'Z';
    // Routes and towers name these places by their character, so each may occur once.
    if ((portal || point || sign == '@') && !places_.emplace(std::string{sign}, cell).second) {
      Fail(cell, fmt::format("a second '{}'", sign));
    }
    if (portal) return {cell, Ground::portal};
    // A letter counts as road for now; PlaceTowers or ClearGroundUnderAirPoints may still change
    // it.
    if (point) return {cell, Ground::road};
    if (const auto index = kGroundSigns.find(sign); index != kGroundSigns.npos) {
      // The position of the sign is the value of the enumeration: '=' at position 2 gives the
      // Ground numbered 2.
      return {cell, static_cast<Ground>(index)};
    }
    const auto index = kDepositSigns.find(sign);
    if (index == kDepositSigns.npos) Fail(cell, fmt::format("'{}' is no kind of tile", sign));
    const auto deposit = static_cast<DepositType>(index);
    const auto bonus = written_.mineBonus.find(deposit);
    // A deposit lies on building ground, and its bonus is a factor of 1 unless the map states
    // another.
    return {cell, Ground::build, deposit, bonus == written_.mineBonus.end() ? 1 : bonus->second};
  }

  void PlaceTowers() {
    for (const auto& [name, tower] : written_.towers) {
      const int line = document_.Find("towers")->Find(name)->line;
      MapTile& tile = map_.Tile(Place(name, line));
      // Of the named places only letters are road, so this turns away digits and the castle.
      if (tile.ground != Ground::road) Fail(line, "a tower stands on a capital letter");
      tile.ground = Ground::build;
      map_.towers.push_back({tile.cell, tower, line});
    }
  }

  void AddSpawnerForEachPortal() {
    // The names are sorted, so the spawners come in the order of their digits.
    for (const auto& [name, cell] : places_) {
      if (map_.At(cell) == Ground::portal) written_.spawners.push_back({.portal = name});
    }
    if (written_.spawners.empty()) Fail(LineOf("grid"), "the grid has no portal");
  }

  // A letter that no road touches only guides fliers.
  void ClearGroundUnderAirPoints() {
    for (const auto& [name, cell] : places_) {
      const auto walked = [&](Cell step) { return IsWalked(map_.At(cell + step)); };
      // Letters that hold a tower are no longer road and are passed over here, as are those with a
      // walked tile beside them.
      if (map_.At(cell) != Ground::road || std::ranges::any_of(kTileSteps, walked)) continue;
      const Ground left = map_.At(cell - Cell{2, 0});
      const bool wide = left == Ground::liquid || left == Ground::cliff || left == Ground::woods;
      // Takes the ground of the left neighbour if that is liquid, cliff or woods, so a point above
      // a lake becomes part of the lake.
      map_.Tile(cell).ground = wide ? left : Ground::open;
    }
  }

  void AddSpawner(std::size_t index) {
    const WrittenSpawner& written = written_.spawners[index];
    const Document* list = document_.Find("spawners");
    // Spawners made by AddSpawnerForEachPortal are not in the document; their errors point to the
    // portal's row in the grid.
    const bool listed = list && index < list->children.size();
    MapSpawner spawner{.line = listed ? list->children[index].line : LineOf(Place(written.portal, 1))};

    const std::vector<Cell> ground = GroundRoute(written, spawner.line);
    const std::vector<Cell> fly = written.fly ? FlyRoute(*written.fly, ground, spawner.line) : ground;
    std::vector<Cell> exits;
    for (const WrittenTeleport& teleport : written.teleports) {
      spawner.teleports.push_back(
          {Place(teleport.from, spawner.line), Place(teleport.to, spawner.line), teleport.element, teleport.moveType});
      // A flier's route holds only its listed points, the portal and the last stretch, so with a
      // `fly` list the ends of its teleport must be among those.
      CheckTeleport(spawner.teleports.back(), teleport.moveType == MoveType::fly ? fly : ground, spawner.line);
      exits.push_back(spawner.teleports.back().to);
    }
    // Both routes get the exits of all teleports, walked or flown, so this has to follow the loop.
    spawner.ground = TurnsOf(ground, exits);
    spawner.fly = TurnsOf(fly, exits);
    map_.spawners.push_back(std::move(spawner));
  }

  // Every tile from the portal to the castle.
  std::vector<Cell> GroundRoute(const WrittenSpawner& written, int line) {
    std::vector<Cell> route{Place(written.portal, line)};
    if (map_.At(route.front()) != Ground::portal) Fail(line, "a portal is a digit");
    std::vector<std::string> stops = written.via;
    stops.push_back("@");
    std::string from = written.portal;
    for (const std::string& to : stops) {
      const RoadWalk walk = TraceRoad(map_, route.back(), Place(to, line));
      if (walk.cells.empty()) Fail(line, fmt::format("no road joins '{}' and '{}'", from, to));
      if (walk.ambiguous) Fail(line, fmt::format("two roads from '{}' to '{}' are equally short: add a via", from, to));
      // The leg's second tile is the one that the route has just come from: after x, B the next
      // leg starts B, x.
      if (route.size() > 1 && walk.cells.size() > 1 && walk.cells[1] == route[route.size() - 2]) {
        Fail(line, fmt::format("the route turns back at '{}': add a via after it", from));
      }
      // A leg starts on the tile where the route already ends, so its first cell is skipped.
      route.insert(route.end(), walk.cells.begin() + 1, walk.cells.end());
      from = to;
    }
    // Three steps take four tiles. The length is tested first, because the slice would otherwise
    // start before the route does. A straight stretch has no turns besides its two ends. FlyRoute
    // counts on the four tiles too.
    if (std::ssize(route) <= kStraightApproach ||
        TurnsOf({route.end() - kStraightApproach - 1, route.end()}, {}).size() > 2) {
      Fail(line, fmt::format("the last {} steps to the castle must be straight", kStraightApproach));
    }
    walked_.insert(route.begin(), route.end());
    // The last tile before the castle, the one kind that CheckTile lets touch it.
    gates_.insert(route[route.size() - 2]);
    return route;
  }

  // Straight from point to point, and then down the road's last stretch.
  std::vector<Cell> FlyRoute(const std::vector<std::string>& points, const std::vector<Cell>& ground, int line) const {
    std::vector<Cell> route{ground.front()};
    for (const std::string& point : points) route.push_back(Place(point, line));
    route.insert(route.end(), ground.end() - kStraightApproach - 1, ground.end());
    // Drops a point repeated in a row, as when the last point is also the first tile of the final
    // stretch.
    route.erase(std::unique(route.begin(), route.end()), route.end());
    return route;
  }

  void CheckTeleport(const MapTeleport& teleport, const std::vector<Cell>& route, int line) const {
    if (teleport.element == Element::none) Fail(line, "a teleport needs an element");
    if (!Holds(route, teleport.from) || !Holds(route, teleport.to)) Fail(line, "a teleport's end is off the route");
    // Places on the route are compared by first occurrence. Equal ends fail as well, since a
    // teleport has to gain ground.
    if (std::ranges::find(route, teleport.to) <= std::ranges::find(route, teleport.from)) {
      Fail(line, "a teleport must lead towards the castle");
    }
  }

  // An exit is known by its number on the spawner's route, which would mean another place on another route.
  void CheckTeleportsAreOwn(const MapSpawner& spawner) const {
    for (const MapTeleport& teleport : spawner.teleports) {
      // Only ground routes are counted, so an entry that just fliers pass counts 0. One route
      // passing twice is refused like two routes.
      if (walked_.count(teleport.from) > 1) Fail(spawner.line, "only one route may pass a teleport's entry");
    }
  }

  void CheckTile(const MapTile& tile) const {
    const Cell cell = tile.cell;
    if (!IsWalked(tile.ground) && tile.ground != Ground::build) return;
    if (IsWalked(tile.ground) && !walked_.contains(cell)) Fail(cell, "no spawner's route passes here");

    const Cell offset = cell - map_.castle;
    // The sum is 2 for the diagonal neighbours (1, 1) as well as for (2, 0) and (0, 2), which with
    // their mirror images makes eight tiles.
    const bool underCastle = std::abs(offset.column) + std::abs(offset.row) == 2;
    if (underCastle && !gates_.contains(cell)) Fail(cell, "the castle covers the eight tiles around it");

    for (const Cell above : {Cell{-1, -1}, Cell{1, -1}, Cell{0, -2}}) {
      if (map_.At(cell + above) == Ground::cliff) Fail(cell, "the face of the cliff above would cover this tile");
    }
    const auto spans = [&](Cell step) { return IsWalked(map_.At(cell + step)) && IsWalked(map_.At(cell - step)); };
    // A bridge must join walked tiles along exactly one diagonal. Equal answers mean neither or
    // both, so a bridge along a row fails too.
    if (tile.ground == Ground::bridge && spans({1, 1}) == spans({1, -1})) Fail(cell, "a bridge must be straight");
  }

  // Kept beside `written_` because only the document knows the lines that errors name.
  Document document_;
  WrittenMap written_;
  BattleMap map_;
  std::map<std::string, Cell> places_;
  std::multiset<Cell> walked_;  // Once for each passing of a route.
  std::set<Cell> gates_;
};

}  // namespace

BattleMap ReadMap(const ContentFile& file) { return MapReader(file).Read(); }

BattleMap LoadMap(const std::string& name) {
  const std::string file = "maps/" + name + ".yaml";
  // Asked first, so that a missing map fails with the same kind of error as a faulty one.
  if (!Assets::Get().Has(file)) throw RecordError(file + " is missing");
  return ReadMap({file, Assets::Get().Read(file)});
}

}  // namespace wk
