#pragma once

#include <deque>

#include "battle/units/BuildManager.h"
#include "battle/units/TileObject.h"
#include "state/DataManager.h"
#include "support/BattleTest.h"

namespace wk {

// A running battle with one tower of round numbers, and sturdy enemies that stand around it.
class TowerTest : public BattleTest {
 protected:
  static constexpr float kHealth = 1000;

  ~TowerTest() override { game.Quit(); }
  void SetUp() override { BeginWithoutWaves(); }

  // A copy of a kind to edit: 10 damage without crits or element, half a second to lock and one to reload.
  TowerSetting& Plain(const std::string& id) {
    TowerSetting& kind = kinds_.emplace_back(Kind<TowerSetting>(id));
    kind.damage.fill(10);
    kind.critChance.fill(0);
    kind.lockTargetTime.fill(0.5f);
    kind.attackPerSecond.fill(1);
    kind.towerRadius.fill(1.6f);
    kind.element = Element::none;
    kind.buildScienceSetting = kind.mineSkillScienceSetting = nullptr;
    return kind;
  }

  Tower& Place(const TowerSetting& kind) {
    tower = PlaceTower(kind, FreeTileNear(OnRoad(12)));
    return *tower;
  }

  Enemy& Dummy(Vec2 fromTower, const std::string& id = "sporeling") {
    Enemy& enemy = SpawnAt(id, tower->Owner().Position() + fromTower);
    enemy.maxHealth = enemy.savedMaxHealth = enemy.curHealth = kHealth;
    return enemy;
  }

  static float Lost(const Enemy& enemy) { return kHealth - enemy.curHealth; }
  void UntilHurt(const Enemy& enemy) {
    const float health = enemy.curHealth;
    game.Until([&] { return enemy.curHealth < health; }, "a hit", 5);
  }

  Handle<Tower> tower;

 private:
  std::deque<TowerSetting> kinds_;
};

}  // namespace wk
