#pragma once

#include <vector>

#include "battle/units/Way.h"
#include "engine/core/Template.h"
#include "state/config/Names.h"
#include "state/config/Records.h"

namespace wk {

class Enemy;

// A portal and its path. It sends its share of each wave, and every other enemy enters the battle through it too.
class EnemySpawner : public Component {
 public:
  // The kinds that the tester's panel offers.
  std::vector<const EnemySetting*> allEnemies;
  Handle<Object> selectedObj;
  // Its share of the current wave.
  std::vector<const EnemySetting*> enemyList;
  Template rewardHintPref;
  Template spawnEnemyEffect;  // pooled
  Handle<Object> spawnerPS;
  Handle<Way> way;
  int spawnerIndex = 0;

  void StartWave();
  void StopAll() { StopAllRoutines(); }

  // At the start of the path. The caller sees to the wave's alive count.
  Enemy& SpawnEnemy(const EnemySetting& setting, bool isChild);
  // Children that go on along `enemy`'s path; each adds itself to the alive count. `spawnEffect` may be empty.
  Enemy& DoSpawnEnemyOnEnemyPosition(Vec2 offset, const TemplateName& enemyToSpawnPrefab,
                                     const TemplateName& spawnEffect, const Enemy& enemy);
  Enemy& DoSpawnEnemyOnPosition(Vec2 position, const TemplateName& enemyToSpawnPrefab, const TemplateName& spawnEffect,
                                const Enemy& enemy, int wayPointIndex);
  // The same for a caller that has kept the path, because the enemy that it came from may be gone.
  Enemy& SpawnOnPath(Vec2 position, const TemplateName& enemyToSpawnPrefab, const TemplateName& spawnEffect,
                     const Waypoints& path, int wayPointIndex);

  void SelectSpawner(bool select);
  void ShowWaveRewardHint();

  void OnEnable() override;
  void Start() override;

 private:
  Routine SpawnWave();
  void Enlist(Enemy& enemy, int firstWaypoint);
};

}  // namespace wk
