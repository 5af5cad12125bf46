#pragma once

#include <vector>

#include "battle/terrain/Terrain.h"
#include "engine/render/Sprite.h"
#include "state/config/BiomeSetting.h"

namespace wk {

struct SceneryPiece {
  Sprite sprite;
  Vec2 position{0, 0};
  float scale = 1;
  Color color;
  // It lies on the ground, under everything that stands.
  bool flat = false;
};

// Scatters a biome's trees, rocks and small things over the terrain, never in front of the road or a build tile.
// A map always gets the same scenery, and the game's own streams of chance are left alone.
std::vector<SceneryPiece> PlaceScenery(const BattleMap& map, const Terrain& terrain, const BiomeSetting& biome);

}  // namespace wk
