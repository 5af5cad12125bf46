/*
 * Plays short battles and checks how waves, objectives, timers, ability spawns and moving spawners
 * behave. Where a test needs its own mission it fills in the mission first and then calls Begin;
 * Fight comes later and lets game time run. After that the helpers kill what is on the field or
 * wait, and the test reads the runner's lists, the battle's state or places along the road.
 */
#include "battle/flow/WaveGenerator.h"
#include "battle/flow/WaveRewardGenerator.h"
#include "battle/units/BuildManager.h"
#include "battle/units/EnemySpawner.h"
#include "state/ResourceManager.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

class MissionManagerTest : public BattleTest {
 protected:
  void KillTheWave() {
    const int wave = Runner().wave;
    // The condition is polled until the wave number rises, so enemies that enter later in the same
    // wave are killed too. The front is read afresh on each pass because a killed enemy leaves the
    // list.
    game.Until(
        [&] {
          while (!Runner().allEnemies.empty()) Kill(*Runner().allEnemies.front());
          return Runner().wave > wave;
        },
        "the wave's end", 120);
  }
  // Objectives can be met, but only the test sends enemies.
  void BeginWith(std::vector<TargetSetting> targets) {
    mission.targets = std::move(targets);
    Begin();
    // Lowered between Begin and Fight, so the battle runs without waves of its own and the kill
    // counts come from the test's spawns alone.
    Battle().startMission = false;
    Fight();
  }
  std::vector<Vec2> ChildPositions() {
    std::vector<Vec2> positions;
    // Mobs born of an ability carry the flag, which keeps their source out. The positions follow
    // the order of allEnemies, so a later spawn has a higher index.
    for (const Handle<Enemy>& enemy : Runner().allEnemies) {
      if (enemy->isChildMob) positions.push_back(enemy->Position());
    }
    return positions;
  }
};

TEST_F(MissionManagerTest, WavesFollowTheirCountdownsUntilTheLastWins) {
  mission.targets = {{.wavesToWin = 2}};
  Begin();
  // Makes the reward certain enough that the check on the first wave does not hang on a roll.
  WaveRewardGenerator::instance->chanceGetRewardMult = 100;
  // A reference to the live list, while its size is copied below, so the wave added when the first
  // one ends shows up as one more.
  const auto& waves = WaveGenerator::instance->waveDataList;
  const std::size_t generated = waves.size();
  Fight();
  game.Wait(0.1);
  EXPECT_EQ(Runner().allEnemies.size(), 1u);

  KillTheWave();
  EXPECT_EQ(Runner().enemiesKilled, std::ssize(waves[0].allEnemyList));
  EXPECT_EQ(waves.size(), generated + 1);
  EXPECT_NE(waves[0].reward.value_or(Resource()), Resource());
  // The two waits stand on either side of the countdown. With a timeToWave of 10.3 it rounds to
  // 10: the field is still empty at 9.8 seconds and has its first enemy by 10.4.
  game.Wait(RoundToInt(waves[1].timeToWave) - 0.2);
  EXPECT_TRUE(Runner().allEnemies.empty());
  game.Wait(0.6);
  EXPECT_EQ(Runner().allEnemies.size(), 1u);

  KillTheWave();
  EXPECT_EQ(Battle().gameState, GameState::win);
  EXPECT_TRUE(waves[1].reward) << "the last wave pays too";
}

TEST_F(MissionManagerTest, EveryKindOfObjectiveClosesOnItsOwnAction) {
  const TowerSetting& archer = Kind<TowerSetting>("archer");
  BeginWith({{.targetType = TargetType::kill_enemies, .enemiesToWin = 3},
             {.targetType = TargetType::kill_enemies_type, .enemieTypeTarget = {&Kind<EnemySetting>("mole"), 1}},
             {.targetType = TargetType::build, .buildTarget = {1, &archer, 2}},
             {.targetType = TargetType::get_skill, .getSkillTarget = {&archer, 1, 1}},
             {.targetType = TargetType::resource_grab, .resourceToWin = {.gem = 10}}});
  const auto& open = Runner().targets;
  // One kill of the three wanted, and of the wrong kind for the mole objective, so nothing closes.
  Kill(Spawn("sporeling"));
  EXPECT_EQ(open.size(), 5u);
  // The second kill is the first mole: it closes the objective for the kind, and the next kill
  // brings the general count to three.
  Kill(Spawn("mole"));
  EXPECT_EQ(open.size(), 4u);
  Kill(Spawn("mole"));
  EXPECT_EQ(open.size(), 3u);

  Tower& tower = PlaceTower("archer", OnRoad(5));
  // The objective wants one archer at level 2, so placing it is not enough and the upgrade has to
  // close it.
  EXPECT_EQ(open.size(), 3u);
  ASSERT_TRUE(BuildManager::instance->BuyUpgrade(tower));
  EXPECT_EQ(open.size(), 2u);
  tower.AddExperience(archer.skillSlotCost[0]);
  ASSERT_TRUE(tower.LearnSkill(*tower.skillList.at(0)));
  EXPECT_EQ(open.size(), 1u);

  // Only amounts passed with true count as grabbed. The 50 leave the goal at 0 of 10, the 9 leave
  // it one short, and the last gem closes the fifth objective and with it the mission.
  ResourceManager::instance->AddMissionResources({.gem = 50}, false);
  ResourceManager::instance->AddMissionResources({.gem = 9}, true);
  EXPECT_EQ(Battle().gameState, GameState::game);
  ResourceManager::instance->AddMissionResources({.gem = 1}, true);
  EXPECT_EQ(Battle().gameState, GameState::win);
}

