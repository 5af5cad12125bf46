#pragma once

#include "engine/ui/Box.h"

namespace wk {

class DrawList;

// What an object of the interface inherits from those above it.
struct UiState {
  Affine toScreen;
  Rect clip;
  float canvasScale = 1;
  int sortingOrder = 0;
  Color tint;  // its alpha is the groups'
  bool grey = false;
  bool takesTouches = true;

  void ClipTo(const Box& box) { clip = clip.Intersection(toScreen.Bounds(box.LocalRect())); }
};

// Base of the components that give a Box its looks and manners.
class Widget : public Component {
 public:
  Box& OwnBox() const { return Box::Of(Owner()); }

  // What a box of size kFit makes room for.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }
  // Changes the state for this object and all below it.
  virtual void Affect(UiState& /*state*/) const {}
  virtual bool TakesTouches() const { return false; }
  // The list's clip and saturation are already set.
  virtual void Draw(DrawList& /*list*/, const UiState& /*state*/) {}
};

// Base of what can be seen; it draws in `color * state.tint`. By itself it is invisible, and good for blocking touches.
class Graphic : public Widget {
 public:
  Color color;
  // Whether touches stop here instead of reaching what lies behind.
  bool takesTouches = false;

  bool TakesTouches() const override { return takesTouches; }
};

// Fades, locks or lets touches through everything below it.
class CanvasGroup final : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;
  bool takesTouches = true;

  void Affect(UiState& state) const override {
    state.tint.a *= Clamp01(alpha);
    state.takesTouches &= takesTouches;
  }
};

// Nothing below it is drawn or touched outside its box.
class Mask final : public Widget {
 public:
  void Affect(UiState& state) const override { state.ClipTo(OwnBox()); }
};

// While enabled, greys and dims its object and everything below it.
class GreyLook final : public Widget {
 public:
  void Affect(UiState& state) const override {
    if (!state.grey) state.tint = state.tint * Color{0.72f, 0.72f, 0.72f};
    state.grey = true;
  }
};

}  // namespace wk
