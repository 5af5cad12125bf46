/*
 * Draws the press effect of buttons and keeps the state of toggles. A press sets held_ and a
 * release stores the time, from which Affect works out how far the button is still down.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace wk {

void Button::Affect(UiState& state) const {
  constexpr float kRiseSeconds = 0.12f;
  constexpr float kDip = 5;
  if (!interactable && greysOut) state.grey = true;

  // Fades from 1 to 0 after the release: 0.03 seconds later it is 0.75. The initial time of -1
  // lies far enough back to give 0.
  const float depth = held_ ? 1 : Clamp01(1 - static_cast<float>(Time::RealNow() - releasedAt_) / kRiseSeconds);
  if (depth == 0 || !showsPress) return;
  const Rect rect = OwnBox().LocalRect();
  const float scale = 1 - depth * 2 * kDip / std::max({rect.Size().x, rect.Size().y, kFingerSize});
  // The shift keeps the centre of the box in place while it shrinks.
  state.toScreen = state.toScreen * Affine::Of(rect.Centre() * (1 - scale), 0, {scale, scale});
  state.tint = state.tint * Lerp(Color{}, Color{0.85f, 0.82f, 0.85f}, depth);
}

void Button::OnPress(const Touch&) { held_ = true; }

void Button::OnRelease(const Touch&) {
  held_ = false;
  releasedAt_ = Time::RealNow();
}

void Toggle::SetOn(bool on) { Set(on, true); }
void Toggle::SetOnQuietly(bool on) { Set(on, false); }

void Toggle::OnClick(const Touch& touch) {
  // In a group, a click on the toggle that is on leaves it on.
  SetOn(!on_ || group);
  Button::OnClick(touch);
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  if (on && group) {
    for (const Handle<Toggle>& other : group->Owner().AllInChildren<Toggle>()) {
      if (other != this && other->group == group) other->Set(false, notify);
    }
  }
  ShowState();
  if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(on_);
  if (offLook) offLook->SetActive(!on_);
}

}  // namespace wk