TEST_F(MissionManagerTest, TimersCountGameSecondsToAWinOrALoss) {
  mission.targets = {{.targetType = TargetType::survive_time, .secondsToSurvive = 4}};
  mission.missionTimer = true;
  // The limits lie on either side of the 4 seconds to survive. Each pass fights for 2 + 2.3 = 4.3
  // seconds, so a limit of 5 lets survival come first and a limit of 3 runs out before it. The 5
  // paused seconds must not count, or the battle would be over before the second Fight.
  for (const int limit : {5, 3}) {
    mission.missionTimerSeconds = limit;
    Begin();
    Fight();
    game.Wait(2);
    Battle().SetGameState(GameState::pause);
    game.Wait(5);
    EXPECT_FALSE(Battle().IsOver());
    Fight();
    game.Wait(2.3);
    EXPECT_EQ(Battle().gameState, limit == 5 ? GameState::win : GameState::lose);
  }
  game.Until("Time has run out");
}

TEST_F(MissionManagerTest, AbilitiesPlaceTheirMobsAlongThePath) {
  BeginWithoutWaves();
  Enemy& source = SpawnAt("mole", OnRoad(0.6f));
  source.waypointIndex = 1;
  MobAbilityClass ability{.mobToSpawn = &Kind<EnemySetting>("pebble"),
                          .mobSpawnPoint = SpawnPoint::myself,
                          .mobCount = 1,
                          .spawnDistance = 0.5f};
  // The mob appears spawnDistance behind its source: 0.6 - 0.5 = 0.1 along the road.
  Runner().SpawnEnemyByAbility(ability, source);
  EXPECT_LT(Distance(ChildPositions().at(0), OnRoad(0.1f)), 0.01f);
  game.Frame();

  ability.mobSpawnPoint = SpawnPoint::on_distance;
  ability.mobSpawnDistanceToCastle = 2;
  // The source is 7 tiles from the castle and the mob is wanted at 2, so it goes 5 tiles ahead, at
  // 1.4 units a tile.
  source.distanceToCastle = 7;
  Runner().SpawnEnemyByAbility(ability, source);
  EXPECT_LT(Distance(ChildPositions().at(1), OnRoad(0.6f + 5 * 1.4f)), 0.01f);
  // Without a known distance there is nothing to measure the step from, and the mob lands on the
  // last point of the way.
  source.distanceToCastle = Enemy::kUnknownDistance;
  Runner().SpawnEnemyByAbility(ability, source);
  EXPECT_LT(Distance(ChildPositions().at(2), source.way.back()->Position()), 0.01f);
  EXPECT_EQ(Runner().waveAliveEnemiesCount, 4);
  game.Frame();
}

TEST_F(MissionManagerTest, ASpawnRunOutlivesItsSource) {
  BeginWithoutWaves();
  Enemy& source = SpawnAt("mole", OnRoad(6));
  // One past the last waypoint, so the spawn has to manage without a next point to head for.
  source.waypointIndex = std::ssize(source.way);
  const MobAbilityClass ability{.mobToSpawn = &Kind<EnemySetting>("pebble"),
                                .mobSpawnPoint = SpawnPoint::myself,
                                .mobCount = 2,
                                .spawnTimeInterval = 8};
  Runner().SpawnEnemyByAbility(ability, source);
  Kill(source);
  // The first mob comes at once and the second 8 seconds later. Killing both source and first mob
  // empties the field, and 7 seconds stop just short of the second.
  Kill(*Runner().allEnemies.at(0));
  game.Wait(7);
  // The reused object now stands at the road's start. A run that still asked its source for the
  // place would put the second mob there and not at 6.
  ASSERT_EQ(&SpawnAt("mole", OnRoad(0)), &source) << "the pool gives the same object out again";
  game.Until([this] { return !ChildPositions().empty(); }, "the second mob", 2);
  EXPECT_LT(Distance(ChildPositions().at(0), OnRoad(6)), 0.1f);
}

TEST_F(MissionManagerTest, MovingSpawnersCreepAlongARoadThatStaysPut) {
  mission.missionCompleteType = MissionSetting::MissionCompleteType::endless;
  mission.waveGeneratorSetting.isMovingSpawners = true;
  mission.waveGeneratorSetting.moveSpawnersInterval = 2;
  Begin();
  const EnemySpawner& spawner = *Runner().enemySpawners.at(0);
  // Taken before anything moves, to compare with the same road asked again later.
  const Vec2 start = OnRoad(0), oneTileOn = OnRoad(1.4f), end = OnRoad(1000);
  Fight();
  KillTheWave();
  KillTheWave();
  EXPECT_EQ(spawner.Owner().Position(), start);
  // Two beaten waves alone leave the spawner in place; it moves one tile as the next wave starts,
  // before that wave's first enemy is put down.
  Runner().StartWave();
  EXPECT_LT(Distance(spawner.Owner().Position(), oneTileOn), 0.01f);
  EXPECT_LT(Distance(Runner().allEnemies.at(0)->Position(), oneTileOn), 0.01f);
  EXPECT_LT(Distance(OnRoad(1000), end), 0.01f);
  game.Frame();
  const Object* scar = spawner.Owner().Parent()->Find("Scar");
  ASSERT_TRUE(scar);
  EXPECT_EQ(scar->Position(), start);
}

}  // namespace
}  // namespace wk
