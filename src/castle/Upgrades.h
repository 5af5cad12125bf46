#pragma once

#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"

// The rules of building and of studying, which need no window. UpgradeTimers completes what is started here.
namespace wk {

// Of a building, a science, or an arrow between two.
enum class UpgradeState {
  Built,        // at its last level
  Building,     // its countdown runs
  Available,    // the next level can be paid for now
  Unavailable,  // too dear, or begun and waiting for a condition
  Locked,       // never begun, and waiting for a condition
  Learned = Built,
  Learning = Building
};
inline constexpr int kUpgradeStateCount = 5;

// The next level, or the last when there is no next. Prices, times and conditions are this level's.
int TargetLevel(const BuildScienceSetting& building);
int TargetLevel(const ScienceSetting& science);
Resource UpgradePrice(const BuildScienceSetting& building);
Resource UpgradePrice(const ScienceSetting& science);
// In seconds.
int UpgradeDuration(const BuildScienceSetting& building, bool testerBuild);
int UpgradeDuration(const ScienceSetting& science, bool testerBuild);

bool IsMet(const BuildScienceCondition& condition);
bool IsMet(const ScienceCondition& condition);
bool UpgradeIsLocked(const BuildScienceSetting& building);
// A volume's science waits for the one before it in the volume, whatever its own conditions say.
bool UpgradeIsLocked(const ScienceSetting& science);
// A tester can afford anything.
bool CanAffordUpgrade(const BuildScienceSetting& building);
bool CanAffordUpgrade(const ScienceSetting& science);
UpgradeState UpgradeStateOf(const BuildScienceSetting& building);
UpgradeState UpgradeStateOf(const ScienceSetting& science);

// It is Available and a builder or a scientist is free. A volume's science needs its volume in a slot, too.
bool CanStartUpgrade(const BuildScienceSetting& building);
bool CanStartUpgrade(const ScienceSetting& science);
// Pays, tells the backend and starts the countdown. False, and nothing happens, when it cannot be started.
bool StartUpgrade(const BuildScienceSetting& building);
bool StartUpgrade(const ScienceSetting& science);

}  // namespace wk
