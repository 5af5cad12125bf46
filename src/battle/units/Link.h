#pragma once

#include "engine/core/Component.h"

namespace wk {

class Castle;
class EnemySpawner;
class TileObject;
class Tower;

// Sits beside a trigger that can be tapped, and names what the tap means.
class Link : public Component {
 public:
  Handle<TileObject> tile;
  Handle<Tower> tower;
  Handle<Castle> castle;
  Handle<EnemySpawner> spawner;
};

}  // namespace wk
