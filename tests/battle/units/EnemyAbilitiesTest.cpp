/*
 * Gives a test enemy one ability at a time and checks it against the castle's loss, the enemies
 * summoned and the count of those alive in the wave. Abilities are set on the shared kind before
 * an enemy is spawned from it. Standing enemies are placed by hand near the castle or elsewhere,
 * while walking ones set out from the portal. Castle loss builds up during a test, so several
 * tests compare it with a reading taken beforehand.
 */
#include "battle/units/BodyParticles.h"
#include "battle/units/EnemyEffect.h"
#include "engine/animation/Skeleton.h"
#include "support/EnemyFixture.h"

namespace wk {
namespace {

class EnemyAbilitiesTest : public EnemyFixture {
 protected:
  static MobAbilityClass Summons(SpawnTrigger trigger) {
    return {.type = AbilityType::mob_spawn,
            .mobToSpawn = &Kind<EnemySetting>("pebble"),
            .mobSpawnTrigger = trigger,
            .mobSpawnPoint = SpawnPoint::myself,
            .doMobSpawnDistance = 5,
            .mobCount = 1,
            .abilityEffect = "summon"};
  }
};

TEST_F(EnemyAbilitiesTest, AtTheCastleItStrikesOnceOrAsOftenAsItsAbilitySays) {
  // A blow costs the castle 2, so the losses are 2, 6 and 0. One strike is tested with no ability
  // at all, and a count of 0 still lets the enemy leave, without doing harm.
  for (const int strikes : {1, 3, 0}) {
    kind.mobAbilities.clear();
    if (strikes != 1)
      kind.mobAbilities = {{.type = AbilityType::multiple_attacks, .attackCount = strikes, .attackInterval = 2}};
    const int before = CastleLoss();
    Enemy& enemy = Standing(NearCastle({0, 0}));
    game.Wait(0.2);
    EXPECT_EQ(CastleLoss(), before);
    game.Until([&] { return enemy.attacked; }, "it to leave");
    EXPECT_EQ(CastleLoss() - before, 2 * strikes);
  }
}

TEST_F(EnemyAbilitiesTest, OneThatHasLeftTakesNoMoreDamageAndIsCountedOnce) {
  Enemy& enemy = Standing(NearCastle({0, 0}));
  // The poison is still running when the enemy leaves, so it could kill and pay if departure did
  // not stop it.
  enemy.TickDamage(true, 30, 0, ModEffectType::poison, Element::none);
  const float gold = Pool().gold;
  game.Until([&] { return enemy.attacked; }, "it to leave");
  Hit(enemy, 1000);
  enemy.ModSpeed(false, 0.5f, 9, ModEffectType::frost, Element::none);
  game.Wait(4.8);
  EXPECT_FALSE(enemy.dead || enemy.ShownView().Live() || enemy.slowIcon->ActiveInHierarchy());
  EXPECT_EQ(Pool().gold, gold);
  EXPECT_EQ(Runner().waveAliveEnemiesCount, 0);
  // After leaving, the hidden enemy stays live for about 5 seconds: still there at 4.8, gone at
  // 5.1.
  EXPECT_TRUE(enemy.Live());
  game.Wait(0.3);
  EXPECT_FALSE(enemy.Live());
}

TEST_F(EnemyAbilitiesTest, ARangedAttackTakesOneHealthAShotAndThenItWalksOnOrLeaves) {
  kind.look = Kind<EnemySetting>("lavasnail").look;
  for (const bool leaves : {true, false}) {
    // Both entries are for distance 5. The total loss of 2 comes from the two shots of the first,
    // so the 9 of the second are not fired.
    kind.mobAbilities = {
        {.type = AbilityType::distance_attack, .distanceAttackAbilities = {{5, 2, 1, leaves}, {5, 9, 1}}}};
    const int before = CastleLoss();
    Enemy& enemy = Walking();
    game.Until([&] { return !enemy.canMove; }, "it to stop", 60);
    EXPECT_EQ(enemy.distanceToCastle, 5);
    game.Until([&] { return enemy.canMove || enemy.attacked; }, "the shots");
    game.Wait(1);
    EXPECT_EQ(CastleLoss() - before, 2);
    EXPECT_EQ(enemy.attacked, leaves);
  }
}

TEST_F(EnemyAbilitiesTest, ItsDeathHurtsTheCastleOnlyWithinTheRadius) {
  kind.mobAbilities = {{.type = AbilityType::area_attack_on_death, .attackRaduis = 3}};
  // The radius excludes its edge: at 3.0 nothing is lost, at 2.9 the castle loses 2. The harmless
  // case has to come first because the loss adds up.
  for (const auto& [distance, loss] : {std::pair{3.0f, 0}, {2.9f, 2}}) {
    Kill(Standing(NearCastle({0, distance})));
    game.Wait(2);
    EXPECT_EQ(CastleLoss(), loss);
  }
}

TEST_F(EnemyAbilitiesTest, SummonsComeOnBlowsOnDeathOrAtADistance) {
  kind.mobAbilities = {Summons(SpawnTrigger::on_get_damage)};
  Enemy& struck = Standing();
  for (int i = 0; i < 5; ++i) Hit(struck, 1);
  // The second argument marks a tick of lasting damage, which does not count as a blow, so there
  // are still five children.
  struck.ChangeLife(-1, true, nullptr, false, false, Element::none, 1);
  EXPECT_EQ(Children().size(), 5);

  kind.mobAbilities = {Summons(SpawnTrigger::on_death)};
  Kill(Standing());
  EXPECT_EQ(Children().size(), 5);
  game.Wait(1.2);
  EXPECT_EQ(Children().size(), 6);
  // That is the struck enemy and its six children; the one killed no longer counts.
  EXPECT_EQ(Runner().waveAliveEnemiesCount, 7);
  // The field is cleared of children so that the wait below ends on the new call and not on an old
  // one.
  for (Enemy* child : Children()) Kill(*child);

  kind.mobAbilities = {Summons(SpawnTrigger::on_distance)};
  Enemy& caller = Walking();
  game.Until([] { return !Children().empty(); }, "the call", 60);
  EXPECT_EQ(caller.distanceToCastle, 5);
  EXPECT_FALSE(caller.canMove);
  game.Wait(1.1);
  EXPECT_TRUE(caller.canMove);
}

TEST_F(EnemyAbilitiesTest, TwoProtectorsShieldItUntilTheyDieOrReachTheCastle) {
  const EnemySetting& guard = Kind<EnemySetting>("snowball");
  kind.mobAbilities = {{.type = AbilityType::protection, .protectorToSpawn = &guard}};
  Enemy& enemy = Walking();
  const Vec2 portal = enemy.Position();
  game.Wait(0.4);
  // The enemy waits at the portal while its protectors come out one after another, the first
  // within 0.4 seconds and the second by 1.1.
  EXPECT_EQ(enemy.Position(), portal);
  EXPECT_EQ(enemy.protector.size(), 1);
  game.Wait(0.7);
  ASSERT_EQ(enemy.protector.size(), 2);
  EXPECT_EQ(Runner().waveAliveEnemiesCount, 3);
  EXPECT_FLOAT_EQ(enemy.protector[0]->curMoveSpeed, guard.moveSpeed * 1.5f);

  Kill(*enemy.protector[0]);
  ASSERT_EQ(enemy.protector.size(), 1);
  EXPECT_TRUE(enemy.effect->protectionEffect.at(0)->Started());
  // With one protector dead the shield still holds. Moving the other to the castle ends it without
  // a second kill.
  enemy.protector[0]->Owner().SetPosition(NearCastle({0, 0}));
  game.Wait(3);
  EXPECT_TRUE(enemy.protector.empty());
  EXPECT_FALSE(enemy.effect->protectionEffect.at(0)->Started());
}

TEST_F(EnemyAbilitiesTest, AChildPlacedBesideAnotherCanCallProtectors) {
  const Enemy& child = Spawner().DoSpawnEnemyOnEnemyPosition({0.1f, 0}, "yeti-elite", {}, Standing());
  // No time passes before this check, so the first protector must arrive as part of the spawning
  // itself.
  EXPECT_EQ(child.protector.size(), 1);
}

TEST_F(EnemyAbilitiesTest, OnlyTheAbilityShakesOffAnAim) {
  const auto shaken = [](Enemy& enemy) {
    int count = 0;
    for (int i = 0; i < 1000; ++i) count += enemy.ShakesOffAim();
    return count;
  };
  EXPECT_EQ(shaken(Standing()), 0);
  kind.mobAbilities = {{.type = AbilityType::remove_aim, .removeAimChance = 39}};
  // A chance of 39 succeeds on 40 rolls in 100, since the roll counts from 0 and includes the
  // limit. That makes 400 in 1000.
  EXPECT_NEAR(shaken(Standing()), 400, 55);
}

}  // namespace
}  // namespace wk
