/*
 * Puts slows, damage ticks, curses and tower auras on a standing enemy and compares its figures,
 * icons and looks as game time passes. Timed effects are applied by calling the enemy directly,
 * while auras come from support towers that a test writes into the enemy's own lists. Both kinds
 * compete for the same speed, health and tick values, so much of what is checked is which effect
 * wins and what returns when it ends.
 */
#include "battle/units/BodyParticles.h"
#include "battle/units/EnemyEffect.h"
#include "engine/animation/Skeleton.h"
#include "support/EnemyFixture.h"

namespace wk {
namespace {

// Supplies support towers with one chosen effect at the same power on all levels.
class EnemyStatusTest : public EnemyFixture {
 protected:
  // Far from the enemy: the test puts it on the enemy's list.
  Tower& Support(ModType type, float power, ModEffectType look) {
    // A deque does not move its elements when it grows at the back, so a setting stays valid for
    // the tower built from it when the next one is added.
    TowerSetting& made = towers_.emplace_back(Kind<TowerSetting>("frost"));
    made.supportType = type;
    made.modEffect = look;
    made.modEffectDict = {};
    made.modEffectDict[type].modPower.fill(power);
    return PlaceTower(made, FreeTileNear(NearCastle({0, 0})));
  }
  // This body runs before towers_ is destroyed, so the game quits while the settings of its towers
  // still exist.
  ~EnemyStatusTest() override { game.Quit(); }

