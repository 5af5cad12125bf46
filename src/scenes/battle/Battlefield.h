#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace wk {

class Camera;
class Castle;
class EnemySpawner;
struct MissionSetting;

// What the rest of a battle's scene needs of its world.
struct Battlefield {
  // Its object has the CameraScroller and the PlayerInput.
  Handle<Camera> camera;
  Handle<Castle> castle;
  std::vector<Handle<EnemySpawner>> spawners;
  // For the BuildManager. The map's standing towers are its children.
  Handle<Object> towerParent;
};

// Builds a mission's world from its map and biome: ground, scenery, field, castle, spawners and camera.
// `parent` must be inactive still. Throws RecordError when the map is missing or wrong.
Battlefield BuildBattlefield(Object& parent, const MissionSetting& mission);

}  // namespace wk
