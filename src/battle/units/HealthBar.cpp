/*
 * Draws a trough, a pale strip for recent loss and the coloured fill over it. Draw itself advances
 * the strip by the time since the last drawing, so it needs no update of its own.
 */
#include "battle/units/HealthBar.h"

#include <algorithm>

#include "battle/units/BattleLayers.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace wk {
namespace {

constexpr float kDrainPerSecond = 0.8f;
// Of the bar's height.
constexpr float kRim = 0.16f;
constexpr Color kLostColor = Color::Hex(0xfff4df);

}  // namespace

HealthBar::HealthBar(Vec2 barSize) : size(barSize) { sortingLayer = SortingLayer::bars; }

void HealthBar::OnEnable() {
  WorldRenderer::OnEnable();
  // Starting level with the fill keeps a bar that is switched on again from showing an old loss.
  lingering_ = fillAmount;
  drawnAt_ = Time::Now();
}

void HealthBar::Draw(DrawList& list, const View& view) {
  static const Sprite trough("ui/bar-trough"), fill("ui/bar-white");
  const auto elapsed = static_cast<float>(Time::Now() - std::exchange(drawnAt_, Time::Now()));
  // After a drop from 1 to 0.6 the strip takes half a second to catch up. When the fill rises, the
  // strip jumps up with it.
  lingering_ = std::max(fillAmount, lingering_ - kDrainPerSecond * elapsed);

  const Affine toScreen = view.own * Affine::Of({0, 0}, 0, Vec2(1 / kArtPixelsPerUnit));
  const auto draw = [&](Sprite sprite, Vec2 halfSize, float share, Color tint) {
    Rect rect = Rect::Around({0, 0}, halfSize * kArtPixelsPerUnit);
    // Only the right edge moves, so the bar empties towards the left.
    rect.max.x = Lerp(rect.min.x, rect.max.x, share);
    if (share > 0) list.AddSliced(sprite, rect, toScreen, tint, rect.Size().y / sprite.Size().y);
  };
  const Vec2 inner = size * 0.5f - size.y * kRim;
  draw(trough, size * 0.5f, 1, {});
  if (lingering_ > fillAmount) draw(fill, inner, lingering_, kLostColor);
  draw(fill, inner, fillAmount, color);
  if (emblem) list.AddSprite(emblem, toScreen * Affine::Of({-size.x / 2 * kArtPixelsPerUnit - 10, 4}, 0, Vec2(0.7f)));
}

}  // namespace wk
