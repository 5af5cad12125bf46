/*
 * Decides whether a completed wave pays, rolls its loot slots, and hands the result to the
 * mission's resources, the wave's data and the waves panel. Start has to read the league's bonus
 * before the first wave completes, since the payout roll and both slot rolls build on
 * leagueBonusChance. The latest result stays in `reward`, which is empty when the wave paid
 * nothing.
 */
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
#include "state/DataManager.h"
#include "state/Loot.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Percentages, before the league's bonus.
constexpr float kRewardChance = 15;
constexpr float kThirdSlotChance = 15;

// A player without a league counts with the first.
const CompanyLeagueData& League() {
  return DataManager::setting->companyLeagueDatas.at(std::max(DataManager::instance->curCompanyLeagueIndex, 0));
}

// Picks the first spawner whose enemy list is not empty; if there is none, no hint appears.
void ShowHintAtSpawnerOfWave() {
  const auto& spawners = WaveGenerator::instance->spawners;
  const auto spawner = std::ranges::find_if(spawners, [](const auto& one) { return !one->enemyList.empty(); });
  if (spawner != spawners.end()) (*spawner)->ShowWaveRewardHint();
}

}  // namespace

void WaveRewardGenerator::Start() { leagueBonusChance = League().waveRewardChanceBonus; }

void WaveRewardGenerator::GetWaveReward() {
  const int wave = MissionManager::instance->wave;
  // The numbers are revealed before the roll, since a beaten wave shows them even when it pays
  // nothing.
  WavesPanel::instance->EnableMobAmountTexts(wave);
  reward = {};
  if (!WavePays()) return;

  const Loot loot(League(), itemChanceMult, rewardAmountMult);
  for (int slots = SlotCount(); slots > 0; --slots) reward += loot.RollSlot();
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
  // With a league bonus of 5 and a multiplier of 1.5, the chance is 1.5 * (5 + 15) = 30, so a roll
  // of 30 or less pays.
  const float chance = chanceGetRewardMult * (leagueBonusChance + kRewardChance);
  Log::Info("Reward chance {}% , random = {}", FloatText(chance), FloatText(roll));
  return chance >= roll;
}

int WaveRewardGenerator::SlotCount() const {
  int slots = 2;
  // The extra slots are rolled separately, so the result is 2 to 4. With a bonus of 5 and a
  // multiplier of 1, the limits are 20 and 5.
  if ((leagueBonusChance + kThirdSlotChance) * slotAmountMult >= Random::Range(0, 100)) ++slots;
  if (leagueBonusChance * slotAmountMult >= Random::Range(0, 100)) ++slots;
  Log::Info("Reward slot amount = {}", slots);
  return slots;
}

}  // namespace wk
