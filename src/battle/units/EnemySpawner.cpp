/*
 * Brings enemies onto the field by two routes that meet in Enlist. SpawnWave is a coroutine that
 * walks this spawner's share of the current wave and has SpawnEnemy put each kind at the start of
 * the path. The DoSpawn methods lead to SpawnOnPath, which places a child partway along a path
 * that it is given. Both routes take a pooled object, set its path, child flag and speed, and then
 * let Enlist initialise and register it. Events start the wave, and the end of the battle stops
 * it.
 */
#include "battle/units/EnemySpawner.h"

#include <stdexcept>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/WaveGenerator.h"
#include "battle/units/Enemy.h"
#include "battle/units/Teleport.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

// A child that is called in at the portal has to catch up.
constexpr float kChildHaste = 1.5f;
constexpr float kHintScalePerZoom = 0.05f;

Enemy& TakeEnemy(const TemplateName& prefab, Vec2 position) {
  // A null from the pool becomes an exception that names the prefab, so callers can use the
  // reference without a check.
  Object* object = PoolManager::GetObject(prefab, position);
  if (!object) throw std::runtime_error("The battle has no pool of the enemy '" + prefab + "'");
  return object->Require<Enemy>();
}

}  // namespace

void EnemySpawner::OnEnable() {
  Listen(EventManager::OnStartWave, &EnemySpawner::StartWave);
  for (auto* over : {&EventManager::OnWin, &EventManager::OnLose, &EventManager::OnEnd}) {
    Listen(*over, &EnemySpawner::StopAll);
  }
}

void EnemySpawner::Start() {
  // InitWay runs first, so that the teleports below are handed a path that has already been
  // initialised.
  way->InitWay();
  for (const Handle<Teleport>& teleport : Owner().AllInChildren<Teleport>()) {
    if (!teleport->Owner().ActiveInHierarchy()) continue;
    teleport->wayClass = *way;
    teleport->InitTeleport();
  }
}

void EnemySpawner::StartWave() {
  const MissionSetting& mission = *DataManager::instance->curMissionSetting;
  if (mission.waveGeneratorSetting.enemiesList.empty() || GameManager::instance->IsOver()) return;
  // A SpawnWave that is still running walks enemyList across its waits, and a new one clears and
  // refills that list, so the old one has to stop first.
  StopAll();
  Log::Info("Start WAVE!");
  StartRoutine(SpawnWave());
}

Routine EnemySpawner::SpawnWave() {
  const WaveGenerator::WaveData& wave = WaveGenerator::instance->waveDataList.at(MissionManager::instance->wave);
  const float interval = wave.mobSpawnInterval;
  // The interval and the list are copied before the first wait, so nothing later depends on
  // `wave`. A spawner without a list sends nobody: with two lists, a spawnerIndex of 2 leaves
  // enemyList empty.
  enemyList.clear();
  if (spawnerIndex < std::ssize(wave.enemyToSpawnerLists)) enemyList = wave.enemyToSpawnerLists[spawnerIndex];
  for (const EnemySetting* kind : enemyList) {
    SpawnEnemy(*kind, false);
    co_await Seconds(interval);
  }
}

Enemy& EnemySpawner::SpawnEnemy(const EnemySetting& setting, bool isChild) {
  // Flyers also appear at the first ground waypoint; the next line then gives them their own path.
  Enemy& enemy = TakeEnemy(setting.prefab, way->pointList_ground.at(0)->Position());
  enemy.way = enemy.setting->moveType == MoveType::fly ? way->pointList_fly : way->pointList_ground;
  enemy.isChildMob = isChild;
  // A moveSpeed of 2 becomes 3 for a child.
  enemy.curMoveSpeed = setting.moveSpeed * (isChild ? kChildHaste : 1);
  Enlist(enemy, 0);
  PoolManager::GetObject(spawnEnemyEffect.name, enemy.HitPosition());
  return enemy;
}

Enemy& EnemySpawner::DoSpawnEnemyOnEnemyPosition(Vec2 offset, const TemplateName& enemyToSpawnPrefab,
                                                 const TemplateName& spawnEffect, const Enemy& enemy) {
  return DoSpawnEnemyOnPosition(enemy.Position() + offset, enemyToSpawnPrefab, spawnEffect, enemy, enemy.waypointIndex);
}

Enemy& EnemySpawner::DoSpawnEnemyOnPosition(Vec2 position, const TemplateName& enemyToSpawnPrefab,
                                            const TemplateName& spawnEffect, const Enemy& enemy, int wayPointIndex) {
  return SpawnOnPath(position, enemyToSpawnPrefab, spawnEffect, enemy.way, wayPointIndex);
}

Enemy& EnemySpawner::SpawnOnPath(Vec2 position, const TemplateName& enemyToSpawnPrefab, const TemplateName& spawnEffect,
                                 const Waypoints& path, int wayPointIndex) {
  // With a path of five waypoints, a wayPointIndex of 7 is brought down to 4, the last valid
  // index.
  Enemy& child = TakeEnemy(enemyToSpawnPrefab, position);
  ++MissionManager::instance->waveAliveEnemiesCount;
  child.way = path;
  child.isChildMob = true;
  child.curMoveSpeed = child.setting->moveSpeed;
  // One that is placed beyond the last waypoint still walks to it, or its wave would never end.
  Enlist(child, std::min(wayPointIndex, static_cast<int>(path.size()) - 1));
  if (!spawnEffect.empty()) PoolManager::GetObject(spawnEffect, position);
  return child;
}

void EnemySpawner::Enlist(Enemy& enemy, int firstWaypoint) {
  enemy.spawner = this;
  // Both callers have set the path, the child flag and the speed by now, so InitEnemy runs on an
  // enemy that already has them.
  enemy.InitEnemy(firstWaypoint);
  MissionManager::instance->allEnemies.emplace_back(enemy);
}

void EnemySpawner::SelectSpawner(bool select) { selectedObj->SetActive(select); }

void EnemySpawner::ShowWaveRewardHint() {
  if (!DataManager::instance->settingData.battleIndicatorsOn) return;
  const Vec2 position = MissionManager::instance->lastKilledEnemyInWave.value_or(Owner().Position());
  Object& hint = rewardHintPref.Instantiate(World::Get().SceneRoot(), position);
  // The scale follows the camera's size so that the hint looks equally large at any zoom: a size
  // of 5 gives 0.25.
  hint.localScale = Vec2(kHintScalePerZoom * Camera::main->orthographicSize);
}

}  // namespace wk
