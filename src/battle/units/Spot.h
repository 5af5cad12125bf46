#pragma once

#include "engine/core/Component.h"

namespace wk {

class PoolObject;
class Skeleton;

// The pooled stain that a dead enemy leaves. Its object has a Skeleton and a PoolObject.
class Spot : public Component {
 public:
  // Game seconds before it starts to fade.
  float startDelay = 3;
  // The opacity at which fading stops.
  float finishTreshold = 0.15f;
  // Opacity lost in a game second.
  float fadeSpeed = 0.15f;
  Handle<Skeleton> anim;
  Handle<PoolObject> poolObject;

  void Awake() override;
  void OnEnable() override;

 private:
  Routine Fade();
};

}  // namespace wk
