#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Component.h"

namespace wk {

// Plays a clip set on its object's tree as a state machine; docs/animation.md has the rules. Each layer begins in its
// first state, and goes back there, with all flags forgotten, when the animator is disabled.
class Animator : public Component {
 public:
  explicit Animator(const std::string& clipSet) : Animator(ClipSet::Load(clipSet)) {}
  explicit Animator(const ClipSet& clips);

  float speed = 1;
  // The interface moves in real time, because a paused battle has time scale 0.
  bool scaledTime = false;

  // Restarts that state, at a fraction of its length. Throws if there is none such.
  void Play(std::string_view state, float fraction = 0);
  void SetFlag(const std::string& flag, bool value);
  bool Flag(const std::string& flag) const;
  void SetTrigger(std::string_view trigger);
  void SetLayerWeight(int layer, float weight);
  float LayerWeight(int layer) const { return layers_.at(layer).weight; }

  const std::string& State(int layer = 0) const { return layers_.at(layer).clip->name; }
  float Length(std::string_view state) const { return clips_.At(state).length; }
  const ClipSet& Clips() const { return clips_; }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // An object that some clip moves.
  struct Target {
    std::string_view name;
    Handle<Object> object;
    Vec2 restScale{1, 1};
    Pose applied;
  };
  struct Layer {
    const Clip* clip = nullptr;
    float time = 0;
    float weight = 1;
    float fadeLeft = 0;
    std::vector<Pose> fadingFrom;  // By target.
  };

  void Rewind();
  void Enter(const Clip& state, float fraction = 0);
  void Advance(Layer& layer, float seconds);
  void BindTargets();
  Pose PoseOf(const Layer& layer, std::size_t target) const;
  void Apply();
  static void Apply(Target& target, const Pose& pose);

  const ClipSet& clips_;
  std::vector<Layer> layers_;
  std::vector<Target> targets_;
  std::map<std::string, bool> flags_;
  bool bound_ = false;
  // Whether a frame has passed since it was enabled; a state chosen before that has nothing to fade from.
  bool shown_ = false;
  bool changed_ = true;
};

}  // namespace wk
