#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

// One value over the course of a clip, from keys of (fraction of the clip, value).
struct Curve {
  enum class Ease { smooth, linear, step };

  std::vector<Vec2> keys;
  Ease ease = Ease::smooth;

  bool Empty() const { return keys.empty(); }
  // `neutral` when there are no keys.
  float At(float fraction, float neutral) const;
};

// How far a part is from its set-up pose.
struct Pose {
  Vec2 offset{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  std::optional<float> alpha;
  std::optional<bool> active;

  static Pose Mix(const Pose& from, const Pose& to, float t);
  // Lays another layer's pose on top of this one.
  void Add(const Pose& layer);
};

// What a clip does to one part of a rig, or to one object of a tree. "root" is the whole.
struct Track {
  std::string target;
  Curve x, y, rotation, scale, scaleX, scaleY, alpha, active;

  Pose At(float fraction) const;
};

// A keyframed animation. The fields from `loop` on make it a state of an Animator; a Skeleton ignores them.
struct Clip {
  std::string name;
  float length = 1;
  std::vector<Track> tracks;

  bool loop = false;
  std::string next;     // The state that follows when this one has played.
  std::string when;     // Entered when this flag is set...
  std::string unless;   // ...or this one is cleared...
  std::string trigger;  // ...or this trigger fires; the state's own name always serves as one.
  float fade = 0;       // Seconds over which it takes over from the pose before it.
  int layer = 0;

  const Track* TrackOf(std::string_view target) const;
};

// The clips of one file of content/animation, in the order of their writing.
struct ClipSet {
  std::string name;
  std::vector<Clip> clips;

  // Read from the assets at the first request and kept for the run. Throws if it is missing or malformed.
  static const ClipSet& Load(const std::string& name);
  // Throws RecordError with file and line.
  static ClipSet Parse(std::string_view text, std::string_view file);

  const Clip* Find(std::string_view clip) const;
  // Throws if there is none.
  const Clip& At(std::string_view clip) const;
};

}  // namespace wk
