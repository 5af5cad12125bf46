#pragma once

#include <vector>

#include "frame/PoolManager.h"
#include "state/config/Records.h"

namespace wk {

// Named after the kind's `prefab`.
Template EnemyTemplate(const EnemySetting& kind);

// For a spawner and its teleports.
Template SpawnEnemyEffectTemplate();
Template TeleportEffectTemplate();
Template WaveRewardHintTemplate();

// The kinds that a mission's waves can hold and all that those can summon; every kind for the test mission.
std::vector<const EnemySetting*> EnemyKindsOf(const MissionSetting& mission);
// The pools of those kinds and of everything that enemies, spawners, teleports and the castle show.
std::vector<PoolManager::PoolPart> EnemyPools(const MissionSetting& mission);

}  // namespace wk
