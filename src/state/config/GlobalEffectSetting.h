#pragma once

#include <vector>

#include "state/config/BattleKinds.h"
#include "state/config/Names.h"
#include "state/config/Records.h"

namespace wk {

enum class GlobalModType { tower, effect, spell, enemy, castle_health, start_wave_delay };
enum class TowerStat { damage, radius, attack_speed, mod_power, mod_duration, crit_chance, mine };
enum class EnemyStat { speed, health, evasion, revive };

// A set of battle-wide modifiers: a mission's weather, or a unique building's boon at one level.
struct GlobalEffectSetting : Identified {
  struct GameMod {
    SpriteName icon;
    std::string descriptionIndex;  // "GlobalEffects"; empty keeps it out of the popup
    float value = 1;               // a factor or an addend, by modType
    bool isPositive = false;
    GlobalModType modType = GlobalModType::tower;

    TowerType towerType = TowerType::attack;
    bool needTowerDetailType = false;
    TowerDetailType towerDetailType = TowerDetailType::shot;
    bool needProjectileType = false;
    ProjectileType projectileType = ProjectileType::arrow;
    TowerStat towerStat = TowerStat::damage;

    ModEffectType modEffect = ModEffectType::none;

    bool needEnemyElement = false;
    Element element = Element::none;
    EnemyStat enemyEffect = EnemyStat::speed;
  };

  std::string effectNameIndex;  // "Weather"
  SpriteName icon;
  SpriteName paperIcon;
  std::vector<GameMod> modList;
  TemplateName effectPrefab;
};

}  // namespace wk
