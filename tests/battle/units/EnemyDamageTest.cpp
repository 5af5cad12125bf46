/*
 * Follows a blow from its scaling through evasion and death to payment, revival and reuse of the
 * body. Test enemies have 100 health and pay 10 gold unless a test says otherwise, which keeps the
 * sums easy to follow. Who strikes matters: a tower earns experience and mission points and meets
 * armour, while a blow without a tower does not. Dead enemies go back to a pool, so a later spawn
 * can be the same object and must carry nothing over.
 */
#include "battle/flow/ResourceHint.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/HealthBar.h"
#include "battle/units/Spot.h"
#include "battle/units/TileObject.h"
#include "engine/animation/Skeleton.h"
#include "frame/EventManager.h"
#include "support/EnemyFixture.h"

namespace wk {
namespace {

class EnemyDamageTest : public EnemyFixture {
 protected:
  // Too far from the portal to do anything of its own accord.
  Tower& FarArcher() { return PlaceTower("archer", NearCastle({0, 0})); }

  // Released objects stay under the pool's parent, so only those still live are counted.
  template <class T>
  static int Shown() {
    return std::ranges::count_if(PoolManager::objectsParent->AllInChildren<T>(),
                                 [](auto& each) { return each->Live(); });
  }
};

TEST_F(EnemyDamageTest, ElementAndRankScaleABlow) {
  Tower& archer = FarArcher();
  const float opposite = Content().oppositeElementMult, same = Content().sameElementMult;
  const float armour = Content().rankAbilities[2].reduceDamageAbilities.at(0).value;
  const struct {
    Element own, attack;
    int rank;
    Tower* tower;
    float factor;
  } cases[] = {
      {Element::fire, Element::ice, 1, nullptr, opposite * 1.2f},
      {Element::fire, Element::fire, 1, nullptr, same},
      {Element::fire, Element::air, 1, nullptr, 1},
      {Element::none, Element::none, 1, nullptr, 1},
      {Element::fire, Element::none, 3, nullptr, 1},
      {Element::fire, Element::none, 3, &archer, armour},
  };
  for (const auto& c : cases) {
    kind.element = c.own;
    kind.rank = c.rank;
    Enemy& enemy = Standing();
    EXPECT_FALSE(enemy.healthBarFill->Live());
    enemy.ChangeLife(-10, false, c.tower, false, false, c.attack, 1.2f);
    EXPECT_FLOAT_EQ(enemy.curHealth, 100 - 10 * c.factor) << &c - cases;
    EXPECT_TRUE(enemy.healthBarFill->Live());
    EXPECT_FLOAT_EQ(enemy.healthBarFill->fillAmount, enemy.curHealth / 100);
    // Healing stops at the maximum: the 50 given here is more than was lost, and health ends at
    // 100.
    enemy.ChangeLife(50, false, nullptr, false, false, c.attack, 1);
    EXPECT_EQ(enemy.curHealth, 100);
  }
}

TEST_F(EnemyDamageTest, EvasionCancelsOnlyTheBlowsThatItNames) {
  Tower& archer = FarArcher();
  const auto landed = [&](std::vector<EvasionAbility> entries, Tower* tower, bool tick = false) {
    // A thousand blows of 1 must not kill the enemy, or the count would be cut short.
    kind.health = 10000;
    kind.mobAbilities = {
        {.type = AbilityType::evasion, .evasionAbility = {{ProjectileType::all, 100}}},
        {.type = AbilityType::evasion, .evasionAbility = std::move(entries), .abilityEffect = "dodge"}};
    Enemy& enemy = Standing();
    for (int i = 0; i < 1000; ++i) enemy.ChangeLife(-1, tick, tower, false, false, Element::none, 1);
    return enemy.maxHealth - enemy.curHealth;
  };
  const std::vector<EvasionAbility> both{{ProjectileType::arrow, 30}, {ProjectileType::all, 10}};
  // Chances include their limit, so 30 means 31 in 100 and 10 means 11. An arrow must pass both
  // rolls: 1000 * 0.69 * 0.89 is about 614. Without a tower only the general entry applies,
  // leaving 890.
  EXPECT_NEAR(landed(both, &archer), 1000 * 0.69 * 0.89, 50);
  EXPECT_NEAR(landed(both, nullptr), 890, 35);
  EXPECT_EQ(landed({{ProjectileType::harpoon, 100}}, &archer), 1000);
  EXPECT_EQ(landed({{ProjectileType::all, 100}}, nullptr, true), 1000);
  AddMods({{.value = 89, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::evasion}});
  // The modifier raises the general chance from 10 to 99, which dodges every roll. On an enemy
  // whose own list is empty it adds nothing, as the next check shows.
  EXPECT_EQ(landed(both, nullptr), 0);
  EXPECT_EQ(landed({}, nullptr), 1000);
}

TEST_F(EnemyDamageTest, AKillPaysOnceAndTheBodyComesBackFromThePoolAsNew) {
  Tower& archer = FarArcher();
  Enemy& enemy = Standing();
  std::string heard;
  const Connection element = EventManager::OnKillContrElement.Add([&] { heard += "element "; });
  const Connection death = EventManager::OnEnemyDeath.Add([&] { heard += "death"; });
  const float gold = Pool().gold;
  enemy.ModSpeed(true, 0.5f, 0, ModEffectType::frost, Element::ice);
  Hit(enemy, 100, &archer, Element::ice);
  // The second blow falls on an enemy already dead and must not pay, score or raise the events
  // again.
  Hit(enemy, 100, &archer, Element::ice);
  EventManager::OnKillContrElement.Remove(element);
  EventManager::OnEnemyDeath.Remove(death);
  EXPECT_EQ(heard, "element death");
  EXPECT_EQ(Pool().gold, gold + 10);
  EXPECT_EQ(archer.experience, 10);
  EXPECT_EQ(Battle().curMissionPoints, 10);
  EXPECT_EQ(Shown<ResourceHint>(), 1);

  // The body must be back in the pool before the next spawn, or a different object would be handed
  // out.
  game.Until([&] { return !enemy.Live(); }, "the body to go", 3);
  EXPECT_EQ(Shown<Spot>(), 1);
  ASSERT_EQ(&Spawner().SpawnEnemy(*enemy.setting, false), &enemy);
  game.Frame();
  EXPECT_EQ(enemy.curHealth, 100);
  EXPECT_EQ(enemy.curMoveSpeed, 1);
  // The frost applied earlier left a tint, a slowdown and an icon; from here on the checks look
  // for leftovers on the reused body.
  EXPECT_EQ(enemy.ShownView().color, Color{});
  EXPECT_EQ(enemy.ShownView().Animation(), "walk");
  EXPECT_FALSE(enemy.healthBarFill->Live() || enemy.slowIcon->ActiveSelf() || enemy.effect->Live());
}

TEST_F(EnemyDamageTest, ADepositAddsToAKillAndASpellEarnsOnlyGold) {
  TileObject& tile = FreeTileNear(NearCastle({0, 0}));
  tile.resourceType = DepositType::iron;
  tile.mineBonus = 3;
  Tower& archer = PlaceTower(Kind<TowerSetting>("archer"), tile);
  Resource expected = Pool();
  Hit(Standing(), 100, &archer);
  expected.gold += 10;
  expected.iron += 3;
  EXPECT_EQ(Pool(), expected);
  // One hint is for the gold and one for the iron. No time passes before the later count, so a
  // third would show up there if the setting were ignored.
  EXPECT_EQ(Shown<ResourceHint>(), 2);

  DataManager::instance->settingData.battleIndicatorsOn = false;
  Hit(Standing(), 100);
  expected.gold += 10;
  EXPECT_EQ(Pool(), expected);
  // A kill without a tower pays gold but adds no points and no iron, so the score stays at 10.
  EXPECT_EQ(Battle().curMissionPoints, 10);
  EXPECT_EQ(Shown<ResourceHint>(), 2);
}

TEST_F(EnemyDamageTest, TheRevivedGoOnFromWhereTheyFellAndPayNothing) {
  kind.mobAbilities = {{.type = AbilityType::revive, .reviveChance = 59}};
  // The chances add up to 59 + 40 = 99, and as the limit is included the revival is certain.
  AddMods({{.value = 40, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::revive}});
  Enemy* enemy = &Walking();
  // Walking first takes the enemy away from the portal, so coming back where it fell differs from
  // being spawned anew.
  game.Wait(3);
  const float gold = Pool().gold;
  for (int deaths = 0; deaths < 5; ++deaths) {
    const Vec2 fell = enemy->Position();
    const int waypoint = enemy->waypointIndex;
    Kill(*enemy);
    game.Until([] { return !Children().empty(); }, "the revival", 2);
    EXPECT_FALSE(enemy->Live());
    enemy = Children().at(0);
    EXPECT_EQ(enemy->Position(), fell);
    EXPECT_EQ(enemy->waypointIndex, waypoint);
    EXPECT_EQ(enemy->curHealth, 100);
    EXPECT_EQ(Runner().waveAliveEnemiesCount, 1);
  }
  // Of the five deaths only the first, that of the original enemy, pays its 10.
  EXPECT_EQ(Pool().gold, gold + 10);
}

}  // namespace
}  // namespace wk
