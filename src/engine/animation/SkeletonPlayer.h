#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Signal.h"

namespace wk {

class DrawList;
struct Rig;

// Plays the clips of a cut-out rig. The pose is only worked out when it is drawn, so a crowd costs little to run.
// Skeleton shows it in the world and SkeletonImage on a canvas.
class SkeletonPlayer {
 public:
  float speed = 1;
  // With the animation's name, each time that it reaches its end.
  Signal<const std::string&> onComplete;

  // An empty name shows nothing.
  void SetRig(std::string_view name);
  const Rig* CurrentRig() const { return rig_; }

  // Starts it from the set-up pose. One that does not loop stays on its last frame. Throws if the rig has none such.
  void Play(std::string_view animation, bool loop = false);
  // Back to the set-up pose.
  void Clear();
  // Jumps to that fraction of the current animation.
  void Seek(float fraction);

  // Empty in the set-up pose.
  const std::string& Animation() const;
  bool Has(std::string_view animation) const;
  // In seconds at speed 1.
  float Length(std::string_view animation) const;
  // The joint of a part or marker in the set-up pose, in art pixels. Throws if the rig has none such.
  Vec2 Marker(std::string_view part) const;

 protected:
  void Advance(float seconds);
  // `toScreen` takes art pixels to the screen.
  void DrawPose(DrawList& list, const Affine& toScreen, Color tint) const;

 private:
  const ClipSet& Clips() const;

  const Rig* rig_ = nullptr;
  const ClipSet* clips_ = nullptr;
  const Clip* clip_ = nullptr;
  const Track* rootTrack_ = nullptr;
  std::vector<const Track*> partTracks_;
  float time_ = 0;
  bool loop_ = false;
};

}  // namespace wk
