#pragma once

#include <string>

#include "engine/core/Component.h"
#include "state/TimerManager.h"

namespace wk {

class Button;
class CanvasGroup;
class Text;

// The energy windows' button that starts the mission for free, once an hour.
class MissionAdsButton : public Component {
 public:
  Handle<Text> text;
  Handle<Button> button;
  Handle<CanvasGroup> canvasGroup;
  std::string timerName = TimerManager::kMissionForAds;

  void ShowAdsForMissionWithoutEnergy() const;

  void OnEnable() override { StartRoutine(CheckTimerCor()); }

 private:
  Routine CheckTimerCor();
  void ShowState(bool ready, std::string label);
};

}  // namespace wk
