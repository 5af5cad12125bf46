#pragma once

#include <limits>

#include "engine/core/Component.h"

namespace wk {

// Remembers on the device which mission is running. If the battle ends without a result, the main menu offers to start
// it again for no energy.
class StartedMissionLoader : public Component {
 public:
  static constexpr int kNoMission = std::numeric_limits<int>::max();
  static inline Handle<StartedMissionLoader> instance;

  static int startedMissionIndex();
  static void SetStartedMissionIndex(int index);

  // For the main menu, each time that it has loaded. Only campaign missions are offered.
  void CheckStartedMission();
  // The two buttons of "ResumeMissionModal".
  void StartStartedMission();
  void DontStartStartedMission();

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

 private:
  void OnMissionStarted();
  void OnMissionFinished() { SetStartedMissionIndex(kNoMission); }
};

}  // namespace wk
