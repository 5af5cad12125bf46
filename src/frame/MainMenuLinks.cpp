/*
 * Plays the menu's fade-in while the camera's size eases down to the value it had at the start.
 */
#include "frame/MainMenuLinks.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "frame/EaseFunctions.h"

namespace wk {
namespace {

constexpr float kApproach = 1.5f;

}  // namespace

void MainMenuLinks::StartAnim() { StartRoutine(EntranceCor()); }

Routine MainMenuLinks::EntranceCor() {
  co_await EndOfFrame();
  sceneAnims->Play("MainMenuFadeIn");
  const float end = mainCamera->orthographicSize;
  for (float progress = 0; progress < 1; progress += smoothTime * Time::RealDelta()) {
    // With an end of 5 the size runs from 6.5 down towards 5.
    mainCamera->orthographicSize = EaseFunctions::EaseOutQuad(end + kApproach, end, progress);
    co_await NextFrame();
  }
  // The loop stops before it draws progress 1, so the exact size is set here.
  mainCamera->orthographicSize = end;
}

}  // namespace wk
