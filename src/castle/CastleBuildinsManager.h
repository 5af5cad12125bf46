#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "state/config/Records.h"

namespace wk {

// The menu's castle view: a town in which each building appears once it is built.
class CastleBuildinsManager : public Component {
 public:
  struct CastleBuilding {
    const BuildScienceSetting* setting = nullptr;
    std::vector<Handle<Object>> building;
  };

  static inline Handle<CastleBuildinsManager> instance;

  std::vector<CastleBuilding> buildings;

  void UpdateBuildings();

  void Awake() override { instance = this; }
  void OnEnable() override;
};

}  // namespace wk
