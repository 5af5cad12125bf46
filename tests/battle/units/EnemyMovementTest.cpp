/*
 * Checks how enemies walk: which way they face, how they are sent back, how distance is measured,
 * and what pausing, modifiers and wobbling do to them. Most tests use an enemy with a speed of 1
 * and 100 health, so seconds walked equal units covered. Exact positions are tested on a private
 * path far from the map, where terrain and castle play no part.
 */
#include "battle/units/AddRandomMovement.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/World.h"
#include "support/EnemyFixture.h"

namespace wk {
namespace {

class EnemyMovementTest : public EnemyFixture {
 protected:
  // On a path of its own, far from the map, which it begins at the first point.
  Enemy& OnPath(const std::vector<Vec2>& points) {
    // The enemy starts on the map's own way, which is then swapped for new waypoints. The list of
    // points must not be empty, since the enemy is placed on the first.
    Enemy& enemy = Walking();
    enemy.way.clear();
    for (const Vec2 point : points) {
      enemy.way.emplace_back(World::Get().SceneRoot().AddChild("Waypoint"))->localPosition = kFar + point;
    }
    enemy.Owner().SetPosition(kFar + points.front());
    return enemy;
  }

  static constexpr Vec2 kFar{64, 64};
};

TEST_F(EnemyMovementTest, FacesTheWayItWalksAndKeepsItsViewOnTheLevel) {
  Enemy& enemy = OnPath({{0, 0}, {1, -1}, {0, -1}, {-1, 0}, {1, 0}});
  // Going down shows the front and going up shows the back. The second and fourth legs are level,
  // so they keep the view of the leg before, and only left and right change.
  const struct { bool front, right; } legs[] = {{true, true}, {true, false}, {false, false}, {false, true}};
  int waypoint = 0;
  for (const auto& leg : legs) {
    ++waypoint;
    game.Until([&] { return enemy.waypointIndex == waypoint; }, "the next leg");
    EXPECT_EQ(enemy.spineFront->Live(), leg.front) << waypoint;
    EXPECT_EQ(enemy.spineBack->Live(), !leg.front) << waypoint;
    // The rigs are drawn facing right.
    EXPECT_EQ(enemy.ShownView().Owner().Transform().xAxis.x > 0, leg.right) << waypoint;
    EXPECT_EQ(enemy.ShownView().Animation(), "walk");
  }
}

TEST_F(EnemyMovementTest, ASendBackEndsOnThePreviousWaypointAndANewOneReplacesIt) {
  Enemy& enemy = OnPath({{0, 0}, {1, 0}, {9, 0}});
  game.Wait(2.5);
  // By now the enemy is at x = 2.5, past the waypoint at 1, so that is where it must be sent.
  enemy.SendEnemyBack(3);
  game.Wait(1);
  enemy.SendEnemyBack(1);
  game.Wait(0.9);
  EXPECT_EQ(enemy.Position(), kFar + Vec2(1, 0));
  EXPECT_EQ(enemy.waypointIndex, 2);
  // Of these 1.1 seconds the first 0.1 finishes the send-back. The remaining second of walking
  // leads from 1 to 2.
  game.Wait(1.1);
  EXPECT_NEAR(enemy.Position().x - kFar.x, 2, 0.05);

  Enemy& newcomer = Walking();
  const Vec2 portal = newcomer.Position();
  newcomer.SendEnemyBack(1);
  game.Wait(0.9);
  // An enemy just out of the portal has no earlier waypoint to go to, so it stays where it is.
  EXPECT_EQ(newcomer.Position(), portal);
}

TEST_F(EnemyMovementTest, DistanceIsTakenOnlyJustPastAWholeTile) {
  Enemy& enemy = Standing();
  EXPECT_EQ(enemy.distanceToCastle, 10000);
  // The order matters: 8.7 is not close enough past a whole tile, so the 3 from the step before is
  // kept, while 8.5 is and gives 4.
  for (const auto& [distance, tiles] : {std::pair{7.01f, 3}, {8.7f, 3}, {8.5f, 4}, {1.5f, 0}}) {
    enemy.Owner().SetPosition(NearCastle({0, distance}));
    game.Frame();
    EXPECT_EQ(enemy.distanceToCastle, tiles) << distance;
  }
}

TEST_F(EnemyMovementTest, OneSpawnedInAPauseHasItsHealthAndWaits) {
  Battle().SetGameState(GameState::pause);
  Enemy& enemy = Walking();
  const Vec2 portal = enemy.Position();
  // A blow struck during the pause has no effect, as health is still 100 afterwards.
  Hit(enemy, 10);
  game.Wait(1);
  EXPECT_EQ(enemy.curHealth, 100);
  EXPECT_EQ(enemy.Position(), portal);
  Fight();
  game.Wait(1);
  EXPECT_NEAR(Distance(enemy.Position(), portal), 1, 0.1);
  EXPECT_GT(enemy.ShownView().speed, 0);
}

TEST_F(EnemyMovementTest, DifficultyMissionAndBattleWideModifiersScaleIt) {
  Enemy& whole = OnPath({{0, 0}, {9, 0}});
  Enemy& wounded = Standing();
  Hit(wounded, 10);
  AddMods({{.value = 1.5f, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::health},
           {.value = 2, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::speed},
           {.value = 9, .modType = GlobalModType::enemy, .needEnemyElement = true, .element = Element::ice}});
  EXPECT_EQ(whole.curHealth, 150);
  EXPECT_EQ(wounded.maxHealth, 150);
  // An enemy at full health grows with its maximum, from 100 to 150. A wounded one gets the higher
  // maximum but keeps its 90.
  EXPECT_EQ(wounded.curHealth, 90);
  game.Wait(1);
  EXPECT_NEAR(whole.Position().x - kFar.x, 2, 0.1);

  DataManager::instance->curDifficulty = 2;
  mission.missionMods = true;
  mission.enemyHealthMod = 2;
  // Base health 100 times the modifier's 1.5 and the mission's 2 gives 300, before the
  // difficulty's own factor.
  EXPECT_FLOAT_EQ(Walking().curHealth, 300 * Content().difficultyDatas[2].enemyHealthMultiplier);
}

TEST_F(EnemyMovementTest, TheBodyAndItsPartsWobbleUntilItDies) {
  kind.hasRandMovement = true;
  kind.randMoveRadius = 0.3f;
  kind.randMoveSpeed = {1, 2};
  Enemy& enemy = Standing();
  Object& part = enemy.Owner().AddChild("Wisp");
  part.localPosition = {0, 2};
  auto& drift = part.Add<AddRandomMovement>();
  drift.radius = 0.3f;
  drift.speedRand = {1, 2};
  game.Wait(2);
  // These are copies, taken so that the positions can be compared again after death, when the
  // wobble must have stopped.
  const Vec2 body = enemy.parent->localPosition, wisp = part.localPosition;
  for (const float strayed : {glm::length(body), Distance(wisp, {0, 2})}) {
    EXPECT_GT(strayed, 0);
    EXPECT_LE(strayed, 0.3f);
  }
  Kill(enemy);
  game.Wait(0.5);
  EXPECT_EQ(enemy.parent->localPosition, body);
  EXPECT_EQ(part.localPosition, wisp);
}

TEST_F(EnemyMovementTest, EveryKindGetsToTheCastleAndLeavesAtDoubleSpeedAndThirtyFrames) {
  // The castle has to outlast every kind of enemy, or the battle would be lost before the field
  // empties.
  AddMods({{.value = 9000, .modType = GlobalModType::castle_health}});
  Battle().SetTimeScaleSpeed();
  // Two presses reach double speed. Together with frames of a thirtieth of a second this gives the
  // largest steps, where an enemy could most easily overshoot a waypoint.
  Battle().SetTimeScaleSpeed();
  game.frameSeconds = 1.0 / 30;
  for (const EnemySetting* each : Content().enemySettings) Spawn(each->id);
  game.Until([] { return Runner().allEnemies.empty(); }, "the field to empty", 120);
  EXPECT_EQ(Runner().waveAliveEnemiesCount, 0);
  EXPECT_GT(CastleLoss(), std::ssize(Content().enemySettings));
}

}  // namespace
}  // namespace wk
