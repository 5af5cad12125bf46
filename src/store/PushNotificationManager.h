#pragma once

#include <string>

#include "engine/core/Component.h"
#include "state/config/Records.h"

namespace wk {

// Schedules the device's notifications when the player leaves, and cancels them when the player is back.
class PushNotificationManager : public Component {
 public:
  static inline Handle<PushNotificationManager> instance;

  void SetReturnInGamePush(int delaySeconds) const;
  void SetFullEnergyPush(int delaySeconds) const;
  void SetBuildingReadyPush(const std::string& buildingName, int level, int delaySeconds) const;
  void SetScienceLearnedPush(const std::string& scienceName, int level, int delaySeconds) const;
  void CheckBuildingAndSciences() const;

  // The level in work, counted from 1.
  static int BuildingNextLevel(const BuildScienceSetting& setting);
  static int ScienceNextLevel(const ScienceSetting& setting);

  void Awake() override { ClaimPersistent(instance); }
  void Start() override { OnAppFocus(true); }
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override { OnAppFocus(false); }
};

}  // namespace wk
