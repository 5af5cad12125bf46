#pragma once

#include "engine/ui/Widget.h"

namespace wk {

// The root of an interface: covers the screen and scales its units to pixels.
// One inside another only gives its part of the tree an order of its own, and frees it from the masks above.
class Canvas final : public Widget {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  explicit Canvas(int order = 0) : sortingOrder(order) {}

  // Higher is in front.
  int sortingOrder;
  // 0 keeps the reference width on any screen, 1 the reference height.
  float matchWidthOrHeight = 1;

  // Pixels to a unit.
  float Scale() const;
  // The outermost canvas around this one, or itself.
  Canvas& Root();
  void Layout();

  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }
  void Affect(UiState& state) const override;

 private:
  Roster<Canvas>::Seat seat_;
};

}  // namespace wk
