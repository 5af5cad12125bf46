#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Template.h"
#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

class TileObject;
class Tower;
enum class StatType;

// The battle's towers, and the buying, upgrading and demolishing of them from the battle's pool.
class BuildManager : public Component {
 public:
  // What research makes of a kind's figures, for the panels.
  struct TowerStatMod {
    float damageMult = 1;
    float radiusMult = 1;
    float bulletSpeedMult = 1;
    float attackPerSecondMult = 1;
    float lockMult = 1;
    float elementalMult = 1;
    float critChanceMult = 1;
    float modPowerMult = 1;
    float modDurationMult = 1;
    float explosionRadiusMult = 1;

    float Of(StatType stat) const;
  };

  // The pool of the dust that a demolished tower leaves.
  static constexpr const char* kDemolishEffect = "towers/demolish";
  static inline Handle<BuildManager> instance;

  Handle<Object> towerParent;
  std::function<Template(const TowerSetting&)> prefabOf;
  // In the order built, after those that the map came with. Unique buildings are among them.
  std::vector<Handle<Tower>> towerList;
  std::map<const TowerSetting*, TowerStatMod> towerStatMods;

  // Whether the kind may be built in this battle.
  static bool IsOpen(const TowerSetting& kind);
  // Of building it (level 0) or of raising it to a level, after discounts.
  static Resource Price(const TowerSetting& kind, int level = 0);
  static bool CanAfford(const Resource& price);
  static bool CanUpgrade(const Tower& tower);
  static Resource Refund(const Tower& tower);
  // Null for a free tile.
  Tower* TowerOn(const TileObject& tile) const;

  // Pays for a tower and places it. Null when the kind is closed, the pool short or the tile taken.
  Tower* BuyTower(const TowerSetting& kind, TileObject& tile);
  // Pays for the next level of a tower or unique building. False at the last level or when the pool is short.
  bool BuyUpgrade(Tower& tower);
  // Places a tower for nothing, selects it and opens its panel. Null when the tile is taken.
  Tower* PlaceBuilding(const Template& prefab, TileObject& tile);
  void RemoveTower(Tower& tower);

  void Awake() override { instance = this; }
  void Start() override;
};

}  // namespace wk
