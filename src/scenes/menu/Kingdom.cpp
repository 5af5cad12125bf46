/*
 * Reads the map, the scenery and the town from YAML on first request and returns references to
 * copies that stay in memory until the program ends.
 */
#include "scenes/menu/Kingdom.h"

#include "engine/assets/Assets.h"
#include "engine/records/Yaml.h"

namespace wk {

WK_RECORD(ChapterLayout, centre, weather, clouds, flags, border)
WK_RECORD(MapLayout, zoom, tabletZoom, reach, chapterZoom, tabletChapterZoom, chapterShift, woodenBridges, stoneBridges,
          chapters)
WK_RECORD(MapScenery, picture, moves, at)
WK_RECORD(TownPiece, picture, building, at)

namespace {

// The static belongs to the record type and not to the file name. A second file read as the same
// type would return the first one's data, so each caller needs a type of its own.
template <class Record>
const Record& ReadOnce(const char* file) {
  static const Record record = ReadYaml<Record>(Assets::Get().Read(file), file);
  return record;
}

}  // namespace

const MapLayout& KingdomMap() { return ReadOnce<MapLayout>("kingdom/map.yaml"); }

const std::vector<MapScenery>& KingdomScenery() { return ReadOnce<std::vector<MapScenery>>("kingdom/scenery.yaml"); }

const std::vector<TownPiece>& KingdomTown() { return ReadOnce<std::vector<TownPiece>>("kingdom/town.yaml"); }

}  // namespace wk
