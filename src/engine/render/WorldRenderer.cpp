/*
 * Keeps the roster of enabled renderers and draws them in three steps: collect those that overlap
 * the clip, sort by depth, draw.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace wk {
namespace {

Roster<WorldRenderer> liveRenderers;

struct Visible {
  // Layer, order, then creation number; the last is unique, so equal layers and orders cannot swap
  // places between frames.
  std::tuple<int, int, std::uint64_t> depth;
  WorldRenderer* renderer;
  Affine toScreen;
};

}  // namespace

void WorldRenderer::DrawAll(DrawList& list, const Affine& worldToScreen) {
  static std::vector<Visible> visible;
  visible.clear();
  liveRenderers.ForEach([&](WorldRenderer& renderer) {
    // Worked out once, for the visibility test and for the view that Draw receives.
    const Affine toScreen = worldToScreen * renderer.Owner().Transform();
    const std::optional<Rect> bounds = renderer.LocalBounds();
    if (bounds && !toScreen.Bounds(*bounds).Overlaps(list.Clip())) return;
    visible.push_back({{renderer.sortingLayer, renderer.sortingOrder, renderer.number_}, &renderer, toScreen});
  });
  std::ranges::sort(visible, {}, &Visible::depth);

  const Blend blend = list.blend;
  const float saturation = list.saturation;
  for (const Visible& next : visible) {
    Guarded(next.renderer->Owner(), [&] { next.renderer->Draw(list, {worldToScreen, next.toScreen}); });
    // Put back after each renderer, so that one's blend or greying does not reach the next.
    list.blend = blend;
    list.saturation = saturation;
  }
}

void WorldRenderer::OnEnable() { liveRenderers.Join(*this, seat_); }
void WorldRenderer::OnDisable() { seat_.Leave(); }

}  // namespace wk
