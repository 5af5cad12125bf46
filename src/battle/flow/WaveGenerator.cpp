/*
 * Builds one wave for each call of GenerateWave and appends it to waveDataList. Awake must have
 * run first: it files the mission's enemies by element, rank and tier, and collects the spawners.
 * A wave gets its size, then its enemies, each drawn by weight for element, then rank, then tier;
 * the list is sorted and shared out among the spawners. Start separately marks the mission's
 * enemies and their minions as met.
 */
#include "battle/flow/WaveGenerator.h"
#include "battle/flow/GlobalEffectManager.h"

#include <algorithm>

#include "battle/units/EnemySpawner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "frame/WeightedDraw.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/EnemySetting.h"

namespace wk {
namespace {

using EnemySort = WaveGeneratorSetting::EnemySort;

// How much each further spawner adds to a wave that they all share.
constexpr float kSizePerSpawner = 0.7f;
// Tier 2's percentage: for each mission behind the player in the chapter or pack, and in special missions.
constexpr int kTierShareStep = 7;
constexpr int kTierShareOfModifiedMission = 56;
// Added to whichever share applies, so a boss fight in a mission with modifiers gives tier 2 56 +
// 30 = 86 percent.
constexpr int kTierShareOfBossFight = 30;

int Draw(std::span<const float> weights) {
  const int index = GetRandomWeightedIndex(weights);
  // A negative index means that no weight could be drawn. DrawEnemy adds 1 to the result, so there
  // a failure shows as rank or tier 0.
  if (index < 0) Log::Info("No weight random result");
  return index;
}

void MarkMet(const EnemySetting* enemy) {
  if (enemy) Preferences::Get().SetInt(WaveGenerator::MetKey(*enemy), 0);
}

void Sort(WaveGenerator::EnemyList& enemies, EnemySort order) {
  // Rank decides and the tier breaks ties. The sort is stable, so equals keep the order in which
  // they were drawn, and a setting with neither order leaves the whole list as drawn.
  const auto strength = [](const EnemySetting* enemy) { return std::pair(enemy->rank, enemy->tir); };
  if (order == EnemySort::ascending) std::ranges::stable_sort(enemies, std::less(), strength);
  if (order == EnemySort::descending) std::ranges::stable_sort(enemies, std::greater(), strength);
}

}  // namespace

std::string WaveGenerator::MetKey(const EnemySetting& enemy) { return "enemy_" + enemy.enemyName_key + "_is_open"; }

void WaveGenerator::Awake() {
  instance = this;
  waveSetting = &CurrentMission().waveGeneratorSetting;
  for (const EnemySetting* enemy : waveSetting->enemiesList) {
    enemiesDictionary_[{enemy->element, enemy->rank, enemy->tir}].push_back(enemy);
  }
  spawners = World::Get().SceneRoot().AllInChildren<EnemySpawner>();
  for (int index = 0; index < std::ssize(spawners); ++index) spawners[index]->spawnerIndex = index;
}

void WaveGenerator::Start() {
  for (const EnemySetting* enemy : waveSetting->enemiesList) {
    MarkMet(enemy);
    // Minions are on no mission's list, and would otherwise never open in the bestiary.
    for (const MobAbilityClass& ability : enemy->mobAbilities) {
      MarkMet(ability.mobToSpawn);
      MarkMet(ability.protectorToSpawn);
    }
  }
}

void WaveGenerator::GenerateWave(int waveIndex) {
  if (waveSetting->enemiesList.empty()) return;
  // The spawn interval falls by 0.02 per wave until waveAmount is reached: index 4 of 20 waves
  // gives 1.2 - 0.1 = 1.1.
  WaveData wave{.timeToWave = TimeToWave(waveIndex),
                .mobSpawnInterval = 1.2f - 0.02f * std::clamp(waveIndex + 1, 0, waveSetting->waveAmount)};
  for (int left = WaveSize(waveIndex); left > 0; --left) {
    // A failed draw is dropped without another try, so a wave can be smaller than WaveSize says.
    if (const EnemySetting* enemy = DrawEnemy(waveIndex)) wave.allEnemyList.push_back(enemy);
  }
  Sort(wave.allEnemyList, waveSetting->enemySort);
  // Sharing copies from the list, so it has to follow the sort.
  Share(wave, waveIndex);
  waveDataList.push_back(std::move(wave));
}

int WaveGenerator::WaveSize(int waveIndex) const {
  const auto [least, most] = waveSetting->mobInWaveBaseAmountDispersion;
  const auto [step, amount] = waveSetting->waveAmountAdd;
  // The quotient is rounded before it is multiplied. With a step of 3 and an amount of 2, index 7
  // gives 2.33, so 2 steps and 4 more enemies; index 8 gives 2.67, so 3 steps and 6 more. Growth
  // ends at waveAmount.
  const int growth = RoundToInt(static_cast<float>(std::clamp(waveIndex, 0, waveSetting->waveAmount)) / step) * amount;
  // Range leaves out its upper end, hence the 1 added to reach the largest amount.
  const int size = Random::Range(least, most + 1) + growth + amountDiffBonus.at(DataManager::instance->curDifficulty);
  if (CurSpawnType(waveIndex, *waveSetting) != SpawnerType::multipleStable) return size;
  // With three spawners the factor is 1 + 0.7 * 2 = 2.4, so a size of 10 becomes 24.
  return RoundToInt((1 + kSizePerSpawner * (std::ssize(spawners) - 1)) * size);
}

float WaveGenerator::TimeToWave(int waveIndex) const {
  if (waveIndex == 0) return 0;
  const MissionSetting& mission = CurrentMission();
  // The pause shortens by half a second per wave. In a mission with modifiers and 20 waves, index
  // 4 leaves 15 waves to grow, so the pause is (15 + 8) * 0.5 = 11.5 seconds plus the global
  // effects.
  const int wavesToGrow = waveSetting->waveAmount - std::clamp(waveIndex + 1, 0, waveSetting->waveAmount);
  const int rest = mission.missionMods ? 8 : 15 - (mission.missionSceneIndex + 1) % kMissionsPerChapter;
  return GlobalEffectManager::instance->Sum(GlobalModType::start_wave_delay) + (wavesToGrow + rest) * 0.5f;
}

WaveGenerator::SpawnerType WaveGenerator::CurSpawnType(int waveIndex, const WaveGeneratorSetting& setting) {
  if (setting.spawnerTypeChange == WaveGeneratorSetting::SpawnerTypeChange::constant) return setting.spawnerType;
  for (const auto& entry : setting.spawnerTypeByWave) {
    // The limit is exclusive: a maxWave of 5 covers the indices 0 to 4. The first match wins, so
    // the entries must be in ascending order. A wave beyond them all takes the first entry's type.
    if (entry.maxWave > waveIndex) return entry.spawnerType;
  }
  return setting.spawnerTypeByWave.at(0).spawnerType;
}

void WaveGenerator::Share(WaveData& wave, int waveIndex) const {
  const SpawnerType type = CurSpawnType(waveIndex, *waveSetting);
  auto& lists = wave.enemyToSpawnerLists;
  if (type == SpawnerType::onceStable || spawners.empty()) {
    if (spawners.size() > 1) Log::Error("Спавнеров больше 1, для типа спавна 'одиночный стабильный' не допустимо!");
    lists = {wave.allEnemyList};
    return;
  }
  lists.resize(spawners.size());
  if (type == SpawnerType::multipleRandom) {
    // One spawner gets the whole wave, and the others keep empty lists.
    lists[Random::Range(0, static_cast<int>(lists.size()))] = wave.allEnemyList;
    return;
  }
  for (std::size_t index = 0; index < wave.allEnemyList.size(); ++index) {
    // Dealt out in turn, 7 enemies over 3 spawners make lists of 3, 2 and 2, each still in sorted
    // order.
    lists[index % lists.size()].push_back(wave.allEnemyList[index]);
  }
}

// Null when the mission's settings leave nothing to draw.
const EnemySetting* WaveGenerator::DrawEnemy(int waveIndex) const {
  std::array<float, kElementCount> elementWeightList{};
  for (const auto& [element, weight] : waveSetting->elementPercents)
    elementWeightList[static_cast<int>(element)] = weight;
  auto element = static_cast<Element>(Draw(elementWeightList));
  std::array rankWeightList = RankWeights(element, waveIndex);
  int rank = Draw(rankWeightList) + 1;
  // The element has no rank to offer, as in wave 0 when it lacks rank 1, the only rank with weight
  // there. The first other element with a positive weight is then tried, once.
  if (rank == 0) {
    const auto other = std::ranges::find_if(
        waveSetting->elementPercents, [&](const auto& entry) { return entry.first != element && entry.second > 0; });
    if (other == waveSetting->elementPercents.end()) return nullptr;
    element = other->first;
    rankWeightList = RankWeights(element, waveIndex);
    rank = Draw(rankWeightList) + 1;
  }
  const std::array tirWeightList = TierWeights(element, rank);
  const int tier = Draw(tirWeightList) + 1;
  if (tier == 0) {
    Log::Error("no tir");
    return nullptr;
  }
  return Random::Pick(enemiesDictionary_.at({element, rank, tier}));
}

std::array<float, 3> WaveGenerator::RankWeights(Element element, int waveIndex) const {
  const auto [firstFloor, secondCap] = waveSetting->rankPercents;
  const float shift = 100.f / waveSetting->waveAmount;
  float first = Has(element, 1) ? 100 : 0, second = 0, third = 0;
  // Each earlier wave moves one shift from rank 1 to rank 2, or to rank 3 once rank 2 is at its
  // cap. With 20 waves, a shift of 5, a floor of 20 and a cap of 30, index 10 gives 50, 30 and 20
  // if all ranks exist.
  for (int round = 0; round < waveIndex; ++round) {
    // At the floor the loop ends, so the weights stay the same for later waves.
    if (Has(element, 1) && first <= firstFloor) break;
    if (Has(element, 2) && second < secondCap) {
      second += shift;
    } else if (Has(element, 3)) {
      third += shift;
    } else {
      break;
    }
    // The check keeps the weight from going below zero, also when rank 1 is missing and starts
    // there.
    if (first >= shift) first -= shift;
  }
  return {first, second, third};
}

std::array<float, 2> WaveGenerator::TierWeights(Element element, int rank) const {
  const MissionSetting& mission = CurrentMission();
  const int progress = mission.missionType == MissionSetting::MissionType::company
                           ? mission.missionSceneIndex % kMissionsPerChapter
                           : QuestProgress(mission.missionType).maxCompletedQuest;
  // At a progress of 3, tier 2 gets 21 and tier 1 the other 79; a boss fight makes that 51 and 49.
  float second = mission.missionMods ? kTierShareOfModifiedMission : kTierShareStep * progress;
  if (waveSetting->isBossFight) second += kTierShareOfBossFight;
  if (!Has(element, rank, 2)) second = 0;
  return {Has(element, rank, 1) ? 100 - second : 0, second};
}

}  // namespace wk
