#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class DrawList;

// Base of whatever the camera draws while it is live. Lower layers are drawn first, within a layer lower orders, and
// among equals the one made first. A subclass that overrides OnEnable or OnDisable calls these too.
class WorldRenderer : public Component {
 public:
  // How world units reach the screen.
  struct View {
    Affine world;
    Affine own;  // From this renderer's object.
  };

  int sortingLayer = 0;
  int sortingOrder = 0;

  // Draws every live renderer that the list's clip can see.
  static void DrawAll(DrawList& list, const Affine& worldToScreen);

  // The list's blend and saturation are put back afterwards.
  virtual void Draw(DrawList& list, const View& view) = 0;
  // What it may cover, in its object's space. Without bounds it is drawn wherever it is.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::uint64_t made_ = 0;

  std::uint64_t number_ = made_++;
  Roster<WorldRenderer>::Seat seat_;
};

}  // namespace wk
