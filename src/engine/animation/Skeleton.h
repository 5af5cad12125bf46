#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Widget.h"

namespace wk {

// An animated rig in the world, with its origin on the object.
class Skeleton : public WorldRenderer, public SkeletonPlayer {
 public:
  explicit Skeleton(std::string_view rig = {}) { SetRig(rig); }

  Color color;
  // It runs in game time unless this is set.
  bool realTime = false;

  void Update() override;
  void Draw(DrawList& list, const View& view) override;
  std::optional<Rect> LocalBounds() const override;
};

// An animated rig on a canvas, with its origin on the box's pivot and one unit to an art pixel. It runs in real time.
class SkeletonImage : public Graphic, public SkeletonPlayer {
 public:
  explicit SkeletonImage(std::string_view rig = {}) { SetRig(rig); }

  void Update() override;
  void Draw(DrawList& list, const UiState& state) override;
};

}  // namespace wk
