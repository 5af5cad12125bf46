#pragma once

#include "state/config/AchivementSetting.h"

// The player's standing in an achievement, apart from any window.
namespace wk {

struct AchivementData;

AchivementData& AchivementRecord(const AchivementSetting& setting);
// The count that a tier needs: its own target and those of the tiers before it.
int AchivementTarget(const AchivementSetting& setting, int tier);
// The number of tiers that the count has reached.
int AchivementCurLevel(const AchivementSetting& setting);
bool AchivementRewardWaits(const AchivementSetting& setting);
// Takes every tier that waits, through the reward panel. False when none does.
bool ClaimAchivement(const AchivementSetting& setting);

}  // namespace wk
