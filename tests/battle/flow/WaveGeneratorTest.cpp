/*
 * Generates waves from a small hand-made setting and checks their size, timing, mix of enemies and
 * split among spawners, then the rewards paid between waves. The fixture edits the mission's own
 * generator setting through a reference, so a change made in a test reaches the generator. Tests
 * generate waves by index directly instead of playing up to them. Rewards are random, so they are
 * checked by tolerance and by bounds.
 */
#include "battle/flow/WaveGenerator.h"

#include <gmock/gmock.h>

#include "battle/flow/WaveRewardGenerator.h"
#include "engine/storage/Preferences.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using SpawnerType = WaveGeneratorSetting::SpawnerType;

class WaveGeneratorTest : public BattleTest {
 protected:
  WaveGeneratorTest() {
    waves = {.waveAmount = 20, .mobInWaveBaseAmountDispersion = {4, 4}, .waveAmountAdd = {2, 1}};
    waves.elementPercents = {{Element::life, 1}};
    waves.rankPercents = {80, 10};
    for (const char* id : {"sporeling", "sporeling-elite", "thornboar", "treant"}) {
      waves.enemiesList.push_back(&Kind<EnemySetting>(id));
    }
  }
  static WaveGenerator& Generator() { return *WaveGenerator::instance; }
  // Generating appends to the list, and the newest entry is returned as a copy, so it stays valid
  // when later calls make the list grow.
  static WaveGenerator::WaveData Wave(int index) {
    Generator().GenerateWave(index);
    return Generator().waveDataList.back();
  }

  WaveGeneratorSetting& waves = mission.waveGeneratorSetting;
};

TEST_F(WaveGeneratorTest, WavesGrowAndComeSoonerUntilGrowthStops) {
  mission.missionSceneIndex = 4;
  Begin(1);
  struct Row {
    int wave, size;
    float countdown, interval;
  };
  // The interval drops by 0.02 a wave: 1.18, 1.16, and 1.08 at index 5. At index 40 it is 0.8,
  // which is 1.18 - 19 * 0.02, the value for index 19, the last of the 20 waves.
  for (const Row row : {Row{0, 6, 0, 1.18f}, Row{1, 6, 14, 1.16f}, Row{5, 8, 12, 1.08f}, Row{40, 16, 5, 0.8f}}) {
    const auto wave = Wave(row.wave);
    EXPECT_THAT(wave.allEnemyList, SizeIs(row.size)) << row.wave;
    EXPECT_FLOAT_EQ(wave.timeToWave, row.countdown) << row.wave;
    EXPECT_FLOAT_EQ(wave.mobSpawnInterval, row.interval) << row.wave;
  }
  EXPECT_TRUE(Preferences::Get().Has("enemy_0_is_open"));
  EXPECT_TRUE(Preferences::Get().Has(WaveGenerator::MetKey(Kind<EnemySetting>("acorn"))));
  EXPECT_FALSE(Preferences::Get().Has(WaveGenerator::MetKey(Kind<EnemySetting>("mole"))));
}

TEST_F(WaveGeneratorTest, WeightShiftsToHigherRanksAndTiers) {
  mission.missionSceneIndex = 9;
  Begin();
  EXPECT_THAT(Generator().RankWeights(Element::life, 0), ElementsAre(100, 0, 0));
  EXPECT_THAT(Generator().RankWeights(Element::life, 3), ElementsAre(85, 10, 5));
  // By the last wave the weights match the configured 80 and 10, and the third rank takes the
  // remaining 10. In each result here the weights add up to 100.
  EXPECT_THAT(Generator().RankWeights(Element::life, 19), ElementsAre(80, 10, 10));
  EXPECT_THAT(Generator().TierWeights(Element::life, 1), ElementsAre(37, 63));
  EXPECT_THAT(Generator().TierWeights(Element::life, 2), ElementsAre(100, 0));
  waves.isBossFight = true;
  EXPECT_THAT(Generator().TierWeights(Element::life, 1), ElementsAre(7, 93));

  // With about 200 enemies even a kind of low weight is all but certain to appear, which the
  // comparison below needs.
  waves.mobInWaveBaseAmountDispersion = {200, 200};
  waves.enemySort = WaveGeneratorSetting::EnemySort::descending;
  std::vector<const EnemySetting*> order = Wave(19).allEnemyList;
  // Only neighbouring repeats are collapsed. A kind that turned up in two separate places would
  // stay in twice and fail the comparison with the reversed list.
  order.erase(std::unique(order.begin(), order.end()), order.end());
  EXPECT_EQ(order, std::vector(waves.enemiesList.rbegin(), waves.enemiesList.rend()));
}

TEST_F(WaveGeneratorTest, SharesAWaveAmongTheSpawners) {
  waves.spawnerTypeChange = WaveGeneratorSetting::SpawnerTypeChange::variable;
  waves.spawnerTypeByWave = {{5, SpawnerType::multipleRandom}, {10, SpawnerType::multipleStable}};
  Begin(1);
  Generator().spawners.resize(3);
  // The 19 enemies are split as evenly as possible, with the odd one going to the first spawner: 7
  // + 6 + 6.
  EXPECT_THAT(Wave(5).enemyToSpawnerLists, ElementsAre(SizeIs(7), SizeIs(6), SizeIs(6)));
  // Index 4 lies before the first entry of the table and index 10 is where the second takes over.
  // In both cases one spawner gets the whole wave and the other two get empty lists.
  for (const int index : {4, 10}) {
    const auto wave = Wave(index);
    EXPECT_THAT(wave.enemyToSpawnerLists, AllOf(SizeIs(3), Contains(wave.allEnemyList), Contains(SizeIs(0)).Times(2)));
  }
}

TEST_F(WaveGeneratorTest, AboutOneWaveInSevenPaysAndNoneOfAModifiedMission) {
  Begin();
  WaveRewardGenerator& rewards = *WaveRewardGenerator::instance;
  rewards.leagueBonusChance = 0;
  Resource expectedPool = Pool();
  int paid = 0;
  for (int wave = 0; wave < 1000; ++wave) {
    rewards.GetWaveReward();
    paid += rewards.reward != Resource();
    expectedPool += rewards.reward;
    if (rewards.reward.gold > 0) {
      EXPECT_THAT(rewards.reward.gold, AllOf(Ge(80), Le(4 * 120)));
    }
  }
  // At 150 in 1000 the standard deviation is about 11, so a margin of 35 is roughly three of them
  // and chance failures are rare.
  EXPECT_NEAR(paid, 150, 35);
  EXPECT_EQ(Pool(), expectedPool);
  EXPECT_EQ(Runner().missionResources, Resource());
  for (const int items : {Pool().coins, Pool().drawing, Pool().talantMedal, Pool().energyPotion}) EXPECT_GT(items, 0);
  EXPECT_FALSE(Pool().scienceBooks.empty());

  mission.missionMods = true;
  // Even with the chance raised a hundredfold, a mission with modifiers must leave the pool as it
  // was.
  rewards.chanceGetRewardMult = 100;
  rewards.GetWaveReward();
  EXPECT_EQ(Pool(), expectedPool);
}

}  // namespace
}  // namespace wk
