/*
 * Keeps a playing time on one clip of a rig and turns it into sprites only when asked to draw.
 * SetRig resolves the rig and its clip set, Play picks a clip and looks up a track per part, and
 * Advance moves the time on. DrawPose divides that time by the clip's length and poses the parts
 * at that fraction, parent before child.
 */
#include "engine/animation/SkeletonPlayer.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Rig.h"

namespace wk {
namespace {

// A posed part: its joint's space on the screen.
struct Bone {
  Affine toScreen;
  float alpha = 1;
  bool posed = false;
};

// `restAlpha` counts only where the pose gives no alpha. The parent's alpha multiplies either one,
// so a part at 0.5 under a parent at 0.5 comes out at 0.25.
Bone Posed(const Bone& parent, Vec2 fromParent, float restAlpha, const Track* track, float fraction) {
  const Pose pose = track ? track->At(fraction) : Pose{};
  return {parent.toScreen * Affine::Of(fromParent + pose.offset, pose.rotation, pose.scale),
          parent.alpha * pose.alpha.value_or(restAlpha), true};
}

}  // namespace

void SkeletonPlayer::SetRig(std::string_view name) {
  rig_ = name.empty() ? nullptr : Rig::Find(name);
  clips_ = rig_ ? &ClipSet::Load(rig_->clipSet) : nullptr;
  // Has to come after rig_ is set, because it sizes partTracks_ by the new rig. It also drops the
  // pointers into the old clip set.
  Clear();
}

const ClipSet& SkeletonPlayer::Clips() const {
  if (!clips_) throw std::logic_error("The skeleton has no rig");
  return *clips_;
}

void SkeletonPlayer::Play(std::string_view animation, bool loop) {
  // Looked up before anything else changes, so an exception here leaves the current animation as
  // it was.
  clip_ = &Clips().At(animation);
  time_ = 0;
  loop_ = loop;
  rootTrack_ = clip_->TrackOf("root");
  // Matching by name happens once per Play, and drawing then goes by index. A null entry makes
  // Posed use a default Pose.
  for (std::size_t i = 0; i < partTracks_.size(); ++i) partTracks_[i] = clip_->TrackOf(rig_->parts[i].name);
}

void SkeletonPlayer::Clear() {
  clip_ = nullptr;
  rootTrack_ = nullptr;
  partTracks_.assign(rig_ ? rig_->parts.size() : 0, nullptr);
}

void SkeletonPlayer::Seek(float fraction) {
  // A fraction of 1 puts a clip that does not loop at its end, so the next Advance returns early
  // and onComplete is not raised.
  if (clip_) time_ = Clamp01(fraction) * clip_->length;
}

const std::string& SkeletonPlayer::Animation() const {
  static const std::string none;
  return clip_ ? clip_->name : none;
}

bool SkeletonPlayer::Has(std::string_view animation) const { return clips_ && clips_->Find(animation); }

float SkeletonPlayer::Length(std::string_view animation) const { return Clips().At(animation).length; }

Vec2 SkeletonPlayer::Marker(std::string_view part) const {
  const int index = rig_ ? rig_->IndexOf(part) : -1;
  if (index < 0) throw std::out_of_range("The rig has no part '" + std::string(part) + "'");
  return rig_->parts[index].pivot;
}

void SkeletonPlayer::Advance(float seconds) {
  if (!clip_ || (!loop_ && time_ >= clip_->length)) return;
  time_ += seconds * speed;
  if (time_ < clip_->length) return;
  // A loop keeps what ran past the end: with a length of 2, a time of 2.3 goes on at 0.3. A step
  // that spans several rounds still raises onComplete once.
  time_ = loop_ ? std::fmod(time_, clip_->length) : clip_->length;
  onComplete.Raise(clip_->name);
}

void SkeletonPlayer::DrawPose(DrawList& list, const Affine& toScreen, Color tint) const {
  if (!rig_) return;
  const float fraction = clip_ ? time_ / clip_->length : 0;
  const Bone root = Posed({toScreen, tint.a}, {0, 0}, 1, rootTrack_, fraction);

  // Shared by all players to reuse its memory. The assign resets `posed`, so no bone is carried
  // over from an earlier draw.
  static std::vector<Bone> bones;
  bones.assign(rig_->parts.size(), {});
  // A part may be drawn before its parent.
  const auto boneOf = [&](auto& self, int index) -> const Bone& {
    if (index == Rig::kRoot) return root;
    if (!bones[index].posed) {
      const Rig::Part& part = rig_->parts[index];
      const Vec2 parentPivot = part.parent == Rig::kRoot ? Vec2{0, 0} : rig_->parts[part.parent].pivot;
      // Pivots are measured from the rig's origin, so a part at 30 under a parent at 20 sits 10
      // from its parent's joint.
      bones[index] = Posed(self(self, part.parent), part.pivot - parentPivot, part.alpha, partTracks_[index], fraction);
    }
    return bones[index];
  };

  const Blend blend = list.blend;
  for (int i = 0; i < std::ssize(rig_->parts); ++i) {
    const Rig::Part& part = rig_->parts[i];
    if (!part.sprite) continue;
    const Bone& bone = boneOf(boneOf, i);
    if (bone.alpha <= 0) continue;
    list.blend = part.blend;
    // The tint's own alpha is already in bone.alpha, having entered at the root.
    list.AddSprite(part.sprite, bone.toScreen, tint.WithAlpha(bone.alpha));
  }
  list.blend = blend;
}

}  // namespace wk
