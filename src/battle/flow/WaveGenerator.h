#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "state/config/Resource.h"
#include "state/config/WaveGeneratorSetting.h"

namespace wk {

class EnemySpawner;

// Draws a mission's waves from its enemy kinds and growth settings, a few waves ahead of the battle.
class WaveGenerator : public Component {
 public:
  using EnemyList = std::vector<const EnemySetting*>;
  using SpawnerType = WaveGeneratorSetting::SpawnerType;

  struct WaveData {
    float timeToWave = 0;
    float mobSpawnInterval = 0;
    EnemyList allEnemyList;
    std::vector<EnemyList> enemyToSpawnerLists;  // by spawnerIndex; onceStable makes a single one
    std::optional<Resource> reward;              // once it has been granted
  };

  // Enemies added to every wave, by difficulty.
  static constexpr std::array amountDiffBonus{1, 2, 3};
  static inline Handle<WaveGenerator> instance;

  int wavePrespawnAmount = 3;
  const WaveGeneratorSetting* waveSetting = nullptr;
  std::vector<WaveData> waveDataList;  // by wave; grows during the battle, so keep no reference across a wait
  std::vector<Handle<EnemySpawner>> spawners;

  // Appends the wave; waves are generated in order.
  void GenerateWave(int waveIndex);
  static SpawnerType CurSpawnType(int waveIndex, const WaveGeneratorSetting& setting);

  // The weights of ranks 1 to 3 in a wave, and of tiers 1 and 2 in this mission.
  std::array<float, 3> RankWeights(Element element, int waveIndex) const;
  std::array<float, 2> TierWeights(Element element, int rank) const;

  // The preference whose presence tells the bestiary that a kind has been met.
  static std::string MetKey(const EnemySetting& enemy);

  void Awake() override;
  void Start() override;

 private:
  int WaveSize(int waveIndex) const;
  float TimeToWave(int waveIndex) const;
  const EnemySetting* DrawEnemy(int waveIndex) const;
  void Share(WaveData& wave, int waveIndex) const;
  bool Has(Element element, int rank, int tier) const { return enemiesDictionary_.contains({element, rank, tier}); }
  bool Has(Element element, int rank) const { return Has(element, rank, 1) || Has(element, rank, 2); }

  std::map<std::tuple<Element, int, int>, EnemyList> enemiesDictionary_;  // by element, rank and tier
};

}  // namespace wk
