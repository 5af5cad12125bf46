/*
 * Gathers the rectangle that holds all play on a map, then derives from it the opening camera view
 * and the limits of camera travel.
 */
#include "battle/terrain/MapFraming.h"

#include <algorithm>

namespace wk {
namespace {

// Shares of the screen's height.
constexpr float kTopBar = 0.09f;
constexpr float kBottomControls = 0.06f;
// Small maps are not shown larger than this.
constexpr float kClosestStart = 7.6f;
constexpr float kNarrowestScreen = 4 / 3.f;
constexpr float kWidestScreen = 2.2f;
constexpr Vec2 kRoomAround{6.5f, 2.5f};

// What stands on a tile reaches this far from its middle.
Rect ReachOf(Ground ground) {
  if (ground == Ground::castle) return {{-3, -1.6f}, {3, 4.6f}};
  if (ground == Ground::portal) return {{-2, -1}, {2, 2.9f}};
  return {{-1.5f, -0.7f}, {1.5f, 2}};
}

}  // namespace

MapFraming::MapFraming(const BattleMap& map) : action_(Rect::Around(map.castle.Position(), {1, 1})) {
  for (const MapTile& tile : map.tiles) {
    if (!IsWalked(tile.ground) && tile.ground != Ground::build) continue;
    const Rect reach = ReachOf(tile.ground);
    action_ = action_.Union({tile.cell.Position() + reach.min, tile.cell.Position() + reach.max});
  }
}

Rect MapFraming::StartView(float aspect) const {
  const Vec2 half = action_.Size() / 2.f;
  // Sizes here are half heights. With half extents of 10 by 8.5 and an aspect of 2, the candidates
  // are 7.6, 8.5 / 0.85 = 10 and 5, so 10 wins; moving up by 0.3 then centres the action between
  // the two bars.
  const float size = std::max({kClosestStart, half.y / (1 - kTopBar - kBottomControls), half.x / aspect});
  return Rect::Around(action_.Centre() + Vec2(0, size * (kTopBar - kBottomControls)), Vec2(aspect, 1) * size);
}

Rect MapFraming::Bounds() const {
  const Rect roomy{action_.min - kRoomAround, action_.max + kRoomAround};
  // A narrower screen gives the taller view and a wider one the broader, so these two extremes
  // also cover the aspects between them.
  return roomy.Union(StartView(kNarrowestScreen)).Union(StartView(kWidestScreen));
}

}  // namespace wk
