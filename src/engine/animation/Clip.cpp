/*
 * Computes the pose of an animated part and combines poses. Track::At samples its curves into a
 * Pose, Pose::Mix blends two of them for fades and layer weights, and Pose::Add stacks layers.
 * Offsets and rotations are neutral at 0 and scales at 1, while alpha and active stay unset unless
 * something animates them.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Curves.h"

namespace wk {
namespace {

float Slope(Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); }

// The harmonic mean of the slopes on both sides never overshoots a key; peaks and ends are flat.
float SlopeAtKey(const std::vector<Vec2>& keys, std::size_t index) {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const float before = Slope(keys[index - 1], keys[index]), after = Slope(keys[index], keys[index + 1]);
  // Slopes of 1 and 3 give 1.5. The test for 0 also keeps two flat sides from dividing 0 by 0.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace

float Curve::At(float fraction, float neutral) const {
  if (keys.empty()) return neutral;
  if (fraction <= keys.front().x) return keys.front().y;
  if (!(fraction < keys.back().x)) return keys.back().y;

  // The checks above leave a fraction strictly between the first and last keys, so the search ends
  // at the last one at the latest.
  std::size_t next = 1;
  while (keys[next].x <= fraction) ++next;
  const Vec2 from = keys[next - 1], to = keys[next];
  if (ease == Ease::step) return from.y;
  const float span = to.x - from.x, t = (fraction - from.x) / span;
  if (ease == Ease::linear) return Lerp(from.y, to.y, t);
  // A cubic Hermite curve. With keys (0, 0), (0.5, 1), (1, 2) and fraction 0.25, t is 0.5, the
  // first term is 0.5, and the slopes 0 and 2 take off 0.125, which gives 0.375.
  return Lerp(from.y, to.y, SmoothStep(t)) +
         span * t * (1 - t) * (SlopeAtKey(keys, next - 1) * (1 - t) - SlopeAtKey(keys, next) * t);
}

Pose Pose::Mix(const Pose& from, const Pose& to, float t) {
  if (t >= 1) return to;
  Pose mixed{Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
  // A side without alpha counts as opaque: halfway from 0 to none gives 0.5.
  if (from.alpha || to.alpha) mixed.alpha = Lerp(from.alpha.value_or(1), to.alpha.value_or(1), t);
  // On and off cannot be blended, so the new pose decides as soon as it has any share.
  mixed.active = t > 0 ? to.active : from.active;
  return mixed;
}

void Pose::Add(const Pose& layer) {
  offset += layer.offset;
  rotation += layer.rotation;
  scale *= layer.scale;
  if (layer.alpha) alpha = alpha.value_or(1) * *layer.alpha;
  if (layer.active) active = layer.active;
}

Pose Track::At(float fraction) const {
  Pose pose{{x.At(fraction, 0), y.At(fraction, 0)},
            rotation.At(fraction, 0),
            Vec2{scaleX.At(fraction, 1), scaleY.At(fraction, 1)} * scale.At(fraction, 1)};
  if (!alpha.Empty()) pose.alpha = alpha.At(fraction, 1);
  if (!active.Empty()) pose.active = active.At(fraction, 1) > 0;
  return pose;
}

const Track* Clip::TrackOf(std::string_view target) const {
  const auto found = std::ranges::find(tracks, target, &Track::target);
  return found == tracks.end() ? nullptr : &*found;
}

const Clip* ClipSet::Find(std::string_view clip) const {
  const auto found = std::ranges::find(clips, clip, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

const Clip& ClipSet::At(std::string_view clip) const {
  const Clip* found = Find(clip);
  if (!found) throw std::out_of_range(name + " has no clip '" + std::string(clip) + "'");
  return *found;
}

}  // namespace wk
