#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace wk {

// A bar in the world, centred on its object. What was lost a moment ago lingers as a pale strip.
class HealthBar : public WorldRenderer {
 public:
  // In world units.
  explicit HealthBar(Vec2 barSize = {0.85f, 0.2f});

  Vec2 size;
  float fillAmount = 1;
  Color color = Color::Hex(0x6fd13c);
  Sprite emblem;  // At its left end.

  void OnEnable() override;
  void Draw(DrawList& list, const View& view) override;
  std::optional<Rect> LocalBounds() const override { return Rect::Around({0, 0}, size * 0.5f); }

 private:
  float lingering_ = 1;
  double drawnAt_ = 0;
};

}  // namespace wk
