#pragma once

#include "engine/core/Component.h"

namespace wk {

class MissionDescription;
struct MissionSetting;

// The card of a quest's mission, from which it is started: always at the first difficulty, for its own price.
class DailyMissionDescription : public Component {
 public:
  Handle<MissionDescription> card;
  const MissionSetting* missionSetting = nullptr;

  void UpdatePanel(const MissionSetting& setting);
  void StartMission();
};

}  // namespace wk
