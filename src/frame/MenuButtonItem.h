#pragma once

#include "engine/core/Object.h"
#include "state/config/Records.h"

namespace wk {

class GreyLook;
class Text;

// A menu button that looks disabled until its building stands. It can still be pressed, to say what is missing.
class MenuButtonItem : public Component {
 public:
  Handle<GreyLook> uiEffect;
  Handle<Text> text;
  Color enabledColor, disabledColor;
  const BuildScienceSetting* enableByBuilding = nullptr;

  void CheckButtonState();
  void SetButtonState(bool enabled);

  void OnEnable() override;
};

}  // namespace wk
