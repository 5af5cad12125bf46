#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// What content/kingdom says about the campaign map and the town. Places are art pixels from the middle, y up.
namespace wk {

// x, y, and a scale (negative to mirror) or an angle.
using Placement = std::array<float, 3>;

struct ChapterLayout {
  Vec2 centre{0, 0};
  std::string weather;  // a particle effect
  std::vector<Placement> clouds;
  std::vector<Vec2> flags;
  std::vector<Vec2> border;
};

struct MapLayout {
  float zoom = 0, tabletZoom = 0;
  Vec2 reach{0, 0};
  float chapterZoom = 0, tabletChapterZoom = 0;
  Vec2 chapterShift{0, 0};
  std::vector<Placement> woodenBridges, stoneBridges;
  std::vector<ChapterLayout> chapters;
};

// Every copy of one picture.
struct MapScenery {
  std::string picture;
  bool moves = false;  // a rig with an idle clip
  std::vector<Placement> at;
};

struct TownPiece {
  std::string picture;
  // The id of the building that it comes with.
  std::string building;
  Placement at{};
};

// Each is read once.
const MapLayout& KingdomMap();
const std::vector<MapScenery>& KingdomScenery();
// From back to front.
const std::vector<TownPiece>& KingdomTown();

}  // namespace wk
