#pragma once

#include "state/config/Resource.h"

namespace wk {

struct CompanyLeagueData;

// The one table behind chests and wave rewards. A slot holds a material or an item; the league and the player's
// research better the odds.
class Loot {
 public:
  explicit Loot(const CompanyLeagueData& league, float itemChanceMult = 1, float rewardAmountMult = 1)
      : league_(league), itemChanceMult_(itemChanceMult), rewardAmountMult_(rewardAmountMult) {}

  // Percent of the slots that hold an item.
  float ItemChance() const;
  Resource RollSlot() const;

 private:
  int RewardAmount(ResourceType type) const;

  const CompanyLeagueData& league_;
  float itemChanceMult_;
  float rewardAmountMult_;  // of materials
};

}  // namespace wk
