#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "state/config/BattleMap.h"
#include "state/config/BiomeSetting.h"

namespace wk {

class Camera;

// A map as a picture, with no rules in it: the objects on which BuildBattlefield then puts the battle's components.
struct BattlefieldStage {
  struct Tile {
    const MapTile* tile;
    Object* object;  // A build tile's has a SpriteRenderer.
    Object* deposit = nullptr;
  };

  struct Portal {
    Object* object;
    Object* sparks;
    // For each of the spawner's teleports.
    std::vector<Object*> entries;
    std::vector<Object*> exits;
  };

  Camera* camera;
  Object* field;
  std::vector<Tile> tiles;
  Object* castle;
  // Both by Castle::CastleDirection.
  std::array<Object*, 4> castlePictures;
  int castleDirection;
  std::vector<Portal> portals;  // For each spawner.
};

BattlefieldStage BuildBattlefieldStage(Object& parent, const BattleMap& map, const BiomeSetting& biome);

}  // namespace wk
