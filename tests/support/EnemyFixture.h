/*
 * Runs a battle without waves and fills it with enemies built from `kind`, which a test edits
 * before each spawn. Every spawn gets its own copy of the kind and its own pool, so later edits do
 * not touch enemies already out. The battle refers to these copies and to the modifier sets, so
 * the fixture stores them and quits the game before they are destroyed.
 */
#pragma once

#include <deque>

#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/Castle.h"
#include "battle/units/EnemySpawner.h"
#include "scenes/battle/EnemyTemplates.h"
#include "support/BattleTest.h"

namespace wk {

// A running battle without waves, for enemies of a kind that the test makes up, so that rebalancing breaks nothing.
class EnemyFixture : public BattleTest {
 protected:
  using GameMod = GlobalEffectSetting::GameMod;

  EnemyFixture() {
    kind.health = 100;
    kind.damage = 2;
    kind.reward = 10;
    kind.moveSpeed = 1;
    kind.element = Element::fire;
  }
  // Quitting in the base destructor would be too late: `kinds_` and `sets_` are gone by then.
  ~EnemyFixture() override { game.Quit(); }
  void SetUp() override { BeginWithoutWaves(); }

  // One of `kind` as it is now, out of the portal.
  Enemy& Walking() {
    // A deque keeps its elements in place as it grows at the end, so references to earlier kinds
    // stay valid.
    EnemySetting& made = kinds_.emplace_back(kind);
    // A name of its own for each copy, made-up-1, made-up-2 and so on, keeps the pools apart.
    made.prefab = "made-up-" + std::to_string(kinds_.size());
    PoolManager::PoolPart& pool = PoolManager::pools.emplace_back(PoolManager::PoolPart{EnemyTemplate(made), 0, {}});
    pool.ferula.Initialize(0, pool.prefab, *PoolManager::objectsParent);
    ++Runner().waveAliveEnemiesCount;
    return Spawner().SpawnEnemy(made, false);
  }
  Enemy& Standing(Vec2 position) {
    Enemy& enemy = Walking();
    enemy.Owner().SetPosition(position);
    enemy.StopMove();
    return enemy;
  }
  Enemy& Standing() { return Standing(OnRoad(2)); }

  const GlobalEffectSetting& AddMods(std::vector<GameMod> mods) {
    GlobalEffectSetting& set = sets_.emplace_back();
    set.modList = std::move(mods);
    GlobalEffectManager::instance->AddMod(set);
    return set;
  }

  // Takes damage as a positive number and turns it into a loss of life.
  static void Hit(Enemy& enemy, float damage, Tower* tower = nullptr, Element element = Element::none) {
    enemy.ChangeLife(-damage, false, tower, true, false, element, 1);
  }
  static EnemySpawner& Spawner() { return *Runner().enemySpawners.at(0); }
  static Vec2 NearCastle(Vec2 offset) { return Castle::instance->Owner().Position() + offset; }
  static int CastleLoss() { return Castle::instance->maxHealth - Castle::instance->curHealth; }
  static std::vector<Enemy*> Children() {
    std::vector<Enemy*> children;
    for (const Handle<Enemy>& enemy : Runner().allEnemies) {
      if (enemy->OnField() && enemy->isChildMob) children.push_back(enemy.Get());
    }
    return children;
  }

  // Whatever the constructor does not set keeps the imp's values.
  EnemySetting kind = Kind<EnemySetting>("imp");

 private:
  std::deque<EnemySetting> kinds_;
  std::deque<GlobalEffectSetting> sets_;
};

}  // namespace wk
