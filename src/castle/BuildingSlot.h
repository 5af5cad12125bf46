#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/config/Records.h"

namespace wk {

// Shows what one builder or one scientist is doing.
class BuildingSlot : public Component {
 public:
  enum class BuildingSlotState { Building, Idle, Locked };

  bool setLocked = false;
  bool isAcademy = false;
  Handle<Image> back, BuildingIcon;
  Sprite BuildingBack, IdleBack;
  Handle<Object> Lock;
  Handle<Text> BuildingName, Timer;
  // The bar that holds the timer, and its fill.
  Handle<Object> bar;
  Handle<Image> progress;
  BuildingSlotState state = BuildingSlotState::Idle;

  // Only the state Building needs a setting.
  void SetState(BuildingSlotState setState, const BuildScienceSetting* setting);
  void SetState(BuildingSlotState setState, const ScienceSetting* setting);

  void OnEnable() override;

 private:
  void ShowState(BuildingSlotState setState);
  void ShowWork(const auto& setting);
};

}  // namespace wk
