#include "battle/flow/WaveRewardGenerator.h"

#include <algorithm>

#include "battle/flow/MissionManager.h"
#include "battle/flow/WaveGenerator.h"
#include "battle/flow/WavesPanel.h"
#include "battle/units/EnemySpawner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/WeightedDraw.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "state/config/Schema.h"

namespace wk {
namespace {

// Percentages, before the league's bonus.
constexpr float kRewardChance = 15;
constexpr float kThirdSlotChance = 15;
constexpr float kItemChance = 30;

struct Amount {
  float least, most, perLeagueBonus;
};
constexpr PerMaterial<Amount> kAmounts{{80, 120, 7}, {60, 100, 6}, {40, 80, 5}, {20, 40, 4},
                                       {10, 20, 3},  {5, 10, 2},   {3, 5, 1}};

// A player without a league counts with the first.
const CompanyLeagueData& League() {
  return DataManager::setting->companyLeagueDatas.at(std::max(DataManager::instance->curCompanyLeagueIndex, 0));
}

float LearnedFactor(const std::vector<const ScienceSetting*>& sciences) {
  float factor = 1;
  for (const ScienceSetting* science : sciences) factor += DataManager::instance->ScienceValue(*science) - 1;
  return factor;
}

void ShowHintAtSpawnerOfWave() {
  const auto& spawners = WaveGenerator::instance->spawners;
  const auto spawner = std::ranges::find_if(spawners, [](const auto& one) { return !one->enemyList.empty(); });
  if (spawner != spawners.end()) (*spawner)->ShowWaveRewardHint();
}

}  // namespace

void WaveRewardGenerator::Start() {
  leagueBonusChance = League().waveRewardChanceBonus;
  getTalantMedalChanceMult = LearnedFactor(DataManager::setting->talantMedalChanceSciences);
  getDrawingChanceMult = LearnedFactor(DataManager::setting->drawingChanceSciences);
}

void WaveRewardGenerator::GetWaveReward() {
  const int wave = MissionManager::instance->wave;
  WavesPanel::instance->EnableMobAmountTexts(wave);
  reward = {};
  if (!WavePays()) return;

  const float itemShare = itemChanceMult * (leagueBonusChance + kItemChance);
  for (int slots = SlotCount(); slots > 0; --slots) {
    if (GetRandomWeightedIndex(std::array{100 - itemShare, itemShare}) == 0) {
      AddMaterial();
    } else {
      AddItem();
    }
  }
  ResourceManager::instance->AddMissionResources(reward, false);
  WaveGenerator::instance->waveDataList.at(wave).reward = reward;
  WavesPanel::instance->SetupWaveReward(wave, reward);
  ShowHintAtSpawnerOfWave();
  EventManager::OnGetWaveReward.Raise();
  AudioManager::instance->PlayEffectSound(AudioManager::waveReward);
}

bool WaveRewardGenerator::WavePays() const {
  if (CurrentMission().missionMods) return false;
  const float roll = Random::Range(0.f, 100.f);
  const float chance = chanceGetRewardMult * (leagueBonusChance + kRewardChance);
  Log::Info("Reward chance {}% , random = {}", FloatText(chance), FloatText(roll));
  return chance >= roll;
}

int WaveRewardGenerator::SlotCount() const {
  int slots = 2;
  if ((leagueBonusChance + kThirdSlotChance) * slotAmountMult >= Random::Range(0, 100)) ++slots;
  if (leagueBonusChance * slotAmountMult >= Random::Range(0, 100)) ++slots;
  Log::Info("Reward slot amount = {}", slots);
  return slots;
}

void WaveRewardGenerator::AddMaterial() {
  const ResourceType material = Random::Pick(kMaterials);
  const auto [least, most, perLeagueBonus] = kAmounts[material];
  const int amount = RoundToInt(rewardAmountMult * (Random::Range(least, most) + perLeagueBonus * leagueBonusChance));
  reward[material] += amount;
  Log::Info("Slot = {} x{}", EnumName(material), amount);
}

void WaveRewardGenerator::AddItem() {
  using enum Resource::ResourceType;
  constexpr std::array kItems{coin, talant_medal, drawing, science_book, energy_potion};
  const float medalWeight = RoundToInt(getTalantMedalChanceMult * 20);
  const float drawingWeight = RoundToInt(getDrawingChanceMult * 20);
  const ResourceType item =
      kItems.at(GetRandomWeightedIndex(std::array<float, 5>{15, medalWeight, drawingWeight, 10, 10}));
  if (item == science_book) return AddVolume();
  const int amount = item == energy_potion ? 1 : Random::Range(1, 3);
  reward.Add(item, amount);
  Log::Info("Slot = {} x{}", EnumName(item), amount);
}

// A quality that has no volume pays a material instead.
void WaveRewardGenerator::AddVolume() {
  const int quality = GetRandomWeightedIndex(League().rewardItemQualityProbability);
  std::vector<const VolumeSetting*> volumes = DataManager::setting->volumeSettings;
  std::erase_if(volumes, [&](const VolumeSetting* volume) { return volume->volumeQuality != quality; });
  if (volumes.empty()) return AddMaterial();
  const VolumeSetting& volume = *Random::Pick(volumes);
  reward.Add(ResourceType::science_book, 1, volume.itemIndex);
  Log::Info("Slot = science_book '{}' x1", Localize("BookScience", volume.itemName_key));
}

}  // namespace wk
