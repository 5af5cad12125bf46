/*
 * Switches a tower on show between its two animations, its open and closed looks and its pedestal.
 * ShowAnim always starts playing, so Reset does too, even on a tower that was frozen.
 */
#include "castle/ArsenalCustomization.h"

#include "castle/ArsenalManager.h"
#include "engine/animation/Skeleton.h"

namespace wk {

void ArsenalCustomization::OnEnable() {
  startPos_ = objectToUp->localPosition;
  Listen(ArsenalManager::OnDeselectTower, &ArsenalCustomization::Reset);
}

void ArsenalCustomization::SetTowerOpen(bool open) {
  openObj->SetActive(open);
  closedObj->SetActive(!open);
}

void ArsenalCustomization::ShowObjects(bool show) {
  for (const Handle<Object>& object : objToOpenWithSkill) object->SetActive(show);
}

void ArsenalCustomization::ShowPostament(bool show) {
  postament->SetActive(show);
  // Only the height changes; hiding the pedestal restores the place noted in OnEnable.
  objectToUp->localPosition = show ? Vec2{startPos_.x, postamentHeight} : startPos_;
}

void ArsenalCustomization::ShowAnim(bool second) {
  anim1->Owner().SetActive(!second);
  anim2->Owner().SetActive(second);
  PlayAnim(true);
}

void ArsenalCustomization::PlayAnim(bool play) {
  // Without this, an earlier replay loop would run on beside the new one, or after a freeze.
  playAnimCoroutine_.Stop();
  if (play) {
    playAnimCoroutine_ = StartRoutine(PlayAnimCor());
  } else {
    ShowParticles(false);
    anim1->speed = anim2->speed = 0;
  }
}

Routine ArsenalCustomization::PlayAnimCor() {
  constexpr float kReplaySeconds = 5;
  co_await NextFrame();
  ShowParticles(true);
  anim1->speed = anim2->speed = timeScale;
  while (!animName.empty()) {
    if (anim1->Live()) anim1->Play(animName, animIsLoop);
    if (anim2->Live()) anim2->Play(animName, animIsLoop);
    // A looping animation needs starting once; others are started again every five seconds.
    if (animIsLoop) break;
    co_await Seconds(kReplaySeconds);
  }
}

void ArsenalCustomization::Reset() {
  ShowPostament(false);
  ShowObjects(false);
  ShowFirstAnim();
}

}  // namespace wk
