#pragma once

#include <vector>

#include "state/config/MissionSetting.h"

namespace wk {

class Tower;

// What the open objectives ask of the bot's spending, and which materials it is short of.
class Needs {
 public:
  // Looks at the running battle.
  Needs();

  bool WantsAnother(const TowerSetting& kind) const;
  bool WantsUpgraded(const Tower& tower) const;
  bool CountsOn(const TowerSetting& kind) const;
  // What a step towards an objective is worth, in the units of Defence::Gain. It grows as the battle goes on.
  float Urgency() const { return urgency_; }

  // A price as one figure, in gold.
  float Cost(const Resource& price) const;
  // Whether paying it leaves the materials that the objectives need and that no deposit brings in.
  bool CanSpare(const Resource& price) const;
  static bool HasMaterialsFor(const Resource& price);
  // What drawing on that deposit with every kill would be worth, in the units of Defence::Gain.
  float DepositWorth(DepositType deposit) const;

 private:
  void AddGoal(const BuildTarget& goal);

  std::vector<const TowerSetting*> goalKinds_, missingKinds_;
  std::vector<const Tower*> towersToRaise_;
  float urgency_ = 0;
  Resource reserved_;
  Resource toEarn_;
  Resource appetite_;  // all the levels of all the towers on offer
  PerMaterial<int> miners_;
};

}  // namespace wk
