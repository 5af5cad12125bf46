#pragma once

#include <map>
#include <vector>

#include "state/config/BattleKinds.h"
#include "state/config/Records.h"

namespace wk {

// How a mission's waves are drawn.
struct WaveGeneratorSetting {
  enum class SpawnerType { onceStable, multipleStable, multipleRandom };
  enum class SpawnerTypeChange { constant, variable };
  enum class EnemySort { chaotic, ascending, descending };
  enum class EnemyRank { meet, ataker, tank };

  // `amount` more enemies every `step` waves.
  struct WaveAmountAdd {
    int step = 1;
    int amount = 0;
  };
  struct SpawnerTypeByWave {
    int maxWave = 0;
    SpawnerType spawnerType = SpawnerType::onceStable;
  };

  std::vector<const EnemySetting*> enemiesList;
  bool isBossFight = false;
  int waveAmount = 1;  // the wave at which growth stops
  IntRange mobInWaveBaseAmountDispersion{1, 1};
  WaveAmountAdd waveAmountAdd;
  // Weights; an element that is left out is never drawn. Unless stated, the listed enemies' elements weigh the same.
  std::map<Element, int> elementPercents;
  SpawnerTypeChange spawnerTypeChange = SpawnerTypeChange::constant;
  SpawnerType spawnerType = SpawnerType::onceStable;
  std::vector<SpawnerTypeByWave> spawnerTypeByWave;
  bool isMovingSpawners = false;
  int moveSpawnersInterval = 0;
  EnemySort enemySort = EnemySort::chaotic;
  // The floor of the first rank's weight and the cap of the second's.
  std::array<int, 2> rankPercents{50, 35};
};

}  // namespace wk
