#include "engine/animation/Skeleton.h"

#include "engine/core/Time.h"
#include "engine/render/Rig.h"

namespace wk {

void Skeleton::Update() { Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void Skeleton::Draw(DrawList& list, const View& view) {
  DrawPose(list, view.own * Affine::Of({0, 0}, 0, Vec2(1 / kArtPixelsPerUnit)), color);
}

// Twice the set-up pose leaves room for whatever a clip swings or throws.
std::optional<Rect> Skeleton::LocalBounds() const {
  const Rect box = CurrentRig() ? CurrentRig()->bounds : Rect{};
  return Rect::Around(box.Centre() / kArtPixelsPerUnit, box.Size() / kArtPixelsPerUnit);
}

void SkeletonImage::Update() { Advance(Time::RealDelta()); }

void SkeletonImage::Draw(DrawList& list, const UiState& state) { DrawPose(list, state.toScreen, color * state.tint); }

}  // namespace wk
