/*
 * Plays the battle's entrance and exit by pairing an animator clip with a camera zoom. The
 * entrance moves the zoom from an offset to zero and the exit from zero to the offset, both
 * measured from the size the camera has when the zoom begins. EndAnim runs the exit and then asks
 * GameManager for the end state.
 */
#include "battle/flow/GameSceneLinks.h"

#include "battle/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "frame/EaseFunctions.h"

namespace wk {
namespace {

constexpr float kZoomReach = 1.5f;

}  // namespace

void GameSceneLinks::StartAnim() {
  StartRoutine(FadeIn());
  StartZoom(kZoomReach, 0);
}

void GameSceneLinks::StartAnimAlt() { sceneAnims->Play("SceneManagerFadeIn"); }

void GameSceneLinks::PlayEndMissionAnim() {
  sceneAnims->Play("SceneManagerBlurOut");
  StartZoom(0, kZoomReach);
}

void GameSceneLinks::EndAnim() {
  PlayEndMissionAnim();
  StartRoutine(EndBattle());
}

Routine GameSceneLinks::FadeIn() {
  co_await EndOfFrame();
  StartAnimAlt();
}

void GameSceneLinks::StartZoom(float fromOffset, float toOffset) {
  // Two zooms at once would both write the camera size every frame, so the earlier one is stopped
  // first.
  zoom_.Stop();
  zoom_ = StartRoutine(Zoom(fromOffset, toOffset));
}

Routine GameSceneLinks::Zoom(float fromOffset, float toOffset) {
  co_await EndOfFrame();
  // The offsets are relative to this size: from a size of 5, the entrance starts at 6.5 and
  // settles at 5.
  const float size = mainCamera->orthographicSize;
  for (float progress = 0; progress < 1; progress += smoothTime * Time::RealDelta()) {
    mainCamera->orthographicSize = size + EaseFunctions::EaseOutQuad(fromOffset, toOffset, progress);
    co_await NextFrame();
  }
  // The loop ends without drawing progress 1, so the exact final size is set here.
  mainCamera->orthographicSize = size + toOffset;
}

Routine GameSceneLinks::EndBattle() {
  co_await RealSeconds(1);
  // If the battle was won or lost during that second, the request is ignored and the result
  // stands.
  GameManager::instance->SetGameState(GameState::end);
}

}  // namespace wk