 private:
  std::deque<TowerSetting> towers_;
};

TEST_F(EnemyStatusTest, OnlyAnEqualOrStrongerSlowIsTakenAndItsLookEndsWithIt) {
  Enemy& enemy = Standing();
  const auto slow = [&](float value, Element element = Element::ice) {
    enemy.ModSpeed(false, value, 2, ModEffectType::frost, element);
    return enemy.curMoveSpeed;
  };
  // The value is a speed factor, so a lower one is the stronger slow. This 0.1 would be the
  // strongest of the test, yet with the fire element it is not taken.
  EXPECT_EQ(slow(0.1f, Element::fire), 1);
  EXPECT_EQ(slow(0.5f), 0.5f);
  EXPECT_EQ(slow(0.7f), 0.5f);
  game.Wait(1.5);
  slow(0.5f);
  game.Wait(1.5);
  // 3 s have passed since the first 0.5, which lasts 2 s. The speed still holds because an equal
  // slow at 1.5 s started the time again.
  EXPECT_EQ(enemy.curMoveSpeed, 0.5f);
  EXPECT_EQ(slow(0.3f), 0.3f);
  EXPECT_TRUE(enemy.slowIcon->ActiveInHierarchy());
  EXPECT_EQ(enemy.spineBack->color, enemy.effect->freezColor);
  EXPECT_TRUE(enemy.effect->frostEffect.at(0)->Live());

  game.Wait(2.1);
  EXPECT_EQ(enemy.curMoveSpeed, 1);
  EXPECT_FALSE(enemy.slowIcon->ActiveInHierarchy());
  EXPECT_EQ(enemy.spineBack->color, Color{});
  game.Wait(2);
  game.Shot(folder.Path() / "thawed.png");
  EXPECT_FALSE(enemy.effect->Live() || enemy.effect->frostEffect.at(0)->Live());
}

TEST_F(EnemyStatusTest, TicksComeEachWholeSecondAndAStrongerEffectStartsAnew) {
  Enemy& enemy = Standing();
  // Ticks fall at 1, 2 and 3 s, and the remaining 0.9 s brings none: 100 - 3 * 10 = 70.
  enemy.TickDamage(false, 10, 3.9f, ModEffectType::poison, Element::none);
  game.Wait(0.9);
  EXPECT_EQ(enemy.curHealth, 100);
  game.Wait(5);
  EXPECT_EQ(enemy.curHealth, 70);

  enemy.TickDamage(true, 10, 0, ModEffectType::poison, Element::none);
  // The burn of 8 is weaker than the running poison of 10 and is refused, so one poison tick takes
  // 70 to 60.
  enemy.TickDamage(false, 8, 9, ModEffectType::burn, Element::none);
  game.Wait(1.5);
  EXPECT_EQ(enemy.curHealth, 60);
  // The 12 replaces the 10 and counts its own 2 s from here: 60 - 2 * 12 = 36.
  enemy.TickDamage(false, 12, 2, ModEffectType::burn, Element::none);
  EXPECT_TRUE(enemy.effect->Shows(ModEffectType::burn));
  EXPECT_FALSE(enemy.effect->Shows(ModEffectType::poison));
  game.Wait(5);
  EXPECT_EQ(enemy.curHealth, 36);

  // Half a second holds no whole tick, so the effect is not taken at all.
  enemy.TickDamage(false, 12, 0.5f, ModEffectType::burn, Element::none);
  EXPECT_EQ(enemy.tickDamageValue, 0);
  EXPECT_FALSE(enemy.poisonIcon->ActiveSelf());

  AddMods({{.value = 1.5f, .modType = GlobalModType::effect, .modEffect = ModEffectType::burn}});
  enemy.TickDamage(false, 10, 1, ModEffectType::burn, Element::none);
  game.Wait(2);
  EXPECT_EQ(enemy.effectMultDict[ModEffectType::burn], 1.5f);
  EXPECT_EQ(enemy.curHealth, 26) << "a modifier of an effect is gathered and not applied";
}

TEST_F(EnemyStatusTest, ACurseTakesAShareOfTheBaseHealthAndGivesNoneBack) {
  AddMods({{.value = 2, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::health}});
  Enemy& enemy = Standing();
  Hit(enemy, 10);
  // The modifier has doubled a base of 100 to 200, and the hit left 190. The curse takes 0.2 of
  // the base, 20 and not 40, so the maximum becomes 180 and the current health is cut down to it.
  // When the curse ends the maximum returns to 200, but the health stays at 180.
  enemy.ModHealth(false, 0.8f, 1, ModEffectType::curse, Element::death);
  AddMods({});
  EXPECT_FLOAT_EQ(enemy.maxHealth, 180);
  EXPECT_FLOAT_EQ(enemy.curHealth, 180);
  game.Wait(1.1);
  EXPECT_FLOAT_EQ(enemy.maxHealth, 200);
  EXPECT_FLOAT_EQ(enemy.curHealth, 180);
}

TEST_F(EnemyStatusTest, TheLastAuraThatPassesIsChosenAndReturnsAfterATimedEffect) {
  Enemy& enemy = Standing();
  Tower& stronger = Support(ModType::speed_mod, 0.6f, ModEffectType::frost);
  enemy.speedModList = {stronger, Support(ModType::speed_mod, 0.8f, ModEffectType::frost)};
  // The later 0.8 is chosen although 0.6 slows more: among auras the place in the list decides,
  // not the strength.
  enemy.CheckMod();
  EXPECT_FLOAT_EQ(enemy.curMoveSpeed, 0.8f);
  enemy.ModSpeed(false, 0.2f, 1, ModEffectType::none, Element::none);
  enemy.CheckRemovedTower(*enemy.speedModList.back());
  game.Wait(5);
  EXPECT_FLOAT_EQ(enemy.curMoveSpeed, 0.6f);
  EXPECT_TRUE(enemy.effect->Shows(ModEffectType::frost));
}

TEST_F(EnemyStatusTest, APoisonAuraTakesOverFromABurnAndItsTowerIsPaidForTheKill) {
  Enemy& enemy = Standing();
  Tower& tower = Support(ModType::tick_damage, 20, ModEffectType::poison);
  enemy.TickDamage(false, 30, 1, ModEffectType::burn, Element::none);
  enemy.tickDamageList = {tower};
  // The burn ticks at 1 s for 30, then the aura takes over and ticks at 2 s for 20, which leaves
  // 50.
  game.Wait(2.5);
  EXPECT_EQ(enemy.curHealth, 50);
  // Another effect's end looks at the auras again.
  enemy.ModSpeed(false, 0.5f, 0.1f, ModEffectType::frost, Element::none);
  // Ticks of 20 at 3, 4 and 5 s use up the remaining 50, and 5.5 s have passed by the end of this
  // wait.
  game.Wait(3);
  EXPECT_TRUE(enemy.dead);
  EXPECT_EQ(tower.experience, 10);
}

TEST_F(EnemyStatusTest, ATowersBlowCarriesItsEffectByItsChance) {
  Tower& tower = Support(ModType::speed_mod, 0.5f, ModEffectType::frost);
  Enemy& enemy = Standing();
  enemy.ChangeLife(-1, true, &tower, false, false, Element::none, 1);
  EXPECT_EQ(enemy.curMoveSpeed, 1);
  Hit(enemy, 1, &tower);
  EXPECT_EQ(enemy.curMoveSpeed, 0.5f);

  // The chance stands at index 1, the level asked for below; the other levels have 0. About a
  // quarter of the rolls should drop, and with a standard deviation near 19 the margin of 70
  // leaves room for luck.
  const ModEffect chancy{.hasModChance = true, .modChance = {0, 24, 0, 0}};
  int dropped = 0;
  for (int i = 0; i < 2000; ++i) dropped += Enemy::ModChanceDropped(chancy, 1);
  EXPECT_NEAR(dropped, 500, 70);
}

}  // namespace
}  // namespace wk
