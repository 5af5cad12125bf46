/*
 * Holds a value between two limits, set by code or by a touch's place along the knob's parent, and
 * moves the knob and fill to match in LateUpdate.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace wk {

float Slider::Value() const {
  // Limits are applied on reading, so a value set quietly is held too. If they cross, minValue
  // wins.
  const float held = std::max(std::min(value_, maxValue), minValue);
  return wholeNumbers ? RoundToInt(held) : held;
}

void Slider::SetValue(float value) {
  const float before = Value();
  value_ = value;
  // Storing the held value means listeners hear only real changes.
  value_ = Value();
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::OnDrag(const Touch& touch) {
  const Rect track = (knob ? Box::Of(*knob->Owner().Parent()) : OwnBox()).ScreenRect();
  if (track.Size().x > 0) SetValue(Lerp(minValue, maxValue, (touch.position.x - track.min.x) / track.Size().x));
}

void Slider::LateUpdate() {
  const float fraction = maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
  if (knob) knob->anchorMin.x = knob->anchorMax.x = fraction;
  if (fill) fill->fillAmount = fraction;
}

}  // namespace wk
