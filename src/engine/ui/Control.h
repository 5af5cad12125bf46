#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace wk {

// Base of what answers to touches. A touch goes to the controls of the nearest object, from the one it hit upwards,
// that has any. Once it has travelled it becomes a drag for the nearest control that wants it, and is no click then.
class Control : public Widget {
 public:
  bool interactable = true;

  // Also asks the groups above.
  bool Usable() const;
  bool TakesTouches() const override { return true; }

  // A control smaller than this is touched as if it were this large, where no neighbour is in the way.
  virtual float SmallestTarget() const { return 0; }
  virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
  virtual bool WantsWheel() const { return false; }

  virtual void OnPress(const Touch&) {}
  // The touch was lifted, or taken away by another control's drag.
  virtual void OnRelease(const Touch&) {}
  virtual void OnClick(const Touch&) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnDragEnd(const Touch&) {}
  virtual void OnWheel(float /*notches*/) {}
  // After a press here, the first press outside this object.
  virtual void OnBlur() {}

 protected:
  static constexpr float kFingerSize = 96;
};

// Hands the touches on its box to the game's components.
class TouchArea final : public Control {
 public:
  Signal<const Touch&> onPress, onRelease, onClick;
  // With a handler here, drags stay with this object instead of scrolling what it lies in.
  Signal<const Touch&> onDrag;

  bool WantsDrag(Vec2) const override { return onDrag.HasHandlers(); }
  void OnPress(const Touch& touch) override { onPress.Raise(touch); }
  void OnRelease(const Touch& touch) override { onRelease.Raise(touch); }
  void OnClick(const Touch& touch) override { onClick.Raise(touch); }
  void OnDrag(const Touch& touch) override { onDrag.Raise(touch); }
};

}  // namespace wk
