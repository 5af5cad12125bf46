#pragma once

#include <optional>

#include "engine/ui/Control.h"

namespace wk {

// A window on a larger child, moved by dragging and by the wheel. It glides on, and springs back from its ends.
class ScrollView final : public Control {
 public:
  // Maps the elapsed part of a move, 0..1, to the part of the way.
  using Easing = float (*)(float);

  // A child, placed at this box's upper left corner.
  Handle<Box> content;
  bool horizontal = false;
  bool vertical = true;
  // Above 0, the view comes to rest only on multiples of this: its pages.
  float pageSize = 0;
  // Stretched over the visible share of its parent, which is hidden while there is nothing to scroll.
  Handle<Box> thumb;

  // How far the view has gone to the right and down the content, and how far it can go.
  Vec2 Position() const;
  Vec2 Range() const;
  // The position in pages, fractional on the way.
  float Page() const { return Position()[MainAxis()] / pageSize; }

  // Each stops any other motion. Without an easing the move slows towards its end.
  void ScrollTo(Vec2 position, float seconds = 0, Easing easing = nullptr);
  void ScrollToPage(int page, float seconds = 0, Easing easing = nullptr);
  // Brings that point of a box within the content onto the same point of the view, as near as the ends allow.
  void Show(Box& target, Vec2 align = Align::centre, float seconds = 0);
  void Stop();

  bool WantsDrag(Vec2 travel) const override;
  bool WantsWheel() const override { return Range() != Vec2{0, 0}; }
  void Affect(UiState& state) const override { state.ClipTo(OwnBox()); }
  void OnPress(const Touch&) override { velocity_ = {0, 0}; }
  void OnDrag(const Touch& touch) override;
  void OnDragEnd(const Touch&) override;
  void OnWheel(float notches) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Move {
    Vec2 from, to;
    float seconds;
    Easing easing;
    float elapsed = 0;
  };

  int MainAxis() const { return vertical ? 1 : 0; }
  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 Clamped(Vec2 position) const;
  void SetPosition(Vec2 position);
  void Glide(float seconds);
  void PlaceThumb();

  std::optional<Move> move_;
  // Where the finger would have the view, were there no ends.
  std::optional<Vec2> dragged_;
  Vec2 velocity_{0, 0};
};

}  // namespace wk
