/*
 * Turns clips into movement of an object tree. Play, SetFlag, SetTrigger and a clip's `next` all
 * go through Enter, which replaces the state of one layer. LateUpdate moves each layer's time on,
 * and Apply then combines the layers into one pose per target and writes it to the object. The two
 * halves are joined by changed_: whatever alters a pose sets it, and an update without it writes
 * nothing.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace wk {
namespace {

// The value that fades an object: a whole group's on a canvas, its own picture's in the world.
float& AlphaOf(Object& object) {
  if (auto* sprite = object.Get<SpriteRenderer>()) return sprite->color.a;
  if (auto* skeleton = object.Get<Skeleton>()) return skeleton->color.a;
  auto* group = object.Get<CanvasGroup>();
  return (group ? *group : object.Add<CanvasGroup>()).alpha;
}

}  // namespace

// Layers and targets point into `clips`, which must therefore outlive the animator. A highest
// layer of 2 makes three layers, and one that no clip names stays empty.
Animator::Animator(const ClipSet& clips) : clips_(clips) {
  for (const Clip& clip : clips_.clips) {
    if (clip.layer >= std::ssize(layers_)) layers_.resize(clip.layer + 1);
    for (const Track& track : clip.tracks) {
      if (std::ranges::find(targets_, track.target, &Target::name) == targets_.end())
        targets_.push_back({track.target});
    }
  }
  Rewind();
}

void Animator::Rewind() {
  for (int index = 0; index < std::ssize(layers_); ++index) {
    const auto first = std::ranges::find(clips_.clips, index, &Clip::layer);
    layers_[index] = {.clip = first == clips_.clips.end() ? nullptr : &*first, .weight = layers_[index].weight};
  }
  flags_.clear();
  shown_ = false;
  changed_ = true;
}

void Animator::Play(std::string_view state, float fraction) { Enter(clips_.At(state), fraction); }

void Animator::SetFlag(const std::string& flag, bool value) {
  const auto [known, isNew] = flags_.emplace(flag, value);
  // A flag's first setting counts as a change even when it is false, so it can enter a state
  // through `unless`. After that, only a different value does.
  if (!isNew && std::exchange(known->second, value) == value) return;
  for (const Clip& state : clips_.clips) {
    // A state already playing is not restarted. If several states of one layer match, the last in
    // the file wins.
    if ((value ? state.when : state.unless) == flag && layers_[state.layer].clip != &state) Enter(state);
  }
}

bool Animator::Flag(const std::string& flag) const {
  const auto known = flags_.find(flag);
  return known != flags_.end() && known->second;
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto state = std::ranges::find(clips_.clips, trigger, &Clip::trigger);
  Enter(state != clips_.clips.end() ? *state : clips_.At(trigger));
}

void Animator::SetLayerWeight(int layer, float weight) {
  layers_.at(layer).weight = weight;
  changed_ = true;
}

void Animator::Enter(const Clip& state, float fraction) {
  Layer& layer = layers_[state.layer];
  const float fade = shown_ ? state.fade : 0;
  std::vector<Pose> poses;
  // Taken before the layer is overwritten, and with any fade still under way, so an interrupted
  // fade goes on from the pose it had reached.
  for (std::size_t i = 0; fade > 0 && i < targets_.size(); ++i) poses.push_back(PoseOf(layer, i));
  layer = {&state, fraction * state.length, layer.weight, fade, std::move(poses)};
  changed_ = true;
}

// The pose is put on at once, since the object may be drawn before this animator's first update.
void Animator::OnEnable() {
  if (!bound_) BindTargets();
  Apply();
}

void Animator::LateUpdate() {
  const float seconds = (scaledTime ? Time::Delta() : Time::RealDelta()) * speed;
  for (Layer& layer : layers_) {
    if (layer.clip && seconds > 0) Advance(layer, seconds);
  }
  shown_ = true;
  if (changed_) Apply();
}

void Animator::OnDisable() { Rewind(); }

void Animator::Advance(Layer& layer, float seconds) {
  const Clip& clip = *layer.clip;
  // Tested before the time moves, so the step that reaches the end is still applied, while a
  // finished clip that holds its last pose causes no more writes.
  changed_ |= layer.time < clip.length || layer.fadeLeft > 0;
  layer.fadeLeft = std::max(0.f, layer.fadeLeft - seconds);
  // A loop stays below its length (0.9 + 0.3 in a clip of 1 gives 0.2), so it does not go on to
  // `next`.
  layer.time = clip.loop ? std::fmod(layer.time + seconds, clip.length) : std::min(layer.time + seconds, clip.length);
  if (layer.time >= clip.length && !clip.next.empty()) Enter(clips_.At(clip.next));
}

void Animator::BindTargets() {
  bound_ = true;
  for (Target& target : targets_) {
    target.object = target.name == "root" ? &Owner() : Owner().Find(target.name);
    // Read before the first pose is written, since animated scales are multiples of this one.
    if (target.object) target.restScale = target.object->localScale;
  }
}

Pose Animator::PoseOf(const Layer& layer, std::size_t target) const {
  const Track* track = layer.clip ? layer.clip->TrackOf(targets_[target].name) : nullptr;
  const Pose pose = track ? track->At(layer.time / layer.clip->length) : Pose{};
  if (layer.fadeLeft <= 0) return pose;
  const float progress = 1 - layer.fadeLeft / layer.clip->fade;
  // Eases out: with 0.2 of 0.4 seconds left, progress is 0.5 and the new pose already has 0.75 of
  // the weight.
  return Pose::Mix(layer.fadingFrom[target], pose, progress * (2 - progress));
}

void Animator::Apply() {
  changed_ = false;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (!targets_[i].object) continue;
    Pose pose;
    for (const Layer& layer : layers_) pose.Add(Pose::Mix({}, PoseOf(layer, i), layer.weight));
    Apply(targets_[i], pose);
  }
}

// Only what changes is written, and places as differences, so that other code may move the same object.
void Animator::Apply(Target& target, const Pose& pose) {
  Object& object = *target.object;
  const Pose before = std::exchange(target.applied, pose);
  object.localPosition += pose.offset - before.offset;
  object.localRotation += pose.rotation - before.rotation;
  if (pose.scale != before.scale) object.localScale = target.restScale * pose.scale;
  // When the last pose had an alpha and this one has none, 1 is written once to make the object
  // opaque again.
  if (pose.alpha || before.alpha) AlphaOf(object) = pose.alpha.value_or(1);
  if (pose.active && pose.active != before.active) object.SetActive(*pose.active);
}

}  // namespace wk
