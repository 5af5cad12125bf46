/*
 * Starts a spawner's wave by hand and checks what enters the battle, where the reward hint appears
 * and which enemy kinds a mission has to prepare. The spawner tests begin without waves, so the
 * lists under test are the ones written into the shared WaveGenerator, and waiting in game time
 * moves the spawning on.
 */
#include "battle/units/EnemySpawner.h"

#include "battle/flow/WaveGenerator.h"
#include "engine/core/World.h"
#include "scenes/battle/EnemyTemplates.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using EnemySpawnerTest = BattleTest;

TEST_F(EnemySpawnerTest, SendsItsListAtTheWavesIntervalUntilTheBattleIsOver) {
  BeginWithoutWaves();
  EnemySpawner& spawner = *Runner().enemySpawners.at(0);
  const EnemySetting *walker = &Kind<EnemySetting>("imp"), *flyer = &Kind<EnemySetting>("stormowl");
  WaveGenerator::WaveData& wave = WaveGenerator::instance->waveDataList.at(0);
  wave.mobSpawnInterval = 2;
  wave.enemyToSpawnerLists.clear();
  spawner.StartWave();
  EXPECT_TRUE(Runner().allEnemies.empty());

  // The single inner list goes to the first spawner. At an interval of 2 the first enemy comes at
  // once, the second at 2 s, and the third would come at 4 s.
  wave.enemyToSpawnerLists = {{walker, flyer, walker}};
  spawner.StartWave();
  game.Wait(1.9);
  EXPECT_EQ(Runner().allEnemies.size(), 1);
  game.Wait(0.2);
  ASSERT_EQ(Runner().allEnemies.size(), 2);
  EXPECT_EQ(Runner().allEnemies[0]->way, spawner.way->pointList_ground);
  EXPECT_EQ(Runner().allEnemies[1]->way, spawner.way->pointList_fly);

  Battle().SetGameState(GameState::lose);
  spawner.StartWave();
  // The third enemy was due within these 3 s, so a count of 2 shows that losing stops a wave
  // already under way.
  game.Wait(3);
  EXPECT_EQ(Runner().allEnemies.size(), 2);
}

TEST_F(EnemySpawnerTest, TheRewardHintShowsAtTheLastKillOrElseAtThePortal) {
  BeginWithoutWaves();
  EnemySpawner& spawner = *Runner().enemySpawners.at(0);
  const auto hintPosition = [&]() -> std::optional<Vec2> {
    // An earlier hint has to be gone first, or Find would return it in place of the new one.
    game.Wait(3);
    spawner.ShowWaveRewardHint();
    const Object* hint = World::Get().SceneRoot().Find("WaveRewardHint");
    return hint ? std::optional(hint->Position()) : std::nullopt;
  };
  EXPECT_EQ(hintPosition(), spawner.Owner().Position());
  Kill(SpawnAt("imp", OnRoad(5)));
  EXPECT_EQ(hintPosition(), OnRoad(5));
  DataManager::instance->settingData.battleIndicatorsOn = false;
  EXPECT_EQ(hintPosition(), std::nullopt);
}

TEST_F(EnemySpawnerTest, AMissionHasPoolsForWhatItsSummonsSummon) {
  EnemySetting leader = Kind<EnemySetting>("imp");
  leader.mobAbilities = {{.type = AbilityType::protection, .protectorToSpawn = &Kind<EnemySetting>("golem")}};
  Begin();
  MissionSetting other = mission;
  other.waveGeneratorSetting.enemiesList = {&leader};
  // Nothing here names the pebble: it has to come from the golem's own setting, so summons are
  // followed further than one step.
  const std::vector<const EnemySetting*> expected{&leader, &Kind<EnemySetting>("golem"), &Kind<EnemySetting>("pebble")};
  EXPECT_EQ(EnemyKindsOf(other), expected);
}

}  // namespace
}  // namespace wk
