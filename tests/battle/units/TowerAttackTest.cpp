/*
 * Follows an attack tower from choosing a target through lock, shot and reload to the damage that
 * lands. Enemies are dummies placed at offsets from the tower, and the order in which they are
 * added matters: a frame between two of them lets the tower take the first as its target before
 * the second exists. Expected losses build on a plain kind's damage of 10, its lock of 0.5 s and
 * its reload of 1 s. The last test drops those plain figures and runs the game's real attack kinds
 * at a coarse frame rate.
 */
#include "battle/units/Projectile.h"
#include "frame/PoolManager.h"
#include "support/TowerTest.h"

namespace wk {
namespace {

using TowerAttackTest = TowerTest;

std::vector<Handle<Projectile>> Shots() {
  auto shots = PoolManager::objectsParent->AllInChildren<Projectile>();
  // Projectiles that went back to the pool are still found among its children, so those that are
  // not live have to be dropped.
  std::erase_if(shots, [](const auto& shot) { return !shot->Live(); });
  return shots;
}

TEST(TowerSectorTest, SectorsBeginAtTheirLowerEdge) {
  // Sectors are 45 degrees wide and centred on multiples of 45, and their numbers fall as the
  // angle grows: 6 - floor((degrees + 22.5) / 45), wrapped to 0..7. So 22.4 gives 6, 22.5 gives 5,
  // and 315 gives -1, which wraps to 7.
  const std::pair<float, int> cases[] = {{0, 6},   {22.4f, 6}, {22.5f, 5}, {90, 4},     {135, 3},   {180, 2},
                                         {225, 1}, {270, 0},   {315, 7},   {337.4f, 7}, {337.5f, 6}};
  for (const auto& [degrees, sector] : cases) EXPECT_EQ(Tower::SectorOf(degrees), sector) << degrees;
}

TEST_F(TowerAttackTest, LocksFiresAndReloadsInGameTime) {
  Place(Plain("archer"));
  Enemy& enemy = Dummy({-3.9f, 0});
  // The lock takes 0.5 s: at 0.45 s it still runs and at 0.55 s the shot is out.
  game.Wait(0.45);
  EXPECT_EQ(tower->state, Tower::State::lock_target);
  EXPECT_EQ(tower->viewSectorIndex, 2);
  EXPECT_TRUE(Shots().empty());
  game.Wait(0.1);
  EXPECT_EQ(tower->state, Tower::State::reload);
  EXPECT_EQ(Shots().size(), 1u);

  Battle().SetGameState(GameState::pause);
  game.Wait(3);
  EXPECT_EQ(Lost(enemy), 0);
  Fight();
  // Without the pause 1.85 s have passed here, enough for one hit, and at 2.45 s the second has
  // landed. The 3 paused seconds must not bring either nearer.
  game.Wait(1.3);
  EXPECT_EQ(Lost(enemy), 10);
  game.Wait(0.6);
  EXPECT_EQ(Lost(enemy), 20);
}

TEST_F(TowerAttackTest, KeepsItsTargetAndThenTakesTheNearestThatItMayShoot) {
  Place(Plain("mortar"));
  Enemy& first = Dummy({3, 0});
  // This frame makes the farther enemy the target before nearer ones arrive.
  game.Frame();
  Dummy({-2.5f, 0});
  Enemy& near = Dummy({1.8f, 0});
  Dummy({0.5f, 0.5f}, "stormowl");
  Enemy& guard = Dummy({0, -6});
  Dummy({1, 0}).protector = {guard};
  game.Wait(0.2);
  EXPECT_EQ(tower->target, &first);
  // The four are the ground enemies in range, the protected one included. The flier is not
  // counted, nor is the guard, which stands too far away.
  EXPECT_EQ(tower->targetList.size(), 4u);

  Kill(first);
  // The protected enemy at distance 1 is nearer, but it may not be shot, so the choice falls on
  // the one at 1.8.
  EXPECT_EQ(tower->target, &near);
  // 0.6 s have passed since the first lock began. A lock carried over to the new target would have
  // fired by now.
  game.Wait(0.4);
  EXPECT_TRUE(Shots().empty()) << "the lock begins anew";
}

TEST_F(TowerAttackTest, AProtectedEnemyKeepsItFromNobodyAndIsShotOnceItsGuardIsGone) {
  Place(Plain("archer"));
  Enemy& guard = Dummy({0, -6});
  Enemy& ward = Dummy({1, 0});
  ward.protector = {guard};
  game.Wait(2);
  Enemy& passer = Dummy({3, 0});
  // The passer stands farther off than the ward, so an unshootable enemy in range must not block
  // the choice.
  UntilHurt(passer);
  Kill(passer);
  game.Wait(2);
  EXPECT_EQ(Lost(ward), 0);

  // The guard is still alive; the ward is told of its death directly, which is enough to open it
  // to fire.
  ward.CheckProtectorDeath(guard);
  UntilHurt(ward);
}

TEST_F(TowerAttackTest, OneThatShakesOffItsAimLeavesItWaitingUntilItsRangeIsEmpty) {
  // Static, because the enemy keeps a pointer to it.
  static const MobAbilityClass veil{.type = AbilityType::remove_aim, .removeAimChance = 100};
  Place(Plain("archer"));
  Enemy& veiled = Dummy({1, 0});
  veiled.removeAimAbility = &veil;
  game.Frame();
  Enemy& follower = Dummy({2, 0});
  // Neither is hurt: a tower whose aim was shaken off does not turn to the follower either. Both
  // have to leave the range before it takes a new target.
  game.Wait(2);
  EXPECT_EQ(Lost(veiled) + Lost(follower), 0);

  Kill(veiled);
  Kill(follower);
  UntilHurt(Dummy({3, 0}));
}

TEST_F(TowerAttackTest, ItsReachIsTheEllipseThatIsDrawn) {
  Place(Plain("archer"));
  Enemy& enemy = Dummy({0, 0});
  // A range of 1.6 has half-axes of 4 by 2.
  const std::pair<Vec2, bool> cases[] = {
      {{3.9f, 0}, true}, {{4.9f, 0}, false}, {{0, 1.9f}, true}, {{0, 2.7f}, false}, {{3.9f, 1.9f}, false}};
  // The last case lies inside the box around the ellipse but outside the curve: (3.9 / 4)^2 + (1.9
  // / 2)^2 is about 1.85, which is over 1.
  for (const auto& [offset, inside] : cases) {
    enemy.Owner().SetPosition(tower->Owner().Position() + offset);
    game.Frame();
    EXPECT_EQ(tower->targetList.size(), inside ? 1u : 0u) << offset.x << ", " << offset.y;
  }
}

TEST_F(TowerAttackTest, DamageAddsItsFactorsAndCritsDoubleIt) {
  TowerSetting& kind = Plain("mortar");
  kind.damageToSecondaryTargetMult = 0.5f;
  Place(kind);
  tower->skill.damage = 1.2f;
  tower->science.damage = 1.1f;
  // The gains are added, not multiplied: 10 * (1 + 0.2 + 0.1) = 13, where a product would give
  // 13.2.
  EXPECT_FLOAT_EQ(tower->Damage(true), 13);
  EXPECT_FLOAT_EQ(tower->Damage(false), 6.5f);
  tower->science.explosionRadius = 1.2f;
  // Research on the explosion radius raises the damage to secondary targets as well: 6.5 * 1.2 =
  // 7.8.
  EXPECT_FLOAT_EQ(tower->Damage(false), 7.8f);

  for (const auto& [chance, least, most] : {std::tuple{0.f, 0, 0}, {10.f, 920, 1080}, {100.f, 10000, 10000}}) {
    kind.critChance.fill(chance);
    int crits = 0;
    // A normal blow is 13 and a critical one 26, so 25 separates them.
    for (int roll = 0; roll < 10000; ++roll) crits += tower->Damage(true) > 25;
    EXPECT_GE(crits, least) << chance;
    EXPECT_LE(crits, most) << chance;
  }
}

TEST_F(TowerAttackTest, AShellHurtsItsAreaAndBurnsItOnceThatIsLearned) {
  TowerSetting& kind = Plain("mortar");
  kind.areaDamageRadius.fill(1);
  kind.damageToSecondaryTargetMult = 0.5f;
  Place(kind);
  Enemy& struck = Dummy({2.5f, 0});
  game.Frame();
  Enemy& beside = Dummy({2.7f, 0.4f});
  Enemy& apart = Dummy({-2.5f, 0});
  UntilHurt(struck);
  EXPECT_EQ(Lost(struck), 10);
  // The neighbour is about 0.45 from the struck enemy, inside the radius of 1, and takes half of
  // 10.
  EXPECT_EQ(Lost(beside), 5);
  EXPECT_EQ(beside.tickDamageValue, 0);

  const Skill burn{.skillType = Skill::SkillType::area_burn, .duration = 4, .value = 7};
  tower->ApplySkill(burn);
  UntilHurt(struck);
  EXPECT_EQ(beside.tickDamageValue, 7);
  // A burn of 4 s gives four ticks.
  EXPECT_EQ(beside.tickDamageCount, 4);
  EXPECT_EQ(Lost(apart), 0);
}

TEST_F(TowerAttackTest, AQuakeStrikesThoseWhoWereInRangeAMomentLater) {
  Place(Plain("quake"));
  Enemy& staying = Dummy({1, 0});
  Enemy& leaving = Dummy({-1, 0});
  game.Until([&] { return tower->reloading; }, "the blow");
  // Moved away after the blow but before its damage: the victims are settled when the blow falls,
  // and the damage follows about 0.3 s later.
  leaving.Owner().SetPosition(tower->Owner().Position() + Vec2{0, -6});
  game.Wait(0.25);
  EXPECT_EQ(Lost(staying), 0);
  game.Wait(0.1);
  EXPECT_EQ(Lost(staying), 10);
  EXPECT_EQ(Lost(leaving), 10);
}

TEST_F(TowerAttackTest, AVolleyHasAShotForEveryone) {
  Place(Plain("wind"));
  const std::vector<Enemy*> enemies{&Dummy({2, 0}), &Dummy({2.2f, 0}), &Dummy({-2, 1})};
  game.Wait(1.2);
  for (const Enemy* enemy : enemies) EXPECT_EQ(Lost(*enemy), 10);
}

TEST_F(TowerAttackTest, ABoltLeapsOnFromAKillAndEndsInASurvivor) {
  TowerSetting& kind = Plain("lightning");
  kind.chainAttackCount.fill(3);
  kind.chainDamageReduce = 0.5f;
  Place(kind);
  Enemy& first = Dummy({2, 0});
  game.Frame();
  Enemy& second = Dummy({2.1f, -0.2f});
  Enemy& survivor = Dummy({2, -2.5f});
  Enemy& spared = Dummy({0, -4});
  first.curHealth = 10;
  second.curHealth = 5;
  // Each leap halves the damage: 10 kills the first, 5 the second, and 2.5 reaches the survivor.
  // Health is set to match those figures exactly, so both kills depend on the full amount
  // arriving.
  game.Wait(1.4);
  EXPECT_TRUE(first.dead);
  EXPECT_TRUE(second.dead);
  EXPECT_EQ(Lost(survivor), 2.5f);
  EXPECT_EQ(Lost(spared), 0);
  EXPECT_TRUE(Shots().empty());
}

TEST_F(TowerAttackTest, AShotThatOutlivesItsTargetOrItsTowerGoesBackToThePool) {
  TowerSetting& kind = Plain("archer");
  // A slow shot leaves time to kill the target while it is in flight.
  kind.bulletSpeed.fill(3);
  Place(kind);
  Enemy& doomed = Dummy({3, 0});
  game.Until([] { return !Shots().empty(); }, "a shot");
  const Handle<Projectile> shot = Shots().front();
  const Vec2 lastSeen = doomed.HitPosition();
  Kill(doomed);
  game.Until([&] { return !shot->Live(); }, "its return", 2);
  // The shot flies on to where the target was last seen instead of vanishing at once.
  EXPECT_LT(Distance(shot->Owner().Position(), lastSeen), 0.01f);

  Dummy({-3, 0});
  game.Until([] { return !Shots().empty(); }, "a second shot");
  BuildManager::instance->RemoveTower(*tower);
  game.Until([] { return Shots().empty(); }, "its return", 2);
}

TEST_F(TowerAttackTest, EveryKindHitsAWalkingEnemyAtDoubleSpeedAndThirtyFrames) {
  game.frameSeconds = 1.0 / 30;
  Battle().SetTimeScaleSpeed();
  Battle().SetTimeScaleSpeed();
  for (const TowerSetting* kind : Content().towerSettings) {
    if (kind->type != TowerType::attack) continue;
    for (const bool skilled : {false, true}) {
      SCOPED_TRACE(kind->id);
      Place(*kind);
      for (const Skill& skill : kind->skill) {
        // All skills of the kind are applied together and without slots, to catch a combination
        // that stops the tower from hitting.
        if (skilled) tower->ApplySkill(skill);
      }
      Enemy& enemy = Dummy({1, 0});
      enemy.canMove = true;
      UntilHurt(enemy);
      // The field has to be empty again before the next tower is placed, or a leftover enemy could
      // draw its fire.
      Kill(enemy);
      BuildManager::instance->RemoveTower(*tower);
    }
  }
}

}  // namespace
}  // namespace wk
