#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace wk {

class Button;
class Image;

// Makes the button on its object an on/off switch with a picture for each state.
class ToggleSpriteSwap : public Component {
 public:
  Handle<Image> targetImage;
  Sprite onSprite;
  Sprite offSprite;
  bool isOn = false;
  Signal<bool> onValueChanged;
  Handle<Button> button;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  // Sets it without telling anyone.
  void Initialize(bool value);
  void UpdateValue(bool notifySubscribers);
  void OnClick() { SetIsOn(!isOn); }

  void Start() override;
};

}  // namespace wk
