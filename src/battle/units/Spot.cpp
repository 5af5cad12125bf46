/*
 * Fades a stain from OnEnable on, then holds it faint for a while and returns it to the pool.
 */
#include "battle/units/Spot.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "frame/PoolManager.h"

namespace wk {
namespace {

constexpr float kFreshOpacity = 0.7f;
constexpr float kFadedSeconds = 30;

}  // namespace

void Spot::Awake() {
  anim = &Owner().Require<Skeleton>();
  poolObject = &Owner().Require<PoolObject>();
}

void Spot::OnEnable() { StartRoutine(Fade()); }

Routine Spot::Fade() {
  // A reused stain still has the faint opacity of its last use.
  anim->color.a = kFreshOpacity;
  co_await Seconds(startDelay);
  // With the default values this takes (0.7 - 0.15) / 0.15, about 3.7 seconds.
  while (anim->color.a > finishTreshold) {
    anim->color.a -= fadeSpeed * Time::Delta();
    co_await NextFrame();
  }
  co_await Seconds(kFadedSeconds);
  poolObject->ReturnToPool();
}

}  // namespace wk
