#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wk {

// Lists share their waypoints: moving one moves it in every path that holds it.
using Waypoints = std::vector<Handle<Object>>;

// A path's two routes, from the spawner to the castle.
struct Routes {
  Waypoints pointList_ground;
  Waypoints pointList_fly;
};

// A spawner's path, read from the children of two objects.
class Way : public Component, public Routes {
 public:
  Handle<Object> groundWayParent;
  Handle<Object> flyWayParent;

  // Appends, so it is called once.
  void InitWay();
};

}  // namespace wk
