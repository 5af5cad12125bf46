// How a tower turns, moves and sounds.

#include <algorithm>
#include <cmath>

#include "battle/units/Enemy.h"
#include "battle/units/Tower.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "frame/AudioManager.h"

namespace wk {
namespace {

// Floor for the lock time that PlayAimAnimation divides by, so that a lock time of 0 gives a very
// fast clip and not a division by zero.
constexpr float kShortestAim = 0.01f;

void PlayAll(const std::vector<Handle<Particles>>& effects) {
  for (const Handle<Particles>& effect : effects) effect->Play();
}

}  // namespace

// Sector 0 faces down, and they go round clockwise.
int Tower::SectorOf(float degrees) {
  // Adding half a sector centres each sector on its direction: -90 degrees gives -2 and so 16 % 8
  // = 0, while 180 and -180 give 4 and -4, which both end in sector 2.
  const int eighths = static_cast<int>(std::floor((degrees + 22.5f) / 45));
  return (14 - eighths) % 8;
}

// Without a target the last sector stays, so the tower keeps facing where it last aimed.
void Tower::SetRotationSector() {
  if (target) viewSectorIndex = SectorOf(AngleOf(target->Position() - Owner().Position()));
}

void Tower::PlayAimAnimation() {
  SetRotationSector();
  // An attack clip used for aiming is paced to reach attackTimePoint just as the lock ends: 0.4
  // over a lock of 2 seconds plays at speed 0.2.
  const float speed = (aimAttackAnimation ? attackTimePoint : 1) / std::max(LockTime(), kShortestAim);
  Present(aimAnimInfo, aimAttackAnimation ? "attack" : "aim", "aim", speed);
}

void Tower::PlayAttackAnimation() {
  SetRotationSector();
  const bool paced = setting->attackAnimToBulletSpeed != 0 && attackAnimInfo.hasSpineAnimation;
  Present(attackAnimInfo, "attack", "attack",
          paced ? setting->attackAnimToBulletSpeed * setting->bulletSpeed[level] : 1);
  if (attackAnimInfo.hasUpgradChangreSpineAniomParticlesAnimation &&
      std::ranges::any_of(skillSlot, &Skill::changeAnimation)) {
    PlayAll(attackAnimInfo.upgradedParticles);
  }
}

void Tower::PlayIdleAnimation() {
  if (!setting->hasIdle) return;
  // The aim and attack clips leave their own speed on the animator, so it is reset here.
  curAnimator->speed = 1;
  curAnimator->Play("idle", true);
}

// The end of idle itself is ignored, or the loop would be started afresh on every round.
void Tower::OnAttackAnimationComplete(const std::string& animation) {
  if (animation != "idle") PlayIdleAnimation();
}

// Speed 0 holds the attack clip still, which gives a newly switched skeleton a pose for the
// current sector.
void Tower::RefreshAnimation() { PlaySectorAnimation("attack", 0); }

void Tower::Present(const AnimationInfo& info, const char* animation, const char* trigger, float speed) {
  if (info.hasSpineAnimation) PlaySectorAnimation(animation, speed);
  if (info.hasAnimatorAnimation) {
    info.animator->speed = speed;
    info.animator->SetTrigger(trigger);
  }
  if (info.hasParticlesAnimation) PlayAll(info.particles);
}

void Tower::PlaySectorAnimation(const char* name, float speed) {
  curAnimator->speed = speed;
  curAnimator->Play(setting->canRotate ? name + std::to_string(viewSectorIndex + 1) : name);
}

void Tower::PlayOneOf(const std::vector<SoundName>& sounds) {
  if (!sounds.empty()) AudioManager::instance->PlayEffectSound(Random::Looks().Pick(sounds));
}

}  // namespace wk
