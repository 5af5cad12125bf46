#pragma once

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/Tower.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "support/GameTest.h"

namespace wk {

// A battle in the whole game. A test edits `mission` if it wants to, and calls Begin or BeginWithoutWaves.
class BattleTest : public GameTest {
 protected:
  explicit BattleTest(Playtest::Options options = {});
  ~BattleTest() override;

  template <class Record>
  static const Record& Kind(const std::string& id) {
    return Content().catalog.At<Record>(id);
  }
  static const Settings& Content();
  static GameManager& Battle() { return *GameManager::instance; }
  static MissionManager& Runner() { return *MissionManager::instance; }
  static DataManager& Data() { return *DataManager::instance; }
  static Resource& Pool();

  // Loads `mission`, which then waits for the Fight button.
  void Begin(int difficulty = 0);
  // A running battle that sends no waves and cannot be won, with pools for every kind of enemy.
  void BeginWithoutWaves();
  void Fight() { Battle().SetGameState(GameState::game); }

  // For nothing and at work at once: on that tile, or on the free one nearest to a point.
  Tower& PlaceTower(const TowerSetting& kind, TileObject& tile);
  Tower& PlaceTower(const std::string& id, Vec2 near);
  TileObject& FreeTileNear(Vec2 point);
  // The point so many world units along the first spawner's road.
  Vec2 OnRoad(float distance);

  // It comes out of the first spawner and walks.
  Enemy& Spawn(const std::string& id);
  // It stands still where it is put, until its `canMove` is set.
  Enemy& SpawnAt(const std::string& id, Vec2 position);
  void Kill(Enemy& enemy);

  // A copy of the campaign's first.
  MissionSetting mission;
};

}  // namespace wk
