#pragma once

#include "engine/ui/Control.h"

namespace wk {

// A value chosen along a horizontal track.
class Slider final : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  // The knob travels the width of its parent.
  Handle<Box> knob;
  Handle<class Image> fill;

  float Value() const;
  void SetValue(float value);
  void SetValueQuietly(float value) { value_ = value; }

  float SmallestTarget() const override { return kFingerSize; }
  bool WantsDrag(Vec2) const override { return true; }
  void Affect(UiState& state) const override { state.grey |= !interactable; }
  void OnPress(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
  void LateUpdate() override;

 private:
  float value_ = 0;
};

}  // namespace wk
