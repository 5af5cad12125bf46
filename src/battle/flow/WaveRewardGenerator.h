#pragma once

#include "engine/core/Component.h"
#include "state/config/Resource.h"

namespace wk {

// Now and then pays a small reward for a completed wave. The player's league and research improve it.
class WaveRewardGenerator : public Component {
 public:
  static inline Handle<WaveRewardGenerator> instance;

  Resource reward;  // of the latest wave
  float leagueBonusChance = 0;
  float chanceGetRewardMult = 1;
  float itemChanceMult = 1;
  float slotAmountMult = 1;
  float rewardAmountMult = 1;

  // For the wave that the MissionManager has just seen completed.
  void GetWaveReward();

  void Awake() override { instance = this; }
  void Start() override;

 private:
  bool WavePays() const;
  int SlotCount() const;
};

}  // namespace wk
