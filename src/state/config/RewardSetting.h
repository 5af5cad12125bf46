#pragma once

#include "state/config/Names.h"
#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

using ResourcesChance = PerMaterial<int>;
using ResourcesRandomCount = PerMaterial<IntRange>;

// A reward for a won mission: a fixed bundle, or a draw.
struct RewardSetting {
  enum class RewardSetupType { manual, auto_ };
  enum class RewardType { resource, artifact };

  RewardSetupType rewardSetupType = RewardSetupType::manual;
  RewardType rewardType = RewardType::resource;
  Resource resource;
  TemplateName artifact;

  int resourceVsArtifactChance = 100;  // percent
  IntRange artifactLevel;
  IntRange artifactCount;
  ResourcesChance resourcesChance;
  ResourcesRandomCount resourceRandomCount;
};

}  // namespace wk
