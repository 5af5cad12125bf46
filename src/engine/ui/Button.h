#pragma once

#include "engine/ui/Control.h"

namespace wk {

// Dips while it is held, and is grey while it is not interactable.
class Button : public Control {
 public:
  Signal<> onClick;
  // Off for a backdrop or a card that should keep its looks.
  bool showsPress = true;
  bool greysOut = true;

  float SmallestTarget() const override { return kFingerSize; }
  void Affect(UiState& state) const override;
  void OnPress(const Touch&) override;
  void OnRelease(const Touch&) override;
  void OnClick(const Touch&) override { onClick.Raise(); }
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
  double releasedAt_ = -1;
};

// A button that stays on or off.
class Toggle final : public Button {
 public:
  Signal<bool> onValueChanged;
  // Shown in one state each.
  Handle<Object> onLook, offLook;
  Handle<class ToggleGroup> group;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnQuietly(bool on);

  void OnEnable() override { ShowState(); }
  void OnClick(const Touch& touch) override;

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool on_ = false;
};

// Keeps one of its toggles on at a time. They are somewhere below its object.
class ToggleGroup final : public Component {};

}  // namespace wk
