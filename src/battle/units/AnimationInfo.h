#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace wk {

class Animator;
class Particles;

// How a tower shows its aiming, or its attack.
struct AnimationInfo {
  bool hasSpineAnimation = false;
  bool hasAnimatorAnimation = false;
  bool hasParticlesAnimation = false;
  // `upgradedParticles` play once a skill that changes the animation has been learnt.
  bool hasUpgradChangreSpineAniomParticlesAnimation = false;
  Handle<Animator> animator;
  std::vector<Handle<Particles>> particles;
  std::vector<Handle<Particles>> upgradedParticles;
};

}  // namespace wk
