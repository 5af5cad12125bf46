/*
 * Sets up a battle on an editable copy of the first mission and gives tests direct ways to place
 * towers and enemies. Begin or BeginWithoutWaves has to come first, because the helpers reach into
 * the field, the builder and the spawners of the loaded battle. Requests that cannot be met, such
 * as a tile on a full field, throw PlaytestError instead of returning null.
 */
#include "support/BattleTest.h"

#include <algorithm>

#include "battle/units/BuildManager.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/Field.h"
#include "state/DataManager.h"
#include "state/config/ContentLoader.h"

namespace wk {

BattleTest::BattleTest(Playtest::Options options) : GameTest(std::move(options)), mission(*Content().missions.at(0)) {}

// The game must not outlive `mission`.
BattleTest::~BattleTest() { game.Quit(); }

const Settings& BattleTest::Content() { return BakedSettings(); }

Resource& BattleTest::Pool() { return DataManager::instance->resourcesForMission; }

void BattleTest::Begin(int difficulty) { game.StartMission(mission, difficulty); }

void BattleTest::BeginWithoutWaves() {
  // The mission is edited before Begin loads it, and the wave flag is cleared after loading but
  // before the fight starts.
  mission.missionCompleteType = MissionSetting::MissionCompleteType::endless;
  mission.waveGeneratorSetting.enemiesList = Content().enemySettings;
  Begin();
  Battle().startMission = false;
  Fight();
  game.Frame();
}

Tower& BattleTest::PlaceTower(const TowerSetting& kind, TileObject& tile) {
  BuildManager& builder = *BuildManager::instance;
  Tower* tower = builder.PlaceBuilding(builder.prefabOf(kind), tile);
  if (!tower) throw PlaytestError("the tile is taken");
  return *tower;
}

Tower& BattleTest::PlaceTower(const std::string& id, Vec2 near) {
  return PlaceTower(Kind<TowerSetting>(id), FreeTileNear(near));
}

TileObject& BattleTest::FreeTileNear(Vec2 point) {
  // A copy, because occupied tiles are erased from it and the field must keep its own list.
  std::vector<Handle<TileObject>> tiles = Field::instance->buildTiles;
  std::erase_if(tiles, [](const auto& tile) { return BuildManager::instance->TowerOn(*tile); });
  if (tiles.empty()) throw PlaytestError("no tile is free");
  return *std::ranges::min(tiles, {}, [point](const auto& tile) { return Distance(tile->Owner().Position(), point); });
}

Vec2 BattleTest::OnRoad(float distance) {
  const Waypoints& road = Runner().enemySpawners.at(0)->way->pointList_ground;
  Vec2 point = road.front()->Position();
  // Spends the distance leg by leg. With legs of 3 and 4 units, a distance of 5 uses up 3 on the
  // first and stops 2 into the second. Once it is spent the point stays put; the clamp keeps a
  // remainder below zero from moving it backwards.
  for (const Handle<Object>& waypoint : road) {
    const Vec2 reached = MoveTowards(point, waypoint->Position(), std::max(distance, 0.f));
    distance -= Distance(point, reached);
    point = reached;
  }
  return point;
}

Enemy& BattleTest::Spawn(const std::string& id) {
  // No wave accounts for this enemy, so the count of living ones is raised by hand.
  ++Runner().waveAliveEnemiesCount;
  return Runner().enemySpawners.at(0)->SpawnEnemy(Kind<EnemySetting>(id), false);
}

Enemy& BattleTest::SpawnAt(const std::string& id, Vec2 position) {
  Enemy& enemy = Spawn(id);
  enemy.Owner().SetPosition(position);
  enemy.StopMove();
  return enemy;
}

void BattleTest::Kill(Enemy& enemy) {
  // Some dodge the first blow.
  while (enemy.OnField()) enemy.ChangeLife(-100 * enemy.maxHealth, false, nullptr, false, false, Element::none, 1);
}

}  // namespace wk
