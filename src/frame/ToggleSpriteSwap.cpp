/*
 * Turns button clicks into a stored state, then a signal, then a picture.
 */
#include "frame/ToggleSpriteSwap.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wk {

void ToggleSpriteSwap::Start() {
  button = Owner().Require<Button>();
  button->onClick.Add(this, &ToggleSpriteSwap::OnClick);
  // Announces the starting value too, to whoever is listening by then.
  UpdateValue(true);
}

void ToggleSpriteSwap::SetIsOn(bool value) {
  isOn = value;
  UpdateValue(true);
}

void ToggleSpriteSwap::Initialize(bool value) {
  isOn = value;
  UpdateValue(false);
}

void ToggleSpriteSwap::UpdateValue(bool notifySubscribers) {
  if (notifySubscribers) onValueChanged.Raise(isOn);
  // Reads isOn after the listeners have run, so a change made by one of them shows in the picture.
  if (targetImage) targetImage->sprite = isOn ? onSprite : offSprite;
}

}  // namespace wk
