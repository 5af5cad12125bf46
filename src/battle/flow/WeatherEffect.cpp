/*
 * Keeps the weather over the camera's view, and pauses its particles, animation and sound
 * together, skipping those it lacks.
 */
#include "battle/flow/WeatherEffect.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "state/DataManager.h"

namespace wk {

void WeatherEffect::Pause(bool paused) {
  if (ps) ps->Pause(paused);
  if (anim) anim->speed = paused ? 0 : 1;
  if (sound) paused ? sound->Pause() : sound->Play();
}

void WeatherEffect::LateUpdate() {
  if (sound) sound->SetVolume(DataManager::instance->settingData.effectVolume);
  if (!Camera::main) return;
  const Rect view = Camera::main->VisibleArea();
  const Vec2 needed = view.Size() / kCoveredArea;
  Owner().SetPosition(view.Centre());
  // The larger ratio covers both directions: a view of 75 by 22.5 needs 2 and 1, so the scale is
  // 2.
  Owner().localScale = Vec2(std::max(needed.x, needed.y));
}

}  // namespace wk
